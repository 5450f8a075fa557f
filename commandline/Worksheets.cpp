#include "commandline/Worksheets.h"

#include "commandline/CommandLine.h"
#include "commandline/FailureLine.h"
#include "commandline/WorksheetWords.h"
#include "display/PuzzleDrawing.h"
#include "display/PuzzleFonts.h"
#include "documents/DocumentTitle.h"
#include "documents/FileMessages.h"
#include "documents/FileRead.h"
#include "platform/core/WriteFully.h"
#include "platform/files/PageImage.h"
#include "platform/files/PdfPrinting.h"
#include "platform/files/PrinterSurface.h"
#include "platform/files/SafeFileWriter.h"
#include "platform/files/Translations.h"
#include "platform/widgets/PrinterPageSetup.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
// Why the file holds more words than a puzzle does.
QString TooManyWords(const PuzzleFileContents& contents) {
    // Entries past the reader's limit count too.
    const bool counted = contents.EntryCount > contents.Words.size();
    //: A command-line failure, after the file's name and a colon: %1 is how many words the
    //: file holds, %2 the most a puzzle holds (40).
    return (counted && contents.EntryCountStopped
                ? QCoreApplication::translate(
                      "Worksheets", "holds at least %1 words, but a puzzle holds at most %2")
                //: A command-line failure, after the file's name and a colon: %1 is how
                //: many words the file holds, %2 the most a puzzle holds (40).
                : QCoreApplication::translate("Worksheets",
                                              "holds %1 words, but a puzzle holds at most %2"))
        .arg(counted ? contents.EntryCount : contents.Words.size())
        .arg(PuzzleEngine::MaxWords);
}

// Why words of the file are longer than the grid takes.
QString TooLongWords(const CapacityReport& capacity) {
    const int count = static_cast<int>(capacity.LongEntries.size());
    // A word of at most 20 characters is too long only once ß became SS: it says so.
    const auto inCapitals = [](const CapacityEntry& entry) {
        return entry.LongOnlyInCapitals(PuzzleEngine::MaxLetters);
    };
    const bool anyInCapitals =
        std::any_of(capacity.LongEntries.begin(), capacity.LongEntries.end(), inCapitals);
    if (count == 1 && anyInCapitals) {
        //: A command-line failure: %1 is the word's place in the file, %2 how many letters
        //: it has in capitals (21 or more), %3 the most a grid's word has (20).
        return QCoreApplication::translate(
                   "Worksheets",
                   "word %1 is %2 letters long in capitals (ß becomes SS); the grid holds %3")
            .arg(capacity.LongEntries[0].Position + 1)
            .arg(capacity.LongEntries[0].Length)
            .arg(PuzzleEngine::MaxLetters);
    }
    if (count == 1) {
        //: A command-line failure: %1 is the word's place in the file, %2 the most characters
        //: a word has (20).
        return QCoreApplication::translate("Worksheets", "word %1 is longer than %2 characters")
            .arg(capacity.LongEntries[0].Position + 1)
            .arg(PuzzleEngine::MaxLetters);
    }
    if (anyInCapitals) {
        //: A command-line failure: %n is how many words (2 or more), %1 the most letters a
        //: grid's word has (20).
        return QCoreApplication::translate(
                   "Worksheets", "%n words are longer than %1 letters in capitals (ß becomes SS)",
                   nullptr, count)
            .arg(PuzzleEngine::MaxLetters);
    }
    //: A command-line failure: %n is how many words (2 or more), %1 the most characters a
    //: word has (20).
    return QCoreApplication::translate("Worksheets", "%n words are longer than %1 characters",
                                       nullptr, count)
        .arg(PuzzleEngine::MaxLetters);
}

QString CapacityFailure(const CapacityReport& capacity, const PuzzleFileContents& contents) {
    QStringList parts;
    if (capacity.TooManyEntries())
        parts << TooManyWords(contents);
    if (capacity.EntriesTooLong())
        parts << TooLongWords(capacity);
    //: Between two failures of one file on one line.
    return parts.join(QCoreApplication::translate("Worksheets", "; "));
}

SheetText TextOf(const Worksheets& sheets) {
    return {sheets.Title, sheets.Words};
}

// Every page, one after the other, in one PDF.
bool PrintWorksheets(const QPrinter& printer, const Worksheets& sheets,
                     const std::vector<SheetPage>& pages, const PuzzleOptions& options,
                     QIODevice& pdf) {
    return PrintPdf(PageSetupOf(printer), pdf, [&](PrinterSurface& page) {
        return PrintSheetPages(page, TextOf(sheets), pages, options);
    });
}

