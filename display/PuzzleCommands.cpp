#include "display/PrintChoice.h"
#include "display/PrintFileName.h"
#include "display/PrintJobPrompts.h"
#include "display/PuzzleDrawing.h"
#include "display/PuzzleFonts.h"
#include "display/PuzzleText.h"
#include "display/ShownLetters.h"
#include "display/frmPuzzle.h"
#include "engine/WordSpans.h"
#include "platform/files/PageImage.h"
#include "platform/files/PdfPrinting.h"
#include "platform/files/PrinterSurface.h"
#include "platform/files/SafeFileWriter.h"
#include "platform/widgets/PlatformServices.h"
#include "platform/widgets/PrintSystem.h"
#include "platform/widgets/PrinterPageSetup.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <functional>
#include <optional>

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

bool frmMain::DrawPrintedPage(PrinterSurface& page, int copies) const {
    // The page shows the answers when the window does; what the user found is not printed.
    const std::vector<WordSpan> answers =
        PuzzleWindow->AnswersShown() ? PlacedWordSpans(Engine) : std::vector<WordSpan>();
    const QString title = ui->lblBigTitle->text();
    for (int copy = 1; copy < copies; ++copy) {
        DrawPuzzlePage(page, title, ListedWords(), GridOf(Engine), answers, options_);
        if (!page.NewPage())
            return false;
    }
    return PrintPuzzlePage(page, title, ListedWords(), GridOf(Engine), answers, options_);
}

void frmMain::Print_Puzzle() {
    PrintPages(ui->lblBigTitle->text(), [this](PrinterSurface& page, int copies) {
        return PuzzleWindow && DrawPrintedPage(page, copies);
    });
}

namespace {
// The printer's own PDF writer says nothing of a full disk: the file is written through one
// that checks every write, and named only when whole. The failure's prompt, or nothing.
std::optional<QString> PrintToFile(const QString& fileName,
                                   const std::function<bool(QIODevice&)>& print) {
    SafeFileWriter file(fileName);
    if (!file.Open() || !print(file) || !file.Commit())
        return PrintFailurePrompt(fileName, file.Reason());
    return std::nullopt;
}
} // namespace

void frmMain::PrintPagesToFile(const QString& title, const PrintedPages& printed) {
    const std::optional<QString> chosen = Platform.ShowFileDialog(
        PuzzleWindow, {FileDialogMode::Save, tr("PDF Document (*.pdf)") + QStringLiteral("|*.pdf"),
                       1, PrintFileName(title)});
    if (!chosen)
        return;
    const QPageSize paper = LastPrint.Paper.value_or(
        QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4));
    if (const std::optional<QString> failure = PrintToFile(*chosen, [&](QIODevice& file) {
            return PrintPdf(PdfPageSetup(paper, title), file,
                            [&](PrinterSurface& page) { return printed(page, 1); });
        }))
        Platform.MsgBox(PuzzleWindow, *failure, MsgBoxButtons::OK, MsgBoxResult::OK, QString());
}

void frmMain::PrintPages(const QString& title, const PrintedPages& printed) {
    // The window goes on while the print system is asked: one Print at a time.
    if (LastPrint.Waiting)
        return;
    TellOfMissingFonts(PuzzleWindow);
    const auto tell = [this](const QString& prompt) {
        Platform.MsgBox(PuzzleWindow, prompt, MsgBoxButtons::OK, MsgBoxResult::OK, QString());
    };

    // Qt asks the print system for its printers on this thread, and waits as long as it keeps
    // silent: it is asked first in the background, and when silent a PDF file is offered.
    LastPrint.Waiting = true;
    const bool answers = PrintSystemAnswers();
    LastPrint.Waiting = false;
    if (!PuzzleWindow)
        return;
    if (!answers) {
        if (Platform.MsgBox(PuzzleWindow, SilentPrintSystemPrompt(), MsgBoxButtons::YesNo,
                            MsgBoxResult::Yes, QString()) == MsgBoxResult::Yes)
            PrintPagesToFile(title, printed);
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    // The job's name in the queue and the PDF's title.
    printer.setDocName(title);
    // Without a printer the dialog offers only a file: give it one that can be written. With
    // one, a file name would make the dialog choose the file over the printer.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(PrintFileName(title));
    OfferLastChoice(printer, LastPrint);
    if (!Platform.ShowPrinterDialog(PuzzleWindow, printer))
        return;
    RememberChoice(LastPrint, printer);
    const QString fileName = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !fileName.isEmpty()) {
        // A file cannot make copies of its own: it holds the pages as often as asked.
        const int copies = printer.copyCount();
        if (const std::optional<QString> failure = PrintToFile(fileName, [&](QIODevice& file) {
                return PrintPdf(PageSetupOf(printer), file,
                                [&](PrinterSurface& page) { return printed(page, copies); });
            }))
            tell(*failure);
        return;
    }
    // Qt's own job would leave no word of whether the print system took it: the pages go as a
    // PDF of the program's own, and the print system's answer is heard.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (printer.printerName().isEmpty() ||
        !PrintPdf(PageSetupOf(printer), pdf,
                  [&](PrinterSurface& page) { return printed(page, 1); })) {
        tell(PrintFailurePrompt(QString(), QString()));
        return;
    }
    LastPrint.Waiting = true;
    const PrintJobAnswer answer =
        SubmitPrintJob({printer.printerName(), title, pdf.data(), JobOptionsOf(printer)});
    LastPrint.Waiting = false;
    if (answer.JobId == 0)
        tell(NotPrintedPrompt(printer.printerName(), answer));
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
        !PageImageWriter().Write(PageImageFormatOf(*chosen), PageSetupOf(printer), file,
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
