#include "platform/files/PdfPrinting.h"

#include "platform/files/PageSetup.h"
#include "platform/files/PrinterSurface.h"

#include <QBuffer>
#include <QPdfWriter>

namespace {
// The resolution of a high-resolution printer's PDF.
constexpr int PdfResolution = 1200;
} // namespace

bool PrintPdf(const PageSetup& page, QIODevice& device,
              const std::function<bool(PrinterSurface&)>& draw) {
    QPdfWriter pdf(&device);
    pdf.setPageLayout(page.Layout);
    pdf.setResolution(page.Resolution);
    pdf.setTitle(page.Title);
    pdf.setCreator(page.Creator);
    pdf.setPdfVersion(page.PdfVersion);
    PrinterSurface surface(pdf);
    return draw(surface);
}

PageSetup PdfPageSetup(const QPageSize& paper, const QString& title) {
    // The writer's own margins are those of the printer's PDF.
    QBuffer unwritten;
    QPdfWriter pdf(&unwritten);
    pdf.setPageSize(paper);
    return {pdf.pageLayout(), PdfResolution, title, {}, pdf.pdfVersion()};
}
