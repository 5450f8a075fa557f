#include "platform/widgets/PrinterPageSetup.h"

#include <QPrinter>

PageSetup PageSetupOf(const QPrinter& printer) {
    return {printer.pageLayout(), printer.resolution(), printer.docName(), printer.creator(),
            printer.pdfVersion()};
}
