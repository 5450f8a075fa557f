#include "display/PrintFileName.h"
#include "display/PuzzleDrawing.h"
#include "display/frmPuzzle.h"
#include "engine/WordSpans.h"
#include "platform/PlatformServices.h"
#include "platform/PrinterSurface.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

void frmMain::ConnectPuzzle() {
    connect(ui->cmdCreatePuzzle, &QPushButton::clicked, this, &frmMain::cmdCreatePuzzle_Click);
}

QStringList frmMain::ListedWords() const {
    QStringList words;
    for (int i = 0; i < ui->lstWordlist->ListCount(); ++i)
        words << ui->lstWordlist->List(i);
    return words;
}

void frmMain::PuzzleWindowGone() {
    // The main window loads a new puzzle window for the next puzzle, even before this one is gone.
    PuzzleWindow = nullptr;
    show();
    activateWindow();
    Form_Activate();
}

void frmMain::DrawToPictureBox() {
    PuzzleWindow->ShowGrid(GridOf(Engine), PlacedWordSpans(Engine));
}

void frmMain::Print_Puzzle() {
    QPrinter printer(QPrinter::HighResolution);
    // Without a printer the dialog offers only a file: give it one that can be written. With
    // one, a file name would make the dialog choose the file over the printer.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(PrintFileName(ui->lblBigTitle->text()));
    if (!Platform.ShowPrinterDialog(PuzzleWindow, printer))
        return;
    PrinterSurface page(printer);
    // A printer that cannot start (a file that cannot be written, a printer gone) draws
    // nothing: the user is told, as the page would otherwise vanish without a word.
    // The page shows the answers when the window does; what the user found is not printed.
    const std::vector<WordSpan> answers =
        PuzzleWindow->AnswersShown() ? PlacedWordSpans(Engine) : std::vector<WordSpan>();
    if (!PrintPuzzlePage(page, ui->lblBigTitle->text(), ListedWords(), GridOf(Engine), answers))
        Platform.MsgBox(PuzzleWindow, PrintFailurePrompt(printer.outputFileName()),
                        MsgBoxButtons::OK, MsgBoxResult::OK, QString());
}
