#include "platform/files/PrinterSurface.h"

#include <QPagedPaintDevice>

namespace {
// The grey page a device is, if it is one.
QImage* GreyPage(QPaintDevice& device) {
    if (device.devType() != QInternal::Image)
        return nullptr;
    auto& image = static_cast<QImage&>(device);
    return image.format() == QImage::Format_Grayscale8 ? &image : nullptr;
}

bool IsGrey(const QColor& color) {
    const QRgb rgb = color.rgba();
    return qRed(rgb) == qGreen(rgb) && qGreen(rgb) == qBlue(rgb);
}
} // namespace

PrinterSurface::PrinterSurface(QPagedPaintDevice& printer)
    : PainterSurface(QFont(), Qt::black), device_(printer), printer_(&printer),
      // The printer's own width is that of its printable area, and it draws from its corner.
      width_(printer.width()), height_(printer.height()), greyPage_(nullptr) {
    painter_.begin(&printer);
}

PrinterSurface::PrinterSurface(QPaintDevice& page, const QRect& printable)
    : PainterSurface(QFont(), Qt::black), device_(page), printer_(nullptr),
      width_(printable.width()), height_(printable.height()), greyPage_(GreyPage(page)) {
    if (painter_.begin(&page))
        painter_.translate(printable.topLeft());
}

double PrinterSurface::ScaleWidth() const {
    return width_ / UnitsPerTwip();
}

double PrinterSurface::ScaleHeight() const {
    return height_ / UnitsPerTwip();
}

bool PrinterSurface::NewPage() {
    return painter_.isActive() && printer_ && printer_->newPage();
}

bool PrinterSurface::EndDoc() {
    return painter_.isActive() && painter_.end();
}

const QPaintDevice& PrinterSurface::Device() const {
    return device_;
}

void PrinterSurface::Paint(const std::function<void(QPainter&)>& step) {
    if (painter_.isActive())
        step(painter_);
}

// Shaping a line of text, and resolving its font afresh for every line the painter is given,
// was most of a PDF batch's drawing: every letter of a grid is a line of its own. A PDF and a
// picture are given the glyphs, shaped once for each text in a font: the same glyphs at the
// same places, and the PDF's fonts map them back to their text. A vector drawing keeps the
// strings it is given as its text, and is given them, in a font given to the painter once.
void PrinterSurface::PaintText(const QFont& font, const QColor& color, QPointF baseline,
                               const QString& text) {
    if (!painter_.isActive())
        return;
    if (printer_ || greyPage_) {
        DrawShaped(painter_, baseline, shapedLines_.Shaped(font, text), color);
        return;
    }
    if (!paintedFont_ || !(*paintedFont_ == font)) {
        painter_.setFont(font);
        paintedFont_ = font;
    }
    painter_.setPen(color);
    painter_.drawText(baseline, text);
}

// Qt's raster engine hands every batch of 96 or more spans it blends onto a grey image to its
// thread pool and waits for it; a smoothed ring at 300 dots per inch is a few batches, and so
// is a line down the frame, a span a row: an answer key's 40 rings woke the pool's threads
// thousands of times (100,000 context switches for 30 keys, most of a picture key's time). On
// a 32-bit image the engine blends a solid colour on its own thread. Grey on grey pixels blends
// to the same grey on the three channels of such an image as on the grey one, so a grey line
// or shape is drawn on a 32-bit copy of the pixels under it and its grey copied back: the same
// pixels, with no thread woken (30 puzzles and keys as pictures: 2.6 s before, 2.1 s after).
// The copy is moved by whole pixels only, which places every edge exactly where it was.
void PrinterSurface::PaintLine(const QLineF& line, const QPen& pen) {
    if (!painter_.isActive() || !greyPage_ || !IsGrey(pen.color())) {
        PainterSurface::PaintLine(line, pen);
        return;
    }
    const double reach = pen.widthF() / 2 + 2;
    PaintOnGreyCopy(
        QRectF(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach),
        [&](QPainter& painter) {
            painter.setPen(pen);
            painter.drawLine(line);
        });
}

void PrinterSurface::PaintShape(const QPainterPath& shape, const QPen& pen, const QBrush& brush) {
    const bool greyBrush = brush.style() == Qt::NoBrush ||
                           (brush.style() == Qt::SolidPattern && IsGrey(brush.color()));
    if (!painter_.isActive() || !greyPage_ || !IsGrey(pen.color()) || !greyBrush) {
        PainterSurface::PaintShape(shape, pen, brush);
        return;
    }
    // The pen's half width and the smoothing's pixel beyond the outline.
    const double reach = pen.widthF() / 2 + 2;
    PaintOnGreyCopy(shape.boundingRect().adjusted(-reach, -reach, reach, reach),
                    [&](QPainter& painter) { DrawSmoothed(painter, shape, pen, brush); });
}

void PrinterSurface::PaintOnGreyCopy(const QRectF& reach,
                                     const std::function<void(QPainter&)>& draw) {
    const QTransform onPage = painter_.transform();
    const QRect box = onPage.mapRect(reach).toAlignedRect() & greyPage_->rect();
    if (box.isEmpty())
        return;
    // One block for every drawing: a new one each time would be mapped and faulted in afresh.
    copyPixels_.resize(static_cast<std::size_t>(box.width()) *
                       static_cast<std::size_t>(box.height()));
    QImage copy(reinterpret_cast<uchar*>(copyPixels_.data()), box.width(), box.height(),
                box.width() * static_cast<qsizetype>(sizeof(QRgb)), QImage::Format_RGB32);
    for (int y = 0; y < box.height(); ++y) {
        const uchar* grey = greyPage_->constScanLine(box.y() + y) + box.x();
        auto* pixels = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < box.width(); ++x)
            pixels[x] = qRgb(grey[x], grey[x], grey[x]);
    }
    {
        QPainter painter(&copy);
        painter.setTransform(onPage * QTransform::fromTranslate(-box.x(), -box.y()));
        draw(painter);
    }
    for (int y = 0; y < box.height(); ++y) {
        uchar* grey = greyPage_->scanLine(box.y() + y) + box.x();
        const auto* pixels = reinterpret_cast<const QRgb*>(copy.constScanLine(y));
        for (int x = 0; x < box.width(); ++x)
            grey[x] = static_cast<uchar>(qBlue(pixels[x]));
    }
}
