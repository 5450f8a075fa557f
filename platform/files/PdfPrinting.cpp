#include "platform/files/PdfPrinting.h"

#include "platform/files/PageSetup.h"
#include "platform/files/PrinterSurface.h"

#include <QPdfWriter>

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
