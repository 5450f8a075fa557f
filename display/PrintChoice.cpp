#include "display/PrintChoice.h"

#include <QPrinter>
#include <QPrinterInfo>

void OfferLastChoice(QPrinter& printer, const PrintChoice& last) {
    if (!last.OutputFileName.isEmpty())
        printer.setOutputFileName(last.OutputFileName);
    else if (!last.PrinterName.isEmpty() &&
             QPrinterInfo::availablePrinterNames().contains(last.PrinterName))
        printer.setPrinterName(last.PrinterName);
    // A printer takes its own default paper: the user's comes after it.
    if (last.Paper)
        printer.setPageSize(*last.Paper);
}

void RememberChoice(PrintChoice& last, const QPrinter& printer) {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    last.OutputFileName = toFile ? printer.outputFileName() : QString();
    last.PrinterName = toFile ? QString() : printer.printerName();
    last.Paper = printer.pageLayout().pageSize();
}
