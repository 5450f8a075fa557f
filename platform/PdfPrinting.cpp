#include "platform/PdfPrinting.h"

#include "platform/PrinterSurface.h"

#include <QPdfWriter>
#include <QPrinter>

namespace {
// The resolution of a high-resolution printer's PDF.
constexpr int PdfResolution = 1200;

bool Print(QPdfWriter& pdf, const std::function<bool(PrinterSurface&)>& draw) {
    PrinterSurface page(pdf);
    return draw(page);
}
} // namespace

bool PrintPdf(const QPrinter& printer, QIODevice& device,
              const std::function<bool(PrinterSurface&)>& draw) {
    QPdfWriter pdf(&device);
    pdf.setPageLayout(printer.pageLayout());
    pdf.setResolution(printer.resolution());
    pdf.setTitle(printer.docName());
    pdf.setCreator(printer.creator());
    pdf.setPdfVersion(printer.pdfVersion());
    return Print(pdf, draw);
}

bool PrintPdf(const QPageSize& paper, const QString& title, QIODevice& device,
              const std::function<bool(PrinterSurface&)>& draw) {
    QPdfWriter pdf(&device);
    // The writer's own margins are those of the printer's PDF.
    pdf.setPageSize(paper);
    pdf.setResolution(PdfResolution);
    pdf.setTitle(title);
    return Print(pdf, draw);
}
