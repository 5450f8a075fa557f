#include "display/PrintFileName.h"
#include "display/PuzzleDrawing.h"
#include "display/PuzzleFonts.h"
#include "display/frmPuzzle.h"
#include "engine/WordSpans.h"
#include "platform/PdfPrinting.h"
#include "platform/PlatformServices.h"
#include "platform/PrinterSurface.h"
#include "platform/SafeFileWriter.h"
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

void frmMain::TellOfMissingFonts(QWidget* owner) {
    if (MissingFontsTold || PuzzleFontsInstalled())
        return;
    MissingFontsTold = true;
    Platform.MsgBox(owner, MissingFontsPrompt(), MsgBoxButtons::OK, MsgBoxResult::OK, QString());
}

void frmMain::Print_Puzzle() {
    TellOfMissingFonts(PuzzleWindow);
    QPrinter printer(QPrinter::HighResolution);
    // Without a printer the dialog offers only a file: give it one that can be written. With
    // one, a file name would make the dialog choose the file over the printer.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(PrintFileName(ui->lblBigTitle->text()));
    if (!Platform.ShowPrinterDialog(PuzzleWindow, printer))
        return;
    // The page shows the answers when the window does; what the user found is not printed.
    const std::vector<WordSpan> answers =
        PuzzleWindow->AnswersShown() ? PlacedWordSpans(Engine) : std::vector<WordSpan>();
    const auto print = [&](PrinterSurface& page) {
        return PrintPuzzlePage(page, ui->lblBigTitle->text(), ListedWords(), GridOf(Engine),
                               answers);
    };
    const QString fileName = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !fileName.isEmpty()) {
        // The printer's own PDF writer says nothing of a full disk: the file is written
        // through one that checks every write, and named only when whole.
        SafeFileWriter file(fileName);
        if (!file.Open() || !PrintPdf(printer, file, print) || !file.Commit())
            Platform.MsgBox(PuzzleWindow, PrintFailurePrompt(fileName, file.Reason()),
                            MsgBoxButtons::OK, MsgBoxResult::OK, QString());
        return;
    }
    // A printer that cannot start (a printer gone) draws nothing: the user is told, as the page
    // would otherwise vanish without a word.
    PrinterSurface page(printer);
    if (!print(page))
        Platform.MsgBox(PuzzleWindow, PrintFailurePrompt(QString(), QString()), MsgBoxButtons::OK,
                        MsgBoxResult::OK, QString());
}
