#include "shell/Worksheets.h"

#include "display/PuzzleDrawing.h"
#include "documents/DocumentTitle.h"
#include "documents/FileMessages.h"
#include "documents/FileRead.h"
#include "platform/PrinterSurface.h"
#include "shell/CommandLine.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {
QString CapacityFailure(const CapacityReport& capacity, const PuzzleFileContents& contents) {
    QStringList parts;
    if (capacity.TooManyEntries()) {
        // Entries past the reader's limit count too.
        const bool counted = contents.EntryCount > contents.Words.size();
        parts << QStringLiteral("holds %1%2 words, but a puzzle holds at most %3")
                     .arg(counted && contents.EntryCountStopped ? QStringLiteral("at least ")
                                                                : QString())
                     .arg(counted ? contents.EntryCount : contents.Words.size())
                     .arg(PuzzleEngine::MaxWords);
    }
    if (capacity.EntriesTooLong()) {
        const std::size_t count = capacity.LongEntries.size();
        parts << (count == 1
                      ? QStringLiteral("word %1 is").arg(capacity.LongEntries[0].Position + 1)
                      : QStringLiteral("%1 words are").arg(count)) +
                     QStringLiteral(" longer than %1 characters").arg(PuzzleEngine::MaxLetters);
    }
    return parts.join(QStringLiteral("; "));
}

// The PDF is written to a temporary file beside it, which takes its place only once the pages
// are whole: a failed run leaves no PDF behind, and an old one as it was.
class PdfInPlace {
public:
    explicit PdfInPlace(const QString& fileName)
        : fileName_(fileName), temporary_(fileName + QStringLiteral(".XXXXXX")) {}

    // False when the folder takes no file.
    bool Open() { return temporary_.open(); }
    QString TemporaryName() const { return temporary_.fileName(); }
    QString ErrorString() const { return error_.isEmpty() ? temporary_.errorString() : error_; }

    bool Commit() {
        // An old file keeps its permissions; a new one gets those of any new file here.
        const QByteArray name = QFile::encodeName(fileName_);
        struct stat old {};
        mode_t mode = 0;
        if (stat(name.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
            mode = old.st_mode & 07777;
        } else {
            const mode_t mask = umask(0);
            umask(mask);
            mode = 0666 & ~mask;
        }
        fchmod(temporary_.handle(), mode);
        if (std::rename(QFile::encodeName(temporary_.fileName()).constData(), name.constData()) !=
            0) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        temporary_.setAutoRemove(false);
        return true;
    }

private:
    QString fileName_;
    QTemporaryFile temporary_;
    QString error_;
};

// The puzzles, then with `answers` their keys in the same order, one to a page.
bool PrintWorksheets(const Worksheets& sheets, bool answers, const QString& fileName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    PrinterSurface page(printer);
    bool first = true;
    const auto draw = [&](const Worksheet& sheet, std::span<const WordSpan> key) {
        if (!first && !page.NewPage())
            return false;
        first = false;
        DrawPuzzlePage(page, sheets.Title, sheets.Words, sheet.Grid(), key);
        return true;
    };
    for (const Worksheet& sheet : sheets.Puzzles)
        if (!draw(sheet, {}))
            return false;
    if (answers)
        for (const Worksheet& sheet : sheets.Puzzles)
            if (!draw(sheet, sheet.Answers))
                return false;
    return page.EndDoc();
}

// Qt's own messages are for windows and developers (without a desktop session it says at its
// start that a window would lack a runtime folder): no window is made, and the user is told of
// a failure in one line of the program's own.
void Unheard(QtMsgType, const QMessageLogContext&, const QString&) {}

// Whether both names lead to one file, through links too.
bool SameFile(const QString& one, const QString& other) {
    struct stat first {};
    struct stat second {};
    return stat(QFile::encodeName(one).constData(), &first) == 0 &&
           stat(QFile::encodeName(other).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

int Failed(const QString& fileName, const QString& reason) {
    PrintFailure(fileName + QStringLiteral(": ") + reason);
    return 1;
}
} // namespace

Worksheets MakeWorksheets(const QString& fileName, int copies, RandomSource& random) {
    Worksheets sheets;
    const FileRead file = ReadFile(fileName);
    const PuzzleFileContents& contents = file.Contents;
    if (file.Missing)
        sheets.Failure = QStringLiteral("no such file");
    else if (!file.Failure.isEmpty())
        sheets.Failure = QStringLiteral("cannot be read: ") + file.Failure;
    else if (contents.Version == PuzzleFileVersion::Rejected)
        sheets.Failure =
            QStringLiteral("not a valid ") + PuzzleFileKind() + QStringLiteral(" file");
    else if (contents.Words.empty())
        sheets.Failure = QStringLiteral("holds no words");
    if (!sheets.Failure.isEmpty())
        return sheets;

    sheets.Title = contents.HasTitle ? QString::fromStdU16String(contents.Title) : NewPuzzleTitle;
    for (const std::u16string& word : contents.Words)
        sheets.Words << QString::fromStdU16String(word);
    const VectorWordSource words(contents.Words);
    const CapacityReport capacity = PuzzleEngine(words, random).CheckCapacity();
    if (!capacity.WithinCapacity()) {
        sheets.Failure = CapacityFailure(capacity, contents);
        return sheets;
    }
    for (int copy = 0; copy < copies; ++copy) {
        // A fresh engine for each, as the main window's is when it is shown again.
        PuzzleEngine engine(words, random);
        engine.LoadWordsArray();
        if (engine.LoadPuzzleArray() != PuzzleResult::Complete) {
            sheets.Failure =
                QStringLiteral("the words do not fit into a puzzle of %1 by %1 letters")
                    .arg(PuzzleEngine::MaxSide);
            return sheets;
        }
        // Each word is to be found in one place only.
        engine.RemoveSecondOccurrences();
        sheets.Puzzles.push_back({engine.PuzzleSize, engine.PuzzleArray, PlacedWordSpans(engine)});
    }
    return sheets;
}

int WriteWorksheets(const CommandLine& line, int& qtArgc, char* argv[]) {
    ClockRandomSource random(ClockRandomSource::SystemClock());
    const Worksheets sheets = MakeWorksheets(line.FileName, line.Copies, random);
    if (!sheets.Failure.isEmpty())
        return Failed(line.FileName, sheets.Failure);
    // The PDF would take the place of the words it was made of.
    if (SameFile(line.PdfName, line.FileName))
        return Failed(line.PdfName, QStringLiteral("is the puzzle file itself"));
    PdfInPlace pdf(line.PdfName);
    if (!pdf.Open())
        return Failed(line.PdfName, QStringLiteral("cannot be written: ") + pdf.ErrorString());

    // No window is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Unheard);
    const QGuiApplication app(qtArgc, argv);
    if (!PrintWorksheets(sheets, line.Answers, pdf.TemporaryName()))
        return Failed(line.PdfName, QStringLiteral("the pages could not be printed to it"));
    if (!pdf.Commit())
        return Failed(line.PdfName, QStringLiteral("cannot be written: ") + pdf.ErrorString());
    return 0;
}