// The picture of one page: OUT.png alone, OUT-1.png to OUT-N.png for more copies, and "-key"
// before the suffix for an answer key (OUT-key.png, OUT-2-key.png).
QString PictureName(const QString& name, const SheetPage& page) {
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype end = dot > slash + 1 ? dot : name.size();
    return name.left(end) +
           (page.Copy.Count > 1 ? QStringLiteral("-%1").arg(page.Copy.Number) : QString()) +
           (page.Key ? QStringLiteral("-key") : QString()) + name.mid(end);
}

// The name failures give "-", the standard output.
QString StandardOutputName() {
    //: What a command-line failure names "-" by, before a colon.
    return QCoreApplication::translate("Worksheets", "standard output");
}

// A failure to write, with why.
QString CannotBeWritten(const QString& reason) {
    //: A command-line failure, after the file's name and a colon: %1 is why ("No space left on
    //: device").
    return QCoreApplication::translate("Worksheets", "cannot be written: %1").arg(reason);
}

// Where a PDF or a picture goes: its file, through the safe writer, or with "-" the standard
// output, which takes it whole once every page is made.
class OutputFile {
public:
    explicit OutputFile(const QString& name) : name_(name), file_(name) {}

    bool ToStandardOutput() const { return name_ == QLatin1String("-"); }
    // As messages name it.
    QString Name() const { return ToStandardOutput() ? StandardOutputName() : name_; }
    QIODevice& Device() { return ToStandardOutput() ? static_cast<QIODevice&>(buffer_) : file_; }
    bool Open() { return ToStandardOutput() ? buffer_.open(QIODevice::WriteOnly) : file_.Open(); }
    bool Commit() { return ToStandardOutput() ? WriteOut() : file_.Commit(); }

    // Why it could not be written, in the words of a command's message.
    QString Failure() const {
        if (ToStandardOutput())
            return CannotBeWritten(outFailure_);
        switch (file_.Failed()) {
        case SafeFileWriter::Failure::NotRegularFile:
            //: A command-line failure, after the file's name and a colon.
            return QCoreApplication::translate("Worksheets", "is not a regular file");
        case SafeFileWriter::Failure::ReadOnly:
            return QCoreApplication::translate("Worksheets", "is read-only");
        case SafeFileWriter::Failure::NameTooLong:
            return QCoreApplication::translate("Worksheets", "file name too long");
        case SafeFileWriter::Failure::FolderTakesNoFile:
            //: A command-line failure, after the file's name and a colon: %1 is the folder.
            return QCoreApplication::translate("Worksheets", "the folder %1 cannot be written")
                .arg(QDir::toNativeSeparators(file_.Folder()));
        case SafeFileWriter::Failure::None:
        case SafeFileWriter::Failure::Write:
            break;
        }
        return CannotBeWritten(file_.errorString());
    }

private:
    bool WriteOut() {
        const QByteArray& bytes = buffer_.data();
        const int error =
            WriteFully(STDOUT_FILENO, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (error != 0)
            outFailure_ = QString::fromLocal8Bit(std::strerror(error));
        return error == 0;
    }

    QString name_;
    SafeFileWriter file_;
    QBuffer buffer_;
    QString outFailure_;
};

// Whether both names lead to one file, through links too.
bool SameFile(const QString& one, const QString& other) {
    struct stat first {};
    struct stat second {};
    return stat(QFile::encodeName(one).constData(), &first) == 0 &&
           stat(QFile::encodeName(other).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// What ends a run: the file it names, and why.
struct RunFailure {
    QString Name;
    QString Reason;
};

int Failed(const RunFailure& failure) {
    PrintFailure(failure.Name + QStringLiteral(": ") + failure.Reason);
    return 1;
}

using OutputFiles = std::vector<std::unique_ptr<OutputFile>>;

// The files the run writes: its PDF, or a picture of each page.
QStringList OutputNames(const CommandLine& line, const std::vector<SheetPage>& pages) {
    if (line.Writes == CommandLine::Output::Pdf)
        return {line.OutputName};
    QStringList names;
    for (const SheetPage& page : pages)
        names << PictureName(line.OutputName, page);
    return names;
}

// Opens a file of each name, none of which may be the puzzle file itself.
std::optional<RunFailure> OpenOutputs(const CommandLine& line, const QStringList& names,
                                      OutputFiles& files) {
    if (line.OutputName == QLatin1String("-") && names.size() > 1)
        //: A command-line failure, after "standard output" and a colon.
        return RunFailure{
            StandardOutputName(),
            QCoreApplication::translate(
                "Worksheets", "takes one picture only: leave out --copies and --answers")};
    for (const QString& name : names) {
        // The file would take the place of the words it was made of.
        if (name != QLatin1String("-") && SameFile(name, line.FileName))
            //: A command-line failure, after the file's name and a colon.
            return RunFailure{
                name, QCoreApplication::translate("Worksheets", "is the puzzle file itself")};
        files.push_back(std::make_unique<OutputFile>(name));
        if (!files.back()->Open())
            return RunFailure{files.back()->Name(), files.back()->Failure()};
    }
    return std::nullopt;
}

// Draws the pages into the open files: every page into the PDF, or each page into its picture.
std::optional<RunFailure> DrawOutputs(const CommandLine& line, const Worksheets& sheets,
                                      const std::vector<SheetPage>& pages, OutputFiles& files) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(line.PageSize));
    // The PDF's document information carries the puzzle's title, as a printed one does.
    printer.setDocName(sheets.Title);
    const bool pdf = line.Writes == CommandLine::Output::Pdf;
    const PageImageFormat picture =
        line.Writes == CommandLine::Output::Svg ? PageImageFormat::Svg : PageImageFormat::Png;
    PageImageWriter pictures;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const bool drawn =
            pdf ? PrintWorksheets(printer, sheets, pages, line.Options, files[i]->Device())
                : pictures.Write(picture, PageSetupOf(printer), files[i]->Device(),
                                 [&](PrinterSurface& page) {
                                     DrawSheetPage(page, TextOf(sheets), pages[i], line.Options);
                                     return page.EndDoc();
                                 });
        if (!drawn)
            //: A command-line failure, after the file's name and a colon.
            return RunFailure{
                files[i]->Name(),
                QCoreApplication::translate("Worksheets", "the pages could not be printed to it")};
    }
    return std::nullopt;
}

