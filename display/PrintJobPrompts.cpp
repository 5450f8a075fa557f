#include "display/PrintJobPrompts.h"

#include <QCoreApplication>

namespace {
QString Why(const QString& printer, PrintJobRefusal refusal) {
    switch (refusal) {
    case PrintJobRefusal::NotAccepting:
        //: %1 is the printer's name.
        return QCoreApplication::translate(
                   "PrintJobPrompts",
                   "The puzzle was not printed: the printer %1 does not accept jobs now.")
            .arg(printer);
    case PrintJobRefusal::NoPrinter:
        //: %1 is the printer's name.
        return QCoreApplication::translate(
                   "PrintJobPrompts", "The puzzle was not printed: the printer %1 is not there "
                                      "any more.")
            .arg(printer);
    case PrintJobRefusal::NotRunning:
        return QCoreApplication::translate(
            "PrintJobPrompts", "The puzzle was not printed: the print system is not running.");
    case PrintJobRefusal::NoAnswer:
        return QCoreApplication::translate(
            "PrintJobPrompts", "The puzzle was not printed: the print system does not answer.");
    case PrintJobRefusal::None:
    case PrintJobRefusal::Other:
        break;
    }
    //: %1 is the printer's name.
    return QCoreApplication::translate("PrintJobPrompts",
                                       "The puzzle was not printed: the printer %1 refused it.")
        .arg(printer);
}
} // namespace

QString NotPrintedPrompt(const QString& printer, const PrintJobAnswer& answer) {
    const QString why = Why(printer, answer.Refusal);
    if (answer.Reason.isEmpty())
        return why;
    //: After the program's own words, on a paragraph of its own; %1 is what the print system
    //: said, in its own words.
    return why + QStringLiteral("\n\n") +
           QCoreApplication::translate("PrintJobPrompts", "The print system says: %1")
               .arg(answer.Reason);
}

QString SilentPrintSystemPrompt() {
    return QCoreApplication::translate("PrintJobPrompts",
                                       "The print system does not answer, so no printer can be "
                                       "chosen now.\n\nPrint the puzzle to a PDF file instead?");
}
