#include "platform/PdfPrinting.h"

#include "platform/PrinterSurface.h"

#include <QPdfWriter>
#include <QPrinter>

bool PrintPdf(const QPrinter& printer, QIODevice& device,
              const std::function<bool(PrinterSurface&)>& draw) {
    QPdfWriter pdf(&device);
    pdf.setPageLayout(printer.pageLayout());
    pdf.setResolution(printer.resolution());
    pdf.setTitle(printer.docName());
    pdf.setCreator(printer.creator());
    pdf.setPdfVersion(printer.pdfVersion());
    PrinterSurface page(pdf);
    return draw(page);
}
