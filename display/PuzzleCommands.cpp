#include "display/PrintFileName.h"
#include "display/PuzzleDrawing.h"
#include "display/PuzzleFonts.h"
#include "display/PuzzleText.h"
#include "display/ShownLetters.h"
#include "display/frmPuzzle.h"
#include "engine/WordSpans.h"
#include "platform/PageImage.h"
#include "platform/PdfPrinting.h"
#include "platform/PlatformServices.h"
#include "platform/PrinterSurface.h"
#include "platform/SafeFileWriter.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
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
    // The fonts are looked for once a run: the next puzzle would find what this one found.
    if (FontsLookedFor)
        return;
    FontsLookedFor = true;
    if (!PuzzleFontsInstalled())
        Platform.MsgBox(owner, MissingFontsPrompt(), MsgBoxButtons::OK, MsgBoxResult::OK,
                        QString());
}

bool frmMain::DrawPrintedPage(PrinterSurface& page) const {
    // The page shows the answers when the window does; what the user found is not printed.
    const std::vector<WordSpan> answers =
        PuzzleWindow->AnswersShown() ? PlacedWordSpans(Engine) : std::vector<WordSpan>();
    return PrintPuzzlePage(page, ui->lblBigTitle->text(), ListedWords(), GridOf(Engine), answers,
                           options_);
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
    const auto print = [this](PrinterSurface& page) { return DrawPrintedPage(page); };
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

void frmMain::SaveImage_Puzzle() {
    TellOfMissingFonts(PuzzleWindow);
    const std::optional<QString> chosen = Platform.ShowFileDialog(
        PuzzleWindow, {FileDialogMode::Save,
                       // The filters' descriptions a translator may change, then their patterns.
                       tr("PNG Image (*.png)") + QStringLiteral("|*.png|") +
                           tr("SVG Drawing (*.svg)") + QStringLiteral("|*.svg"),
                       1, PrintFileName(ui->lblBigTitle->text(), QStringLiteral(".png"))});
    if (!chosen)
        return;
    // The page as it would print on the default paper.
    const QPrinter printer(QPrinter::HighResolution);
    SafeFileWriter file(*chosen);
    if (!file.Open() ||
        !WritePageImage(PageImageFormatOf(*chosen), printer, file,
                        [this](PrinterSurface& page) { return DrawPrintedPage(page); }) ||
        !file.Commit())
        Platform.MsgBox(PuzzleWindow, ImageFailurePrompt(*chosen, file.Reason()), MsgBoxButtons::OK,
                        MsgBoxResult::OK, QString());
}

void frmMain::Copy_Puzzle() {
    // As the window shows it for a document, and as letters for an e-mail or a text.
    auto* copied = new QMimeData;
    copied->setImageData(PuzzleWindow->ShownPuzzle());
    copied->setText(PuzzleAsText(ui->lblBigTitle->text(), GridOf(Engine), ListedWords(),
                                 LetterCaseOf(options_)));
    QGuiApplication::clipboard()->setMimeData(copied);
}
