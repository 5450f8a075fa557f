#include "display/WorksheetCopies.h"
#include "display/frmPuzzle.h"
#include "display/frmWorksheets.h"
#include "engine/WordSource.h"
#include "platform/files/PrinterSurface.h"
#include "platform/widgets/PlatformServices.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"

#include <QPointer>

#include <string>
#include <vector>

void frmMain::PrintWorksheets_Puzzle() {
    if (LastPrint.Waiting)
        return;
    // The puzzle window owns the dialog, and may go while it is open, taking the dialog along.
    const QPointer<frmWorksheets> dialog = new frmWorksheets(LastWorksheets, PuzzleWindow);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return;
    const WorksheetChoice chosen = dialog->Chosen();
    delete dialog;
    if (!accepted || !PuzzleWindow)
        return;
    LastWorksheets = chosen;
    PrintWorksheets(LastWorksheets);
}

void frmMain::PrintWorksheets(const WorksheetChoice& choice) {
    const SheetText text{ui->lblBigTitle->text(), ListedWords()};
    std::vector<std::u16string> entries;
    for (const QString& word : text.Words)
        entries.push_back(word.toStdU16String());
    // Fresh engines of their own, as the command line's: the shown puzzle and its engine stay.
    const VectorWordSource words(entries);
    const WorksheetCopies made = MakeCopies(words, choice.Count, options_, Random);
    if (!made.Failure.isEmpty()) {
        //: %1 says why, in a few words ("copy 3 could not be made different from the copies
        //: before it").
        Platform.MsgBox(PuzzleWindow, tr("The worksheets were not printed: %1.").arg(made.Failure),
                        MsgBoxButtons::OK, MsgBoxResult::OK, QString());
        return;
    }
    // A PDF's pages, as the command line's: the puzzles, then their keys in the same order.
    const std::vector<SheetPage> pages = PagesOf(made.Puzzles, choice.Keys, PageOrder::KeysLast);
    const PrintedPages printed = [&](PrinterSurface& page, int copies) {
        std::vector<SheetPage> repeated;
        for (int copy = 0; copy < copies; ++copy)
            for (const SheetPage& each : pages)
                repeated.push_back(each);
        return PuzzleWindow && PrintSheetPages(page, text, repeated, options_);
    };
    if (choice.ToFile) {
        TellOfMissingFonts(PuzzleWindow);
        PrintPagesToFile(text.Title, printed);
    } else {
        PrintPages(text.Title, printed);
    }
}