// Writes the run's pages to its files, each file taking its name only once every one is made.
std::optional<RunFailure> WriteSheets(const CommandLine& line, const Worksheets& sheets) {
    // Pictures are named in this order too, each puzzle just before its key: a run stopped
    // among them leaves at most one new puzzle beside an old key, which shows another code.
    const std::vector<SheetPage> pages = PagesOf(
        sheets.Puzzles, line.Answers,
        line.Writes == CommandLine::Output::Pdf ? PageOrder::KeysLast : PageOrder::KeyAfterEach);
    OutputFiles files;
    if (std::optional<RunFailure> failure = OpenOutputs(line, OutputNames(line, pages), files))
        return failure;
    if (!PuzzleFontsInstalled())
        return RunFailure{files.front()->Name(), MissingFontsFailure()};
    if (std::optional<RunFailure> failure = DrawOutputs(line, sheets, pages, files))
        return failure;
    for (const std::unique_ptr<OutputFile>& file : files)
        if (!file->Commit())
            return RunFailure{file->Name(), file->Failure()};
    return std::nullopt;
}
} // namespace

Worksheets MakeWorksheets(const QString& fileName, int copies, const PuzzleOptions& options,
                          RandomSource& random) {
    Worksheets sheets;
    const WorksheetWords list = ReadWorksheetWords(fileName, options.Letters, options.SmallLetters);
    sheets.Notes = list.Notes;
    sheets.Failure = list.Failure;
    if (!sheets.Failure.isEmpty())
        return sheets;

    const PuzzleFileContents& contents = list.Contents;
    sheets.Title = list.Title;
    for (const std::u16string& word : contents.Words)
        sheets.Words << QString::fromStdU16String(word);
    const VectorWordSource words(contents.Words);
    PuzzleEngine checked(words, random);
    HandOptions(checked, options);
    const CapacityReport capacity = checked.CheckCapacity();
    if (!capacity.WithinCapacity()) {
        sheets.Failure = CapacityFailure(capacity, contents);
        return sheets;
    }
    WorksheetCopies made = MakeCopies(words, copies, options, random);
    sheets.Puzzles = std::move(made.Puzzles);
    sheets.Failure = made.Failure;
    return sheets;
}

int WriteWorksheets(const CommandLine& line, int& qtArgc, char* argv[]) {
    // No window is shown, so no display is needed, whatever the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    HearOnlyFatalMessages();
    const QGuiApplication app(qtArgc, argv);
    // Before the first message.
    InstallTranslations();
    ClockRandomSource random(ClockRandomSource::SystemClock());
    const Worksheets sheets = MakeWorksheets(line.FileName, line.Copies, line.Options, random);
    for (const QString& note : sheets.Notes)
        PrintFailure(line.FileName + QStringLiteral(": ") + note);
    if (!sheets.Failure.isEmpty())
        return Failed({line.FileName, sheets.Failure});
    const std::optional<RunFailure> failure = WriteSheets(line, sheets);
    return failure ? Failed(*failure) : 0;
}
