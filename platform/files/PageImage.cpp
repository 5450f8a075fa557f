#include "platform/files/PageImage.h"

#include "platform/files/GreyPng.h"
#include "platform/files/PageSetup.h"
#include "platform/files/PrinterSurface.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

namespace {
constexpr int DotsPerInch = 300;
constexpr double MetresPerInch = 0.0254;
} // namespace

PageImageFormat PageImageFormatOf(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? PageImageFormat::Svg
                                                                         : PageImageFormat::Png;
}

bool PageImageWriter::Write(PageImageFormat format, const PageSetup& setup, QIODevice& device,
                            const std::function<bool(PrinterSurface&)>& draw) {
    const QPageLayout& layout = setup.Layout;
    const QRect paper = layout.fullRectPixels(DotsPerInch);
    const QRect printable = layout.paintRectPixels(DotsPerInch);
    if (format == PageImageFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setResolution(DotsPerInch);
        svg.setSize(paper.size());
        svg.setViewBox(paper);
        svg.setTitle(setup.Title);
        PrinterSurface page(svg, printable);
        return draw(page);
    }
    // The printed page is black and grey on white: a byte a pixel holds it.
    if (pixels_.size() != paper.size())
        pixels_ = QImage(paper.size(), QImage::Format_Grayscale8);
    QImage& image = pixels_;
    image.fill(Qt::white);
    const int dotsPerMetre = qRound(DotsPerInch / MetresPerInch);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    PrinterSurface page(image, printable);
    QBuffer png;
    if (!draw(page) || !png.open(QIODevice::WriteOnly) || !WriteGreyPng(image, png))
        return false;
    // A write the device refuses is the device's to report, with its reason, as it is for the
    // drawing and the PDF writer, which go on past one.
    device.write(png.data());
    return true;
}
