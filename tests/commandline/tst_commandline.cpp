#include "FileBytes.h"
#include "MainWindowFixture.h"
#include "PdfText.h"
#include "ScriptedRandomSource.h"
#include "SmallDisk.h"
#include "TestMain.h"
#include "commandline/CommandLine.h"
#include "commandline/FailureLine.h"
#include "commandline/Worksheets.h"
#include "display/PuzzleDrawing.h"
#include "documents/PuzzleFile.h"
#include "platform/core/RandomSource.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace {
struct Finished {
    int Status = -1; // -1: the program did not end by itself
    QString Out;
    QString Err;
    QByteArray OutBytes;
};

// Starts the program as from a terminal without a desktop: no display, no platform named, no
// session's runtime folder, and the `variables` ("NAME=value") given. Even as root it obeys
// file permissions, as a user's program does.
// A file-size limit of `fileSizeLimit` bytes holds for the program, as `ulimit -f` sets one.
void StartProgram(QProcess& program, const QStringList& arguments,
                  const QStringList& variables = {}, rlim_t fileSizeLimit = RLIM_INFINITY) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(name));
    for (const QString& variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier([fileSizeLimit] {
        // Not root: the call fails, and permissions are obeyed anyway.
        prctl(PR_SET_SECUREBITS, SECBIT_NOROOT);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    program.start(QStringLiteral(QV_PROGRAM), arguments);
}

// Waits for the started program to end, for a minute at most: one that would wait for ever is
// killed, and did not end by itself.
Finished WaitForProgram(QProcess& program) {
    Finished finished;
    // One that has ended already is waited for no more.
    if (!program.waitForFinished(60000) && program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    } else if (program.exitStatus() == QProcess::NormalExit) {
        finished.Status = program.exitCode();
    }
    finished.OutBytes = program.readAllStandardOutput();
    finished.Out = QString::fromLocal8Bit(finished.OutBytes);
    finished.Err = QString::fromLocal8Bit(program.readAllStandardError());
    return finished;
}

Finished RunProgram(const QStringList& arguments, const QStringList& variables = {},
                    const QByteArray& input = {}, rlim_t fileSizeLimit = RLIM_INFINITY) {
    QProcess program;
    StartProgram(program, arguments, variables, fileSizeLimit);
    program.write(input);
    program.closeWriteChannel();
    return WaitForProgram(program);
}

// Runs the program with the pieces written to its standard input one after another, as a writer
// that pauses between them: the program meets an empty pipe before each next piece.
Finished RunFedInPieces(const QStringList& arguments, const QList<QByteArray>& pieces) {
    QProcess program;
    StartProgram(program, arguments);
    program.waitForStarted();
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            QThread::msleep(300);
        program.write(pieces[i]);
        program.waitForBytesWritten(60000);
    }
    program.closeWriteChannel();
    return WaitForProgram(program);
}

// What the call writes on the standard error, caught in a file while it runs.
QString StandardErrorOf(const std::function<void()>& call) {
    QTemporaryFile caught;
    if (!caught.open())
        qFatal("cannot catch the standard error: %s", qPrintable(caught.errorString()));
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    dup2(caught.handle(), STDERR_FILENO);
    call();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    caught.seek(0);
    return QString::fromLocal8Bit(caught.readAll());
}

QByteArray FixtureBytes(const char* name) {
    QFile file(QFINDTESTDATA(QStringLiteral("../documents/fixtures/") + QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", name);
    return file.readAll();
}

QByteArray PuzzleFileOf(std::u16string_view title, const QStringList& words) {
    std::vector<std::u16string> entries;
    for (const QString& word : words)
        entries.push_back(word.toStdU16String());
    return QByteArray::fromStdString(WritePuzzleFile(title, entries));
}

const QStringList Fruits = {
    QStringLiteral("APPLE"),   QStringLiteral("BANANA"),  QStringLiteral("CHERRY"),
    QStringLiteral("ORANGE"),  QStringLiteral("MANGO"),   QStringLiteral("PAPAYA"),
    QStringLiteral("LEMON"),   QStringLiteral("GRAPES"),  QStringLiteral("MULBERRY"),
    QStringLiteral("APRICOT"), QStringLiteral("AVOCADO"), QStringLiteral("COCONUT"),
};

// One printed page as the reader found it: its words, and the grid below the word list, row by
// row, with the box round its letters.
struct PrintedSheet {
    QStringList Words;
    QStringList GridRows;
    QRectF GridBox;
};

// The pages of a worksheet PDF, each starting at its title, which is one word.
QList<PrintedSheet> ReadSheets(const QString& fileName, const QString& title,
                               const QStringList& listed) {
    QList<QList<PdfWord>> pages;
    for (const PdfWord& word : ReadPdf(fileName).Words) {
        if (word.Text == title || pages.isEmpty())
            pages.append(QList<PdfWord>());
        pages.last().append(word);
    }
    QList<PrintedSheet> sheets;
    for (const QList<PdfWord>& words : pages) {
        PrintedSheet sheet;
        double listBottom = 0;
        for (const PdfWord& word : words) {
            sheet.Words << word.Text;
            if (listed.contains(word.Text))
                listBottom = std::max(listBottom, word.Box.bottom());
        }
        // The letters of a row stand on one line: by their top, then left to right.
        std::map<int, std::map<double, QString>> rows;
        for (const PdfWord& word : words)
            if (word.Box.top() > listBottom) {
                rows[qRound(word.Box.top())][word.Box.left()] += word.Text;
                sheet.GridBox |= word.Box;
            }
        for (const auto& [top, row] : rows) {
            QString letters;
            for (const auto& [left, text] : row)
                letters += text;
            sheet.GridRows << letters;
        }
        sheets << sheet;
    }
    return sheets;
}

// The ways a word may run, each as its step: x across (1 to the right), y down (1 downwards).
const QList<QPoint> EveryWay = {{0, 1}, {0, -1}, {1, 0},  {-1, 0},
                                {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
const QList<QPoint> ForwardWays = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
const QList<QPoint> AcrossDownWays = {{0, 1}, {1, 0}};

// Whether the word reads somewhere in the grid, in one of the ways.
bool HiddenIn(const QStringList& rows, const QString& word, const QList<QPoint>& ways = EveryWay) {
    const int side = static_cast<int>(rows.size());
    const auto at = [&](int row, int column) {
        return row >= 0 && row < side && column >= 0 && column < rows[row].size()
                   ? rows[row][column]
                   : QChar();
    };
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            for (const QPoint way : ways) {
                int i = 0;
                while (i < word.size() && at(row + i * way.y(), column + i * way.x()) == word[i])
                    ++i;
                if (i == word.size())
                    return true;
            }
    return false;
}

// A square grid of 10 to 30 letters a side that hides every word.
void VerifyPuzzle(const PrintedSheet& sheet, const QStringList& words) {
    const qsizetype side = sheet.GridRows.size();
    QVERIFY2(side >= 10 && side <= 30, qPrintable(sheet.GridRows.join(u'/')));
    for (const QString& row : sheet.GridRows)
        QCOMPARE(row.size(), side);
    for (const QString& word : words)
        QVERIFY2(HiddenIn(sheet.GridRows, word), qPrintable(word));
}

// Every file under a folder with what it holds, and every folder.
QMap<QString, QByteArray> FolderContents(const QString& path) {
    QMap<QString, QByteArray> contents;
    QDirIterator entries(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        QFile file(entry);
        contents.insert(entry, entries.fileInfo().isFile() && file.open(QIODevice::ReadOnly)
                                   ? file.readAll()
                                   : QByteArray("folder"));
    }
    return contents;
}

// What the puzzle file named on the command line is.
enum class Input { Written, Missing, Folder, Unreadable, Pipe };
// What stands where the PDF is to go.
enum class Output {
    OldPdf,
    Nothing,
    ReadOnlyFolder,
    Folder,
    MissingFolder,
    Pipe,
    Device,
    ReadOnlyPdf,
    LongName,
    FullDisk,
    SizeLimit, // the program may write no file larger than a few kilobytes
};
// Whose name the failure starts with.
enum class Named { Input, Pdf };
// The sheets a page can be printed on.
enum class Paper { A4, Letter };
} // namespace

Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Output)
Q_DECLARE_METATYPE(Named)
Q_DECLARE_METATYPE(Paper)
Q_DECLARE_METATYPE(DirectionChoice)

class TestCommandLine : public QObject, private MainWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        OpenWindow();
    }
    void cleanup() {
        CloseWindow();
        folder.reset();
    }

    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void pdfHoldsThePuzzle_data();
    void pdfHoldsThePuzzle();
    void copiesAreDifferentPuzzles();
    void densestListGivesEveryCopy();
    void answerKeysFollowInTheirOrder();
    void failureIsOneLineAndLeavesNoPdf_data();
    void failureIsOneLineAndLeavesNoPdf();
    // The command line as a GNU tool's.
    void refusalNamesTheArgumentAndTheHelp_data();
    void refusalNamesTheArgumentAndTheHelp();
    void choicesOfTheWordsTheGridAndTheKeyAreTaken_data();
    void choicesOfTheWordsTheGridAndTheKeyAreTaken();
    void refusedLineEndsTheRunBeforeAnythingIsDone_data();
    void refusedLineEndsTheRunBeforeAnythingIsDone();
    void gnuSpellingsAreTaken_data();
    void gnuSpellingsAreTaken();
    void versionNamesCopyrightAndLicense_data();
    void versionNamesCopyrightAndLicense();
    void namesInFailuresStayOnOneLine_data();
    void namesInFailuresStayOnOneLine();
    // Where the PDF goes, and what nothing may leave behind.
    void pdfGoesToALinksTarget();
    void pdfToStandardOutput();
    void picturesOfEveryPage_data();
    void picturesOfEveryPage();
    void textListsAreRead_data();
    void textListsAreRead();
    void standardInputIsReadWhole_data();
    void standardInputIsReadWhole();
    void endlessInputIsRefused();
    void puzzleFilesAreNeverReadAsLists_data();
    void puzzleFilesAreNeverReadAsLists();
    // The puzzles' options, given on the command line alone.
    void directionsKeepWordsToTheirWays_data();
    void directionsKeepWordsToTheirWays();
    void paperIsTheChosenOneOrTheLocales_data();
    void paperIsTheChosenOneOrTheLocales();
    void pageOptionsReachThePage_data();
    void pageOptionsReachThePage();
    void wordsToFindOnThePuzzleNotTheKey_data();
    void wordsToFindOnThePuzzleNotTheKey();
    void alphabetKeepsTheLanguagesLetters_data();
    void alphabetKeepsTheLanguagesLetters();
    void copiesAreNumberedOnPageAndKey();
    void keysCarryTheirPuzzlesCode();
    void picturesAreNamedEachBeforeItsKey();
    void noTwoCopiesShareACode();
    void pdfNeedsNoDisplayWhateverThePlatform();
    void windowWithoutDisplayIsOneLine_data();
    void windowWithoutDisplayIsOneLine();
    void manyNotesAreSummedUp();
    void missingFontsAreNamed();
    void killedRunLeavesNoPartOfAPdf();
    void onlyAFatalMessageOfQtIsHeard();
    void namedFileOpensAsOpenDoes_data();
    void namedFileOpensAsOpenDoes();
    void missingNamedFileIsReported();
    void namedFileIsSavedBackToIt();

private:
    // Each test's own.
    std::unique_ptr<QTemporaryDir> folder;

    QString Path(const char* name) const { return folder->filePath(QLatin1String(name)); }
};

void TestCommandLine::helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("said");

    const QStringList version = {QStringLiteral("Quorvalith " QV_PROGRAM_VERSION "\n")};
    const QStringList help = {
        QStringLiteral("Usage:"), QStringLiteral("[FILE.qvl]"), QStringLiteral("--pdf <OUT.pdf>"),
        QStringLiteral("--answers"), QStringLiteral("--copies <N>"), QStringLiteral("--version"),
        QStringLiteral("--alphabet <CODE>"), QStringLiteral("--words <SHOWN>"),
        QStringLiteral("--size <N>"), QStringLiteral("--key <SHOWS>"),
        QStringLiteral("at least <N> letters a side (10 to 30)"),
        // The names of the pictures a run writes.
        QStringLiteral("OUT-1.png to OUT-N.png with --copies"),
        QStringLiteral("OUT-key.png, or OUT-1-key.png to OUT-N-key.png")};
    QTest::newRow("--version") << QStringLiteral("--version") << version;
    QTest::newRow("-v") << QStringLiteral("-v") << version;
    QTest::newRow("--help") << QStringLiteral("--help") << help;
    QTest::newRow("-h") << QStringLiteral("-h") << help;
}

void TestCommandLine::helpAndVersionNeedNoDisplay() {
    QFETCH(QString, option);
    QFETCH(QStringList, said);

    const Finished finished = RunProgram({option});
    QCOMPARE(finished.Status, 0);
    QCOMPARE(finished.Err, QString());
    // The help wraps its lines at the terminal's width.
    for (const QString& text : said)
        QVERIFY2(finished.Out.contains(text) || finished.Out.simplified().contains(text),
                 qPrintable(finished.Out));
}

void TestCommandLine::pdfHoldsThePuzzle_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("two words") << FixtureBytes("animals.qvl") << QStringLiteral("Animals")
                               << QStringList{QStringLiteral("CAT"), QStringLiteral("DOG")};
    QTest::newRow("twelve words in two columns")
        << PuzzleFileOf(u"Fruits", Fruits) << QStringLiteral("Fruits") << Fruits;
    QTest::newRow("old format")
        << QByteArrayLiteral("\"Quorvalith2.1\"\r\n\"Farm\"\r\n\"COW\"\r\n\"PIG\"\r\n\"HEN\"\r\n")
        << QStringLiteral("Farm")
        << QStringList{QStringLiteral("COW"), QStringLiteral("PIG"), QStringLiteral("HEN")};
}

void TestCommandLine::pdfHoldsThePuzzle() {
    QFETCH(QByteArray, file);
    QFETCH(QString, title);
    QFETCH(QStringList, words);
    WriteBytes(Path("Puzzle.qvl"), file);

    const Finished finished =
        RunProgram({QStringLiteral("--pdf"), Path("Puzzle.pdf"), Path("Puzzle.qvl")});
    QCOMPARE(finished.Status, 0);
    QCOMPARE(finished.Err, QString());
    QCOMPARE(finished.Out, QString());
    QCOMPARE(ReadPdf(Path("Puzzle.pdf")).Pages, 1);
    const QList<PrintedSheet> sheets = ReadSheets(Path("Puzzle.pdf"), title, words);
    QCOMPARE(sheets.size(), 1);
    for (const QString& word : words)
        QVERIFY2(sheets[0].Words.contains(word), qPrintable(word));
    QVERIFY(!sheets[0].Words.contains(QStringLiteral("Answer")));
    VerifyPuzzle(sheets[0], words);
    // Only the PDF was added, and it may be read as any new file of the user's.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    QCOMPARE(QFileInfo(Path("Puzzle.pdf")).permissions(),
             QFileInfo(Path("Puzzle.qvl")).permissions());
}

void TestCommandLine::copiesAreDifferentPuzzles() {
    WriteBytes(Path("Fruits.qvl"), PuzzleFileOf(u"Fruits", Fruits));
    const Finished finished =
        RunProgram({QStringLiteral("--copies"), QStringLiteral("3"), QStringLiteral("--pdf"),
                    Path("Fruits.pdf"), Path("Fruits.qvl")});
    QCOMPARE(finished.Status, 0);
    QCOMPARE(finished.Err, QString());

    QCOMPARE(ReadPdf(Path("Fruits.pdf")).Pages, 3);
    const QList<PrintedSheet> sheets =
        ReadSheets(Path("Fruits.pdf"), QStringLiteral("Fruits"), Fruits);
    QCOMPARE(sheets.size(), 3);
    for (const PrintedSheet& sheet : sheets)
        VerifyPuzzle(sheet, Fruits);
    QVERIFY(sheets[0].GridRows != sheets[1].GridRows);
    QVERIFY(sheets[0].GridRows != sheets[2].GridRows);
    QVERIFY(sheets[1].GridRows != sheets[2].GridRows);
}

void TestCommandLine::densestListGivesEveryCopy() {
    // 40 words of 20 random letters fill 800 of the 900 cells: the search places them in every
    // copy, however busy the machine, so no copy ends the run.
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> letter(0, 25);
    QStringList words;
    for (int i = 0; i < PuzzleEngine::MaxWords; ++i) {
        QString word;
        for (int p = 0; p < PuzzleEngine::MaxLetters; ++p)
            word += QChar(u'A' + letter(generator));
        words << word;
    }
    WriteBytes(Path("Dense.qvl"), PuzzleFileOf(u"Dense", words));
    const Finished finished =
        RunProgram({QStringLiteral("--copies"), QStringLiteral("30"), QStringLiteral("--pdf"),
                    Path("Dense.pdf"), Path("Dense.qvl")});
    QCOMPARE(finished.Err, QString());
    QCOMPARE(finished.Status, 0);

    const QList<PrintedSheet> sheets =
        ReadSheets(Path("Dense.pdf"), QStringLiteral("Dense"), words);
    QCOMPARE(sheets.size(), 30);
    for (const PrintedSheet& sheet : sheets) {
        QCOMPARE(sheet.GridRows.size(), static_cast<qsizetype>(PuzzleEngine::MaxSide));
        VerifyPuzzle(sheet, words);
    }
}

void TestCommandLine::answerKeysFollowInTheirOrder() {
    WriteBytes(Path("Fruits.qvl"), PuzzleFileOf(u"Fruits", Fruits));
    const Finished finished =
        RunProgram({QStringLiteral("--pdf"), Path("Fruits.pdf"), QStringLiteral("--answers"),
                    QStringLiteral("--copies"), QStringLiteral("2"), Path("Fruits.qvl")});
    QCOMPARE(finished.Status, 0);
    QCOMPARE(finished.Err, QString());

    QCOMPARE(ReadPdf(Path("Fruits.pdf")).Pages, 4);
    const QList<PrintedSheet> sheets =
        ReadSheets(Path("Fruits.pdf"), QStringLiteral("Fruits"), Fruits);
    QCOMPARE(sheets.size(), 4);
    for (int page = 0; page < 4; ++page) {
        const QStringList& words = sheets[page].Words;
        const int key = words.indexOf(QStringLiteral("Answer"));
        QCOMPARE(key >= 0 && words.value(key + 1) == QStringLiteral("Key"), page >= 2);
        VerifyPuzzle(sheets[page], Fruits);
    }
    QVERIFY(sheets[0].GridRows != sheets[1].GridRows);
    QCOMPARE(sheets[2].GridRows, sheets[0].GridRows);
    QCOMPARE(sheets[3].GridRows, sheets[1].GridRows);
}

void TestCommandLine::failureIsOneLineAndLeavesNoPdf_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("arguments"); // IN and OUT stand for the files' paths
    QTest::addColumn<Output>("output");
    QTest::addColumn<Named>("named");
    QTest::addColumn<QString>("said");

    const QStringList pdf = {QStringLiteral("--pdf"), QStringLiteral("OUT"), QStringLiteral("IN")};
    const QByteArray animals = FixtureBytes("animals.qvl");
    const auto fileRow = [&](const char* name, Input input, const QByteArray& file,
                             const char* said) {
        QTest::newRow(name) << input << file << pdf << Output::OldPdf << Named::Input
                            << QString::fromUtf8(said);
    };
    const auto entries = [](int count, int letters) {
        QStringList words;
        for (int i = 0; i < count; ++i)
            words << QString(letters, QChar(u'A' + i % 26)) + QString::number(i);
        return PuzzleFileOf(u"Animals", words);
    };
    fileRow("missing file", Input::Missing, {}, "no such file");
    // Whichever reader finds it, a file that cannot be read is said so in one way.
    fileRow("folder", Input::Folder, {}, "cannot be read: it is a folder");
    fileRow("no read permission", Input::Unreadable, animals, "cannot be read: permission denied");
    // Opened without waiting for a writer that never comes.
    fileRow("pipe", Input::Pipe, {}, "cannot be read: it is not a regular file");
    // Named as a puzzle file, it is one, however damaged.
    fileRow("binary file", Input::Written,
            QByteArray("\x7f"
                       "ELF\0\0\x01",
                       7),
            "not a valid Quorvalith 2.2 File or file corrupted");
    fileRow("empty file", Input::Written, {}, "holds no words");
    fileRow("title and no words", Input::Written, FixtureBytes("nowords.qvl"), "holds no words");
    fileRow("words of spaces only", Input::Written,
            PuzzleFileOf(u"Animals", {QStringLiteral(" "), QStringLiteral("   ")}),
            "holds no word to hide");
    fileRow("41 words", Input::Written, entries(41, 3),
            "holds 41 words, but a puzzle holds at most 40");
    fileRow("entries past the reader's limit", Input::Written, entries(150, 3),
            "holds 150 words, but a puzzle holds at most 40");
    fileRow("a word too long", Input::Written,
            PuzzleFileOf(u"Animals", {QStringLiteral("CAT"), QString(21, u'W')}),
            "word 2 is longer than 20 characters");
    fileRow("too many and too long", Input::Written, entries(45, 20),
            "holds 45 words, but a puzzle holds at most 40; 45 words are longer than 20 "
            "characters");
    // Under German letters ß takes two cells: a word of 20 characters may need 21.
    const auto germanRow = [&](const char* name, const QStringList& words, const char* said) {
        QTest::newRow(name) << Input::Written << PuzzleFileOf(u"Tiere", words)
                            << QStringList{QStringLiteral("--alphabet=de")} + pdf << Output::OldPdf
                            << Named::Input << QString::fromUtf8(said);
    };
    const QString tram = u"Stra\u00DFenbahnhaltestel"_qs;
    germanRow("a word too long only in capitals", {"Katze", "Hund", tram},
              "word 3 is 21 letters long in capitals (\u00DF becomes SS); the grid holds 20");
    germanRow("a \u00DF word too long as written", {u"Fu\u00DFballweltmeisterschaft"_qs, "Hund"},
              "word 1 is longer than 20 characters");
    germanRow("two words, one too long only in capitals",
              {tram, u"Fu\u00DFballweltmeisterschaft"_qs},
              "2 words are longer than 20 letters in capitals (\u00DF becomes SS)");

    const auto pdfRow = [&](const char* name, Output output, const char* said) {
        QTest::newRow(name) << Input::Written << animals << pdf << output << Named::Pdf
                            << QString::fromUtf8(said);
    };
    QTest::newRow("PDF is the puzzle file")
        << Input::Written << animals
        << QStringList{QStringLiteral("--pdf"), QStringLiteral("IN"), QStringLiteral("IN")}
        << Output::Nothing << Named::Input << QStringLiteral("is the puzzle file itself");
    // Only a regular file is replaced by the PDF; DIR stands for the test's folder.
    pdfRow("folder takes no file", Output::ReadOnlyFolder,
           "the folder DIR/Printed cannot be written");
    pdfRow("PDF is a folder", Output::Folder, "is not a regular file");
    pdfRow("PDF is a pipe", Output::Pipe, "is not a regular file");
    pdfRow("PDF is a device", Output::Device, "is not a regular file");
    pdfRow("PDF is read-only", Output::ReadOnlyPdf, "is read-only");
    pdfRow("PDF's name too long", Output::LongName, "file name too long");
    pdfRow("PDF on a full disk", Output::FullDisk, "cannot be written: No space left on device");
    pdfRow("PDF past the file-size limit", Output::SizeLimit, "cannot be written: File too large");
    // A picture gives the same reasons; it takes the name it is given.
    for (const char* option : {"--png", "--svg"}) {
        const QStringList picture = {QString::fromLatin1(option), QStringLiteral("OUT"),
                                     QStringLiteral("IN")};
        QTest::addRow("%s on a full disk", option)
            << Input::Written << animals << picture << Output::FullDisk << Named::Pdf
            << QStringLiteral("cannot be written: No space left on device");
        QTest::addRow("%s past the file-size limit", option)
            << Input::Written << animals << picture << Output::SizeLimit << Named::Pdf
            << QStringLiteral("cannot be written: File too large");
    }
    pdfRow("PDF's folder missing", Output::MissingFolder,
           "cannot be written: No such file or directory");
}

void TestCommandLine::failureIsOneLineAndLeavesNoPdf() {
    QFETCH(Input, input);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(Output, output);
    QFETCH(Named, named);
    QFETCH(QString, said);

    const QString in = Path("Animals.qvl");
    switch (input) {
    case Input::Written:
        WriteBytes(in, file);
        break;
    case Input::Folder:
        QVERIFY(QDir().mkdir(in));
        break;
    case Input::Unreadable:
        WriteBytes(in, file);
        QVERIFY(QFile::setPermissions(in, {}));
        break;
    case Input::Pipe:
        QCOMPARE(mkfifo(QFile::encodeName(in).constData(), 0600), 0);
        break;
    case Input::Missing:
        break;
    }
    QString out = Path("Animals.pdf");
    std::optional<SmallDisk> disk;
    switch (output) {
    case Output::OldPdf:
        WriteBytes(out, QByteArrayLiteral("%PDF-1.4 the old pages"));
        break;
    case Output::ReadOnlyFolder:
        QVERIFY(QDir().mkdir(Path("Printed")));
        out = Path("Printed/Animals.pdf");
        WriteBytes(out, QByteArrayLiteral("%PDF-1.4 the old pages"));
        QVERIFY(chmod(QFile::encodeName(Path("Printed")).constData(), 0555) == 0);
        break;
    case Output::Folder:
        QVERIFY(QDir().mkdir(out));
        break;
    case Output::MissingFolder:
        out = Path("Printed/Animals.pdf");
        break;
    case Output::Pipe:
        QCOMPARE(mkfifo(QFile::encodeName(out).constData(), 0666), 0);
        break;
    case Output::Device:
        // The numbers of the system's null device: writing to it would be harmless.
        if (mknod(QFile::encodeName(out).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("this process may not make device files");
        break;
    case Output::ReadOnlyPdf:
        WriteBytes(out, QByteArrayLiteral("%PDF-1.4 the old pages"));
        QVERIFY(QFile::setPermissions(out, QFile::ReadOwner | QFile::ReadGroup));
        break;
    case Output::LongName:
        out = Path(QString(256, QLatin1Char('p')).toUtf8().constData());
        break;
    case Output::FullDisk:
        QVERIFY(QDir().mkdir(Path("Disk")));
        disk.emplace(Path("Disk"), 64);
        if (!disk->Mounted())
            QSKIP("this process may not mount a file system");
        out = Path("Disk/Animals.pdf");
        WriteBytes(out, QByteArrayLiteral("%PDF-1.4 the old pages"));
        disk->Fill();
        break;
    case Output::SizeLimit:
        WriteBytes(out, QByteArrayLiteral("%PDF-1.4 the old pages"));
        break;
    case Output::Nothing:
        break;
    }
    for (QString& argument : arguments)
        argument = argument == QLatin1String("IN")    ? in
                   : argument == QLatin1String("OUT") ? out
                                                      : argument;
    const QMap<QString, QByteArray> before = FolderContents(folder->path());

    const Finished finished =
        RunProgram(arguments, {}, {}, output == Output::SizeLimit ? 4096 : RLIM_INFINITY);
    chmod(QFile::encodeName(Path("Printed")).constData(), 0755);
    QCOMPARE(finished.Status, 1);
    QCOMPARE(finished.Out, QString());
    said.replace(QStringLiteral("DIR"), folder->path());
    const QString name = named == Named::Input ? in : out;
    QCOMPARE(finished.Err, QStringLiteral("quorvalith: ") + name + QStringLiteral(": ") + said +
                               QLatin1Char('\n'));
    // No PDF, not even a part of one, and an old one as it was.
    QCOMPARE(FolderContents(folder->path()), before);
}

namespace {
// The arguments with IN and OUT replaced by the files' paths, as an argument or as the value
// after "=".
QStringList WithPaths(QStringList arguments, const QString& in, const QString& out) {
    for (QString& argument : arguments) {
        const qsizetype value = argument.indexOf(u'=') + 1;
        const QStringView given = QStringView(argument).mid(value);
        if (given == QLatin1String("IN") || given == QLatin1String("OUT"))
            argument = argument.left(value) + (given == QLatin1String("IN") ? in : out);
    }
    return arguments;
}
} // namespace

void TestCommandLine::refusalNamesTheArgumentAndTheHelp_data() {
    QTest::addColumn<QStringList>("arguments"); // IN and OUT stand for the files' paths
    QTest::addColumn<QString>("said");

    const QStringList pdf = {QStringLiteral("--pdf"), QStringLiteral("OUT"), QStringLiteral("IN")};
    const auto row = [](const char* name, const QStringList& arguments, const char* said) {
        QTest::newRow(name) << arguments << QString::fromUtf8(said);
    };
    const auto copies = [&](const char* count) {
        return QStringList{QStringLiteral("--copies"), QString::fromLatin1(count)} + pdf;
    };
    row("no copies", copies("0"), "--copies takes a number from 1 to 100, not \"0\".");
    row("too many copies", copies("101"), "--copies takes a number from 1 to 100, not \"101\".");
    row("copies not a number", copies("three"),
        "--copies takes a number from 1 to 100, not \"three\".");
    row("unknown option", QStringList{QStringLiteral("--bogus")} + pdf,
        "Unknown option '--bogus'.");
    row("answers without a PDF", {QStringLiteral("--answers"), QStringLiteral("IN")},
        "--answers works only with --pdf, --png or --svg.");
    row("a PDF and a picture",
        {QStringLiteral("--pdf"), QStringLiteral("OUT"), QStringLiteral("--png"),
         QStringLiteral("OUT"), QStringLiteral("IN")},
        "--pdf and --png cannot be given together.");
    row("two files", pdf + QStringList{QStringLiteral("IN")}, "Only one puzzle file can be given.");
    row("PDF without a puzzle file", {QStringLiteral("--pdf"), QStringLiteral("OUT")},
        "--pdf needs a puzzle file to take the words from.");
    // A word after one dash is refused whole, as Qt's options are, not read letter by letter.
    row("Qt's -platform",
        QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} + pdf,
        "Unknown option '-platform'.");
    row("Qt's -style=", {QStringLiteral("-style=fusion"), QStringLiteral("IN")},
        "Unknown option '-style'.");
    row("-pdf", {QStringLiteral("-pdf"), QStringLiteral("OUT"), QStringLiteral("IN")},
        "Unknown option '-pdf'.");
    row("-help", {QStringLiteral("-help")}, "Unknown option '-help'.");
    row("-version", {QStringLiteral("-version")}, "Unknown option '-version'.");
    row("-h and -v together", {QStringLiteral("-hv")}, "Unknown option '-hv'.");
    row("unknown letter", QStringList{QStringLiteral("-x")} + pdf, "Unknown option '-x'.");
    row("non-ASCII name", QStringList{QStringLiteral("--größe")} + pdf,
        "Unknown option '--größe'.");
    row("the first wrong one", {QStringLiteral("--bogus"), QStringLiteral("-platform")},
        "Unknown option '--bogus'.");
    // Given twice, in any spelling: the first value is not silently replaced.
    row("--pdf twice", QStringList{QStringLiteral("--pdf"), QStringLiteral("OUT")} + pdf,
        "--pdf can be given only once.");
    row("--copies twice",
        QStringList{QStringLiteral("--copies=2"), QStringLiteral("--copies"), QStringLiteral("3")} +
            pdf,
        "--copies can be given only once.");
    row("--answers twice",
        QStringList{QStringLiteral("--answers"), QStringLiteral("--answers")} + pdf,
        "--answers can be given only once.");
    row("-v and --version", {QStringLiteral("-v"), QStringLiteral("--version")},
        "--version can be given only once.");
    row("-h twice", {QStringLiteral("-h"), QStringLiteral("-h")}, "--help can be given only once.");
    // Values.
    row("value to a switch", QStringList{QStringLiteral("--answers=yes")} + pdf,
        "--answers takes no value.");
    row("value to -h", {QStringLiteral("-h=1")}, "-h takes no value.");
    row("--pdf last", {QStringLiteral("IN"), QStringLiteral("--pdf")}, "--pdf needs a value.");
    row("--copies last", pdf + QStringList{QStringLiteral("--copies")}, "--copies needs a value.");
    // Control characters are shown, not sent to the terminal.
    row("control characters in an option", {QStringLiteral("--bo\ngus\x1b[31m")},
        "Unknown option '--bo\\ngus\\x1b[31m'.");
    row("control character in a value",
        QStringList{QStringLiteral("--copies"), QStringLiteral("1\r2")} + pdf,
        "--copies takes a number from 1 to 100, not \"1\\r2\".");
    // The puzzles' options: only the values they name, and only for what a run writes.
    const auto choiceRow = [&](const char* name, const QStringList& arguments,
                               const QByteArray& said) { row(name, arguments, said.constData()); };
    const QByteArray directions = "--directions takes all, forward or across-down, not ";
    choiceRow("unknown directions",
              QStringList{QStringLiteral("--directions"), QStringLiteral("sideways")} + pdf,
              directions + "\"sideways\".");
    choiceRow("directions as codes", QStringList{QStringLiteral("--directions=1,3")} + pdf,
              directions + "\"1,3\".");
    choiceRow("empty directions", QStringList{QStringLiteral("--directions=")} + pdf,
              directions + "\"\".");
    choiceRow("--directions last", pdf + QStringList{QStringLiteral("--directions")},
              "--directions needs a value.");
    const QByteArray paper = "--page-size takes A4 or Letter, not ";
    choiceRow("unknown paper",
              QStringList{QStringLiteral("--page-size"), QStringLiteral("A5")} + pdf,
              paper + "\"A5\".");
    choiceRow("paper in millimetres", QStringList{QStringLiteral("--page-size=210x297mm")} + pdf,
              paper + "\"210x297mm\".");
    choiceRow("paper with a space",
              QStringList{QStringLiteral("--page-size"), QStringLiteral("A4 ")} + pdf,
              paper + "\"A4 \".");
    choiceRow("empty paper", QStringList{QStringLiteral("--page-size=")} + pdf, paper + "\"\".");
    choiceRow("--page-size last", pdf + QStringList{QStringLiteral("--page-size")},
              "--page-size needs a value.");
    choiceRow("--page-size twice",
              QStringList{QStringLiteral("--page-size=A4"), QStringLiteral("--page-size=Letter")} +
                  pdf,
              "--page-size can be given only once.");
    choiceRow("value to --large-print", QStringList{QStringLiteral("--large-print=yes")} + pdf,
              "--large-print takes no value.");
    choiceRow("control character in the paper",
              QStringList{QStringLiteral("--page-size"), QStringLiteral("A4\x1b[2J")} + pdf,
              paper + "\"A4\\x1b[2J\".");
    const QByteArray alphabet = "--alphabet takes en, fr, de, es, it, pt, nl, sv, da or fi, not ";
    choiceRow("a language without an alphabet",
              QStringList{QStringLiteral("--alphabet"), QStringLiteral("pl")} + pdf,
              alphabet + "\"pl\".");
    choiceRow("a language by its name", QStringList{QStringLiteral("--alphabet=French")} + pdf,
              alphabet + "\"French\".");
    choiceRow("a locale's name", QStringList{QStringLiteral("--alphabet=fr_FR")} + pdf,
              alphabet + "\"fr_FR\".");
    choiceRow("empty alphabet", QStringList{QStringLiteral("--alphabet=")} + pdf,
              alphabet + "\"\".");
    choiceRow("--alphabet last", pdf + QStringList{QStringLiteral("--alphabet")},
              "--alphabet needs a value.");
    const QByteArray words = "--words takes listed, hints or hidden, not ";
    choiceRow("words shown some other way",
              QStringList{QStringLiteral("--words"), QStringLiteral("first-letter")} + pdf,
              words + "\"first-letter\".");
    choiceRow("empty words", QStringList{QStringLiteral("--words=")} + pdf, words + "\"\".");
    const QByteArray key = "--key takes grid or words, not ";
    choiceRow("a key of some other kind",
              QStringList{QStringLiteral("--key"), QStringLiteral("whole")} + pdf,
              key + "\"whole\".");
    choiceRow("--key last", pdf + QStringList{QStringLiteral("--key")}, "--key needs a value.");
    const QByteArray size = "--size takes a number from 10 to 30, not ";
    for (const char* side : {"9", "31", "0", "-12", "12x12", "twelve", ""})
        choiceRow(qPrintable(QStringLiteral("size \"%1\"").arg(QLatin1String(side))),
                  QStringList{QStringLiteral("--size=") + QLatin1String(side)} + pdf,
                  size + '"' + side + "\".");
    choiceRow("--size twice",
              QStringList{QStringLiteral("--size=12"), QStringLiteral("--size=14")} + pdf,
              "--size can be given only once.");
    for (const char* option :
         {"--directions=all", "--alphabet=fr", "--lowercase", "--large-print", "--name-line",
          "--instructions", "--page-size=A4", "--words=hints", "--size=12", "--key=words"}) {
        const QString name = QString::fromLatin1(option).section(u'=', 0, 0);
        QTest::newRow(qPrintable(name + QStringLiteral(" without a PDF")))
            << QStringList{QString::fromLatin1(option), QStringLiteral("IN")}
            << name + QStringLiteral(" works only with --pdf, --png or --svg.");
    }
}

// Read and told as the program reads and tells them: a new program each adds nothing to that,
// what only a run shows is in refusedLineEndsTheRunBeforeAnythingIsDone.
void TestCommandLine::refusalNamesTheArgumentAndTheHelp() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);

    const CommandLine line =
        ParseCommandLine(QStringList{QStringLiteral("quorvalith")} +
                         WithPaths(arguments, Path("Animals.qvl"), Path("Animals.pdf")));
    QCOMPARE(line.Do, CommandLine::Action::Refused);
    QCOMPARE(StandardErrorOf([&] { PrintRefusal(line.Text); }),
             QStringLiteral("quorvalith: ") + said +
                 QStringLiteral("\nTry 'quorvalith --help' for more information.\n"));
}

void TestCommandLine::choicesOfTheWordsTheGridAndTheKeyAreTaken_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("words"); // WordsShown
    QTest::addColumn<int>("key");   // KeyShown
    QTest::addColumn<int>("side");
    const auto row = [](const char* name, const QStringList& options, WordsShown words,
                        KeyShown key, int side) {
        QTest::newRow(name) << options << static_cast<int>(words) << static_cast<int>(key) << side;
    };
    row("none given: today's page", {}, WordsShown::Listed, KeyShown::WholeGrid, 0);
    row("hints", {QStringLiteral("--words=hints")}, WordsShown::Hints, KeyShown::WholeGrid, 0);
    row("hidden, in capitals", {QStringLiteral("--words"), QStringLiteral("HIDDEN")},
        WordsShown::Hidden, KeyShown::WholeGrid, 0);
    row("listed", {QStringLiteral("--words=listed")}, WordsShown::Listed, KeyShown::WholeGrid, 0);
    row("the least side", {QStringLiteral("--size=10")}, WordsShown::Listed, KeyShown::WholeGrid,
        10);
    row("the most side", {QStringLiteral("--size"), QStringLiteral("30")}, WordsShown::Listed,
        KeyShown::WholeGrid, 30);
    row("a key of the words", {QStringLiteral("--answers"), QStringLiteral("--key=words")},
        WordsShown::Listed, KeyShown::WordsOnly, 0);
    row("all three",
        {QStringLiteral("--key=grid"), QStringLiteral("--size=17"),
         QStringLiteral("--words=hints")},
        WordsShown::Hints, KeyShown::WholeGrid, 17);
}

void TestCommandLine::choicesOfTheWordsTheGridAndTheKeyAreTaken() {
    QFETCH(QStringList, options);
    QFETCH(int, words);
    QFETCH(int, key);
    QFETCH(int, side);
    const CommandLine line = ParseCommandLine(
        QStringList{QStringLiteral("quorvalith")} + options +
        QStringList{QStringLiteral("--pdf"), Path("Fruits.pdf"), Path("Fruits.qvl")});
    QCOMPARE(line.Text, QString());
    QCOMPARE(line.Do, CommandLine::Action::Worksheets);
    QCOMPARE(static_cast<int>(line.Options.WordsToFind), words);
    QCOMPARE(static_cast<int>(line.Options.Key), key);
    QCOMPARE(line.Options.GridSide, side);
    // The settings' words never to spell are the window's alone.
    QVERIFY(line.Options.NeverSpell.empty());
}

void TestCommandLine::refusedLineEndsTheRunBeforeAnythingIsDone_data() {
    QTest::addColumn<QStringList>("arguments"); // IN and OUT stand for the files' paths
    QTest::addColumn<QString>("said");

    const QStringList pdf = {QStringLiteral("--pdf"), QStringLiteral("OUT"), QStringLiteral("IN")};
    // Qt is given none of the arguments, so it takes no option of its own from them.
    QTest::newRow("Qt's -platform")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} + pdf
        << QStringLiteral("Unknown option '-platform'.");
    // A PDF that would be written over is left as it was.
    QTest::newRow("too many copies")
        << QStringList{QStringLiteral("--copies"), QStringLiteral("101")} + pdf
        << QStringLiteral("--copies takes a number from 1 to 100, not \"101\".");
    // The terminal gets the escapes, not the control characters.
    QTest::newRow("control characters in an option")
        << QStringList{QStringLiteral("--bo\ngus\x1b[31m")}
        << QStringLiteral("Unknown option '--bo\\ngus\\x1b[31m'.");
    QTest::newRow("non-ASCII name") << QStringList{QStringLiteral("--größe")} + pdf
                                    << QStringLiteral("Unknown option '--größe'.");
}

void TestCommandLine::refusedLineEndsTheRunBeforeAnythingIsDone() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    WriteBytes(Path("Animals.qvl"), FixtureBytes("animals.qvl"));
    WriteBytes(Path("Animals.pdf"), QByteArrayLiteral("%PDF-1.4 the old pages"));
    const QMap<QString, QByteArray> before = FolderContents(folder->path());

    const Finished finished =
        RunProgram(WithPaths(arguments, Path("Animals.qvl"), Path("Animals.pdf")));
    QCOMPARE(finished.Status, 1);
    QCOMPARE(finished.Out, QString());
    QCOMPARE(finished.Err, QStringLiteral("quorvalith: ") + said +
                               QStringLiteral("\nTry 'quorvalith --help' for more information.\n"));
    // Refused before anything is done: the old PDF is as it was.
    QCOMPARE(FolderContents(folder->path()), before);
}

void TestCommandLine::gnuSpellingsAreTaken_data() {
    QTest::addColumn<QStringList>("arguments"); // IN and OUT stand for the files' paths
    QTest::addColumn<int>("pages");

    QTest::newRow("--pdf=OUT") << QStringList{QStringLiteral("--pdf=OUT"), QStringLiteral("IN")}
                               << 1;
    QTest::newRow("--copies=2") << QStringList{QStringLiteral("--copies=2"),
                                               QStringLiteral("--pdf"), QStringLiteral("OUT"),
                                               QStringLiteral("IN")}
                                << 2;
    QTest::newRow("file first") << QStringList{QStringLiteral("IN"), QStringLiteral("--answers"),
                                               QStringLiteral("--pdf"), QStringLiteral("OUT")}
                                << 2;
    QTest::newRow("-- before the file")
        << QStringList{QStringLiteral("--pdf"), QStringLiteral("OUT"), QStringLiteral("--"),
                       QStringLiteral("IN")}
        << 1;
}

void TestCommandLine::gnuSpellingsAreTaken() {
    QFETCH(QStringList, arguments);
    QFETCH(int, pages);
    WriteBytes(Path("Animals.qvl"), FixtureBytes("animals.qvl"));

    const Finished finished =
        RunProgram(WithPaths(arguments, Path("Animals.qvl"), Path("Animals.pdf")));
    QCOMPARE(finished.Status, 0);
    QCOMPARE(finished.Err, QString());
    QCOMPARE(finished.Out, QString());
    QCOMPARE(ReadPdf(Path("Animals.pdf")).Pages, pages);
}

void TestCommandLine::versionNamesCopyrightAndLicense_data() {
    QTest::addColumn<QString>("option");

    QTest::newRow("--version") << QStringLiteral("--version");
    QTest::newRow("-v") << QStringLiteral("-v");
}

void TestCommandLine::versionNamesCopyrightAndLicense() {
    QFETCH(QString, option);
    // The holder LICENSE names.
    QFile license(QFINDTESTDATA("../../LICENSE"));
    QVERIFY(license.open(QIODevice::ReadOnly | QIODevice::Text));
    QString holder;
    for (const QString& text : QString::fromUtf8(license.readAll()).split(u'\n'))
        if (text.startsWith(QLatin1String("Copyright (c) ")) && holder.isEmpty())
            holder = text.mid(14);
    QVERIFY(!holder.isEmpty());

    const Finished finished = RunProgram({option});
    QCOMPARE(finished.Status, 0);
    QCOMPARE(finished.Err, QString());
    // The version line first and alone, as scripts read it.
    QCOMPARE(finished.Out,
             QStringLiteral("Quorvalith " QV_PROGRAM_VERSION "\nCopyright (C) ") + holder +
                 QStringLiteral("\nLicense: MIT <https://opensource.org/licenses/MIT>\n"
                                "This is free software: you are free to change and redistribute "
                                "it.\nThere is NO WARRANTY, to the extent permitted by law.\n"));
}

void TestCommandLine::namesInFailuresStayOnOneLine_data() {
    QTest::addColumn<QString>("name"); // of the puzzle file, which is missing
    QTest::addColumn<QString>("shown");

    QTest::newRow("line feed") << QStringLiteral("a\nb.qvl") << QStringLiteral("a\\nb.qvl");
    QTest::newRow("carriage return and tab")
        << QStringLiteral("a\rb\tc.qvl") << QStringLiteral("a\\rb\\tc.qvl");
    QTest::newRow("colour") << QStringLiteral("\x1b[31mred\x1b[0m.qvl")
                            << QStringLiteral("\\x1b[31mred\\x1b[0m.qvl");
    QTest::newRow("bell, backspace and delete")
        << QStringLiteral("\a\b\x7f.qvl") << QStringLiteral("\\a\\b\\x7f.qvl");
    QTest::newRow("C1 controls") << QStringLiteral(u"\u009b31m\u0085.qvl")
                                 << QStringLiteral("\\u009b31m\\u0085.qvl");
    QTest::newRow("line separator")
        << QStringLiteral(u"a\u2028b.qvl") << QStringLiteral("a\\u2028b.qvl");
    QTest::newRow("accents and ideographs")
        << QStringLiteral(u"Été 日本.qvl") << QStringLiteral(u"Été 日本.qvl");
}

void TestCommandLine::namesInFailuresStayOnOneLine() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const QString in = folder->filePath(name);

    const Finished finished = RunProgram({QStringLiteral("--pdf"), Path("Out.pdf"), in});
    QCOMPARE(finished.Status, 1);
    QCOMPARE(finished.Out, QString());
    // Not a wrong command line: no way to the help.
    QCOMPARE(finished.Err, QStringLiteral("quorvalith: ") + folder->path() + QLatin1Char('/') +
                               shown + QStringLiteral(": no such file\n"));
}

void TestCommandLine::pdfGoesToALinksTarget() {
    WriteBytes(Path("Animals.qvl"), FixtureBytes("animals.qvl"));
    QVERIFY(QDir().mkdir(Path("Printed")));
    WriteBytes(Path("Printed/Animals.pdf"), QByteArrayLiteral("%PDF-1.4 the old pages"));
    QVERIFY(QFile::link(QStringLiteral("Printed/Animals.pdf"), Path("Animals.pdf")));

    const Finished finished =
        RunProgram({QStringLiteral("--pdf"), Path("Animals.pdf"), Path("Animals.qvl")});
    QCOMPARE(finished.Status, 0);
    QCOMPARE(finished.Err, QString());
    QVERIFY(QFileInfo(Path("Animals.pdf")).isSymLink());
    QCOMPARE(ReadPdf(Path("Printed/Animals.pdf")).Pages, 1);
    QCOMPARE(
        QDir(Path("Printed")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{QStringLiteral("Animals.pdf")});
}

void TestCommandLine::pdfToStandardOutput() {
    WriteBytes(Path("Animals.qvl"), FixtureBytes("animals.qvl"));
    const QMap<QString, QByteArray> before = FolderContents(folder->path());

    const Finished finished = RunProgram({QStringLiteral("--pdf"), QStringLiteral("-"),
                                          QStringLiteral("--answers"), Path("Animals.qvl")});
    QCOMPARE(finished.Status, 0);
    QCOMPARE(finished.Err, QString());
    QVERIFY(finished.OutBytes.startsWith("%PDF-"));
    WriteBytes(Path("Out.pdf"), finished.OutBytes);
    QCOMPARE(ReadPdf(Path("Out.pdf")).Pages, 2);
    QVERIFY(QFile::remove(Path("Out.pdf")));
    QCOMPARE(FolderContents(folder->path()), before);

    // A run that fails writes nothing there, not even a part of a PDF.
    const Finished failed =
        RunProgram({QStringLiteral("--pdf"), QStringLiteral("-"), Path("Missing.qvl")});
    QCOMPARE(failed.Status, 1);
    QCOMPARE(failed.OutBytes, QByteArray());
}

void TestCommandLine::picturesOfEveryPage_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("files");
    const auto row = [](const char* name, const QStringList& options, const QStringList& files) {
        QTest::newRow(name) << options << files;
    };
    row("one PNG", {QStringLiteral("--png"), QStringLiteral("Zoo.png")}, {"Zoo.png"});
    row("a PNG and its key", {QStringLiteral("--png"), QStringLiteral("Zoo.png"), "--answers"},
        {"Zoo-key.png", "Zoo.png"});
    row("copies with keys, as SVG",
        {QStringLiteral("--svg"), QStringLiteral("Zoo.svg"), "--copies", "2", "--answers"},
        {"Zoo-1-key.svg", "Zoo-1.svg", "Zoo-2-key.svg", "Zoo-2.svg"});
    row("a name without a suffix", {QStringLiteral("--png"), QStringLiteral("Zoo"), "--answers"},
        {"Zoo", "Zoo-key"});
}

void TestCommandLine::picturesOfEveryPage() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, files);
    WriteBytes(Path("Animals.qvl"), FixtureBytes("animals.qvl"));
    options[1] = Path(options[1].toUtf8().constData());

    const Finished finished = RunProgram(options + QStringList{Path("Animals.qvl")});
    QCOMPARE(finished.Err, QString());
    QCOMPARE(finished.Status, 0);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Animals.qvl")} + files);
    for (const QString& file : files) {
        const QByteArray bytes = ReadBytes(Path(file.toUtf8().constData()));
        if (options[0] == QLatin1String("--svg")) {
            QVERIFY2(bytes.contains("<svg") && bytes.contains(">CAT<"), qPrintable(file));
            // A key says so under its title, numbered when there are copies.
            QCOMPARE(bytes.contains(">Answer Key"), file.contains(QLatin1String("-key")));
            continue;
        }
        QImage page;
        QVERIFY2(page.loadFromData(bytes, "PNG"), qPrintable(file));
        // A sheet of paper at 300 dots per inch: A4 (8.27 inches wide) or Letter (8.5).
        QCOMPARE(page.dotsPerMeterX(), 11811);
        QVERIFY2(page.width() >= 2479 && page.width() <= 2550, qPrintable(file));
    }
}

void TestCommandLine::textListsAreRead_data() {
    QTest::addColumn<QString>("name"); // "-": the standard input
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("notes"); // the lines on the standard error, without the name

    QTest::newRow("lines, commas and semicolons")
        << "Farm Animals.txt" << QByteArray("COW\nPIG, HORSE;\tHEN\r\n") << "Farm Animals"
        << QStringList{"COW", "HEN", "HORSE", "PIG"} << QStringList();
    QTest::newRow("UTF-8 with a byte-order mark, in another folder's name")
        << "list.csv"
        << QByteArray("\xEF\xBB\xBF"
                      "CAT,DOG")
        << "list" << QStringList{"CAT", "DOG"} << QStringList();
    QTest::newRow("entries left out and changed")
        << "Zoo" << QByteArray("LION\nkiwi!\n123\nLION\nABCDEFGHIJKLMNOPQRSTU\n") << "Zoo"
        << QStringList{"kiwi", "LION"}
        << QStringList{"\"kiwi!\" taken as \"kiwi\": characters left out",
                       "\"123\" left out: no letters", "\"LION\" left out: already in the list",
                       "\"ABCDEFGHIJKLMNOPQRSTU\" left out: over 20 characters"};
    QTest::newRow("the standard input") << "-" << QByteArray("OWL\nEMU\n") << "New Puzzle"
                                        << QStringList{"EMU", "OWL"} << QStringList();
}

void TestCommandLine::textListsAreRead() {
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QString, title);
    QFETCH(QStringList, words);
    QFETCH(QStringList, notes);
    const bool fromInput = name == QLatin1String("-");
    const QString list = fromInput ? name : Path(name.toUtf8().constData());
    if (!fromInput)
        WriteBytes(list, text);

    const Finished finished =
        RunProgram({QStringLiteral("--pdf"), Path("List.pdf"), list}, {}, fromInput ? text : "");
    QString said;
    for (const QString& note : notes)
        said += QStringLiteral("quorvalith: ") + list + QStringLiteral(": ") + note + '\n';
    QCOMPARE(finished.Err, said);
    QCOMPARE(finished.Status, 0);
    const QList<PrintedSheet> sheets =
        ReadSheets(Path("List.pdf"), title.section(' ', 0, 0), words);
    QCOMPARE(sheets.size(), 1);
    QVERIFY(sheets[0].Words.join(' ').startsWith(title + ' ' + words.join(' ')));
    QStringList capitals;
    for (const QString& word : words)
        capitals << word.toUpper();
    VerifyPuzzle(sheets[0], capitals);
}

void TestCommandLine::standardInputIsReadWhole_data() {
    QTest::addColumn<QList<QByteArray>>("pieces"); // written one after another, with pauses
    QTest::addColumn<QStringList>("words");

    QTest::newRow("a writer that pauses between lines")
        << QList<QByteArray>{"CAT\n", "DOG\n", "HEN\n"} << QStringList{"CAT", "DOG", "HEN"};
    QTest::newRow("a word split across two writes")
        << QList<QByteArray>{"CAT\nDO", "G\n"} << QStringList{"CAT", "DOG"};
    // Far more than a pipe holds at once: the fruits stand apart, the last at the very end.
    QByteArray list;
    for (const QString& fruit : Fruits)
        list += QByteArray(14 * 1024, '\n') + fruit.toLatin1();
    QStringList sorted = Fruits;
    sorted.sort(Qt::CaseInsensitive);
    QTest::newRow("a list of 160 KB") << QList<QByteArray>{list} << sorted;
}

void TestCommandLine::standardInputIsReadWhole() {
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QStringList, words);

    const Finished finished =
        RunFedInPieces({QStringLiteral("--pdf"), Path("List.pdf"), QStringLiteral("-")}, pieces);
    QCOMPARE(finished.Err, QString());
    QCOMPARE(finished.Status, 0);
    const QList<PrintedSheet> sheets = ReadSheets(Path("List.pdf"), QStringLiteral("New"), words);
    QCOMPARE(sheets.size(), 1);
    QVERIFY(sheets[0].Words.join(' ').startsWith(QStringLiteral("New Puzzle ") + words.join(' ')));
    VerifyPuzzle(sheets[0], words);
}

void TestCommandLine::endlessInputIsRefused() {
    QProcess program;
    StartProgram(program, {QStringLiteral("--pdf"), Path("List.pdf"), QStringLiteral("-")});
    QVERIFY(program.waitForStarted());
    // As `yes CAT` writes: as long as the program reads, and no end.
    const QByteArray lines = QByteArray("CAT\n").repeated(16 * 1024);
    QDeadlineTimer deadline(60000);
    while (program.state() == QProcess::Running && !deadline.hasExpired()) {
        if (program.bytesToWrite() < lines.size())
            program.write(lines);
        program.waitForBytesWritten(100);
    }
    const Finished finished = WaitForProgram(program);
    QCOMPARE(finished.Err, QStringLiteral("quorvalith: -: cannot be read: it is larger than 1 MiB, "
                                          "too large for a list of words\n"));
    QCOMPARE(finished.Status, 1);
    QVERIFY(!QFile::exists(Path("List.pdf")));
}

void TestCommandLine::puzzleFilesAreNeverReadAsLists_data() {
    QTest::addColumn<QString>("name"); // "-": the standard input
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("said"); // after the name

    const QString rejected = QStringLiteral("not a valid Quorvalith 2.2 File or file corrupted");
    const QByteArray otherVersion = "\"2.1\"\r\n\"Farm\"\r\n\"COW\"\r\n";
    QTest::newRow("another version") << "Farm.qvl" << otherVersion << rejected;
    QTest::newRow("another version, named otherwise") << "Farm" << otherVersion << rejected;
    QTest::newRow("another version, on the standard input") << "-" << otherVersion << rejected;
    QTest::newRow("a later version with the program's name")
        << "Farm.txt" << QByteArray("  \"Quorvalith 3.0.1\",\"Farm\"\r\n\"COW\"\r\n") << rejected;
    QTest::newRow("lines of words named as a puzzle file")
        << "Farm.QVL" << QByteArray("COW\nPIG\n") << rejected;
    // Any other file is a list, and is judged as one.
    QTest::newRow("a list that is no text")
        << "Farm.txt" << QByteArray("COW\n\0PIG\n", 9)
        << "cannot be read: it is not a text file: it holds NUL bytes";
    QTest::newRow("a list over 1 MiB") << "Farm.txt"
                                       << "COW\n" + QByteArray(1024 * 1024, ' ')
                                       << "cannot be read: it is larger than 1 MiB, too large "
                                          "for a list of words";
}

void TestCommandLine::puzzleFilesAreNeverReadAsLists() {
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(QString, said);
    const bool fromInput = name == QLatin1String("-");
    const QString path = fromInput ? name : folder->filePath(name);
    if (!fromInput)
        WriteBytes(path, file);

    const Finished finished =
        RunProgram({QStringLiteral("--pdf"), Path("Farm.pdf"), path}, {}, fromInput ? file : "");
    QCOMPARE(finished.Err, QStringLiteral("quorvalith: ") + path + QStringLiteral(": ") + said +
                               QLatin1Char('\n'));
    QCOMPARE(finished.Status, 1);
    QVERIFY(!QFile::exists(Path("Farm.pdf")));
}

void TestCommandLine::directionsKeepWordsToTheirWays_data() {
    QTest::addColumn<QString>("choice"); // as the command line gives it
    QTest::addColumn<DirectionChoice>("directions");
    QTest::addColumn<QList<QPoint>>("ways");

    QTest::newRow("all") << "all" << DirectionChoice::All << EveryWay;
    QTest::newRow("forward") << "forward" << DirectionChoice::Forward << ForwardWays;
    QTest::newRow("across-down") << "across-down" << DirectionChoice::AcrossDown << AcrossDownWays;
    QTest::newRow("Across-Down, in capitals")
        << "Across-Down" << DirectionChoice::AcrossDown << AcrossDownWays;
}

void TestCommandLine::directionsKeepWordsToTheirWays() {
    QFETCH(QString, choice);
    QFETCH(DirectionChoice, directions);
    QFETCH(QList<QPoint>, ways);
    WriteBytes(Path("Fruits.qvl"), PuzzleFileOf(u"Fruits", Fruits));

    // Over many puzzles every word runs one of the ways, and each of the ways is taken.
    ClockRandomSource draws(ClockRandomSource::SystemClock());
    PuzzleOptions options;
    options.Directions = directions;
    const Worksheets made = MakeWorksheets(Path("Fruits.qvl"), 100, options, draws);
    QCOMPARE(made.Failure, QString());
    QCOMPARE(made.Puzzles.size(), std::size_t{100});
    const auto sign = [](int from, int to) { return (to > from) - (to < from); };
    QSet<QPoint> taken;
    for (const Worksheet& sheet : made.Puzzles) {
        QCOMPARE(sheet.Answers.size(), static_cast<std::size_t>(Fruits.size()));
        for (const WordSpan& span : sheet.Answers) {
            const QPoint way(sign(span.FirstColumn, span.LastColumn),
                             sign(span.FirstRow, span.LastRow));
            QVERIFY2(ways.contains(way), qPrintable(Fruits[span.Slot - 1]));
            taken.insert(way);
        }
    }
    QCOMPARE(taken, QSet<QPoint>(ways.cbegin(), ways.cend()));

    // The command line's choice reaches the printed grids.
    const Finished finished = RunProgram(
        {QStringLiteral("--directions"), choice, QStringLiteral("--copies"), QStringLiteral("5"),
         QStringLiteral("--pdf"), Path("Fruits.pdf"), Path("Fruits.qvl")});
    QCOMPARE(finished.Err, QString());
    QCOMPARE(finished.Status, 0);
    const QList<PrintedSheet> sheets =
        ReadSheets(Path("Fruits.pdf"), QStringLiteral("Fruits"), Fruits);
    QCOMPARE(sheets.size(), 5);
    for (const PrintedSheet& sheet : sheets) {
        VerifyPuzzle(sheet, Fruits);
        for (const QString& word : Fruits)
            QVERIFY2(HiddenIn(sheet.GridRows, word, ways), qPrintable(word));
    }
}

void TestCommandLine::paperIsTheChosenOneOrTheLocales_data() {
    QTest::addColumn<QString>("output"); // --pdf, --png or --svg
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("variables"); // of the locale; the others are empty
    QTest::addColumn<Paper>("paper");

    const auto row = [](const char* name, const char* output, const QStringList& options,
                        const QStringList& variables, Paper paper) {
        QTest::newRow(name) << QString::fromLatin1(output) << options << variables << paper;
    };
    const QStringList us = {QStringLiteral("LANG=en_US.UTF-8")};
    const QStringList c = {QStringLiteral("LANG=C")};
    // Chosen, in any case, over any locale.
    row("A4 in the United States", "--pdf", {"--page-size", "A4"}, us, Paper::A4);
    row("a4", "--pdf", {"--page-size=a4"}, us, Paper::A4);
    row("Letter in the C locale", "--pdf", {"--page-size", "Letter"}, c, Paper::Letter);
    row("LETTER", "--pdf", {"--page-size=LETTER"}, c, Paper::Letter);
    row("Letter as a PNG", "--png", {"--page-size", "Letter"}, c, Paper::Letter);
    row("A4 as an SVG", "--svg", {"--page-size", "A4"}, us, Paper::A4);
    // The locale's: Letter where it measures in US units, A4 elsewhere and where none is set.
    row("no locale", "--pdf", {}, {}, Paper::A4);
    row("C locale", "--pdf", {}, c, Paper::A4);
    row("Germany", "--pdf", {}, {"LANG=de_DE.UTF-8"}, Paper::A4);
    row("Britain", "--pdf", {}, {"LANG=en_GB.UTF-8"}, Paper::A4);
    row("Canada", "--pdf", {}, {"LANG=en_CA.UTF-8"}, Paper::A4);
    row("United States", "--pdf", {}, us, Paper::Letter);
    row("United States in Spanish", "--pdf", {}, {"LANG=es_US.UTF-8"}, Paper::Letter);
    row("LC_ALL over LANG", "--pdf", {}, {"LANG=de_DE.UTF-8", "LC_ALL=en_US.UTF-8"}, Paper::Letter);
    row("US measures in Germany", "--pdf", {}, {"LANG=de_DE.UTF-8", "LC_MEASUREMENT=en_US.UTF-8"},
        Paper::Letter);
    row("metric measures in the United States", "--pdf", {},
        {"LANG=en_US.UTF-8", "LC_MEASUREMENT=de_DE.UTF-8"}, Paper::A4);
    row("the United States' as a PNG", "--png", {}, us, Paper::Letter);
    row("the C locale's as a PNG", "--png", {}, c, Paper::A4);
    row("the United States' as an SVG", "--svg", {}, us, Paper::Letter);
}

void TestCommandLine::paperIsTheChosenOneOrTheLocales() {
    QFETCH(QString, output);
    QFETCH(QStringList, options);
    QFETCH(QStringList, variables);
    QFETCH(Paper, paper);
    WriteBytes(Path("Animals.qvl"), FixtureBytes("animals.qvl"));
    const QString out = Path("Animals") + output.mid(1);
    const QStringList unset = {QStringLiteral("LC_ALL="), QStringLiteral("LC_MEASUREMENT="),
                               QStringLiteral("LANG=")};

    const Finished finished =
        RunProgram(options + QStringList{output, out, Path("Animals.qvl")}, unset + variables);
    QCOMPARE(finished.Err, QString());
    QCOMPARE(finished.Status, 0);
    // In whole points, and in dots at 300 to the inch of those: 210 by 297 mm, or 8.5 by 11
    // inches.
    const bool a4 = paper == Paper::A4;
    const QSize points = a4 ? QSize(595, 842) : QSize(612, 792);
    const QSize dots = a4 ? QSize(2479, 3508) : QSize(2550, 3300);
    if (output == QLatin1String("--pdf")) {
        const QSizeF size = ReadPdf(out).Size;
        QCOMPARE(QSize(qRound(size.width()), qRound(size.height())), points);
    } else if (output == QLatin1String("--png")) {
        QCOMPARE(QImage(out).size(), dots);
    } else {
        const QByteArray svg = ReadBytes(out);
        const QByteArray box =
            QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(dots.width()).arg(dots.height()).toUtf8();
        QVERIFY2(svg.contains(box), svg.left(300).constData());
    }
}

void TestCommandLine::pageOptionsReachThePage_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("said"); // which of the options' texts the page holds
    QTest::addColumn<bool>("small");       // the words and the grid in small letters
    QTest::addColumn<bool>("wide");        // the grid as wide as the frame

    const QStringList name = {QStringLiteral("Name:"), QStringLiteral("Date:")};
    const QStringList instructions = {
        QStringLiteral("Find the words: they go across, down and diagonally, forwards and "
                       "backwards.")};
    QTest::newRow("every option off") << QStringList() << QStringList() << false << false;
    QTest::newRow("--name-line") << QStringList{QStringLiteral("--name-line")} << name << false
                                 << false;
    QTest::newRow("--instructions")
        << QStringList{QStringLiteral("--instructions")} << instructions << false << false;
    QTest::newRow("--lowercase") << QStringList{QStringLiteral("--lowercase")} << QStringList()
                                 << true << false;
    QTest::newRow("--large-print")
        << QStringList{QStringLiteral("--large-print")} << QStringList() << false << true;
    QTest::newRow("all of them") << QStringList{QStringLiteral("--large-print"),
                                                QStringLiteral("--lowercase"),
                                                QStringLiteral("--instructions"),
                                                QStringLiteral("--name-line")}
                                 << name + instructions << true << true;
}

void TestCommandLine::wordsToFindOnThePuzzleNotTheKey_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("said"); // what the puzzle's page lists, word by word
    QTest::newRow("hints") << QStringList{QStringLiteral("--words=hints")}
                           << QStringList{QStringLiteral("A"), QStringLiteral("_"),
                                          QStringLiteral("M")};
    QTest::newRow("hidden") << QStringList{QStringLiteral("--words"), QStringLiteral("hidden")}
                            << QStringList{QStringLiteral("Find"), QStringLiteral("12"),
                                           QStringLiteral("words.")};
    QTest::newRow("hidden, with the instructions line")
        << QStringList{QStringLiteral("--words=hidden"), QStringLiteral("--instructions"),
                       QStringLiteral("--directions=across-down")}
        << QStringList{QStringLiteral("Find 12 words: they go across and down."),
                       QStringLiteral("Find 12 words.")};
}

// The puzzle shows the words as chosen; its key, after it, lists every word whole.
void TestCommandLine::wordsToFindOnThePuzzleNotTheKey() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, said);
    WriteBytes(Path("Fruits.qvl"), PuzzleFileOf(u"Fruits", Fruits));
    const Finished finished =
        RunProgram(options + QStringList{QStringLiteral("--answers"), QStringLiteral("--pdf"),
                                         Path("Fruits.pdf"), Path("Fruits.qvl")});
    QCOMPARE(finished.Err, QString());
    QCOMPARE(finished.Status, 0);
    const QList<PrintedSheet> sheets =
        ReadSheets(Path("Fruits.pdf"), QStringLiteral("Fruits"), Fruits);
    QCOMPARE(sheets.size(), 2);
    const QString puzzle = sheets[0].Words.join(u' ');
    for (const QString& phrase : said)
        QVERIFY2(puzzle.contains(phrase), qPrintable(puzzle));
    for (const QString& word : Fruits) {
        QVERIFY2(!sheets[0].Words.contains(word), qPrintable(word));
        QVERIFY2(sheets[1].Words.contains(word), qPrintable(word));
    }
    QVERIFY(!sheets[1].Words.join(u' ').contains(QStringLiteral("Find 12 words")));
}

void TestCommandLine::pageOptionsReachThePage() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, said);
    QFETCH(bool, small);
    QFETCH(bool, wide);
    WriteBytes(Path("Fruits.qvl"), PuzzleFileOf(u"Fruits", Fruits));

    const Finished finished = RunProgram(
        options + QStringList{QStringLiteral("--pdf"), Path("Fruits.pdf"), Path("Fruits.qvl")});
    QCOMPARE(finished.Err, QString());
    QCOMPARE(finished.Status, 0);
    QStringList words;
    for (const QString& word : Fruits)
        words << word;
    const QList<PrintedSheet> sheets =
        ReadSheets(Path("Fruits.pdf"), QStringLiteral("Fruits"), words);
    QCOMPARE(sheets.size(), 1);
    const PrintedSheet& sheet = sheets[0];
    const QString text = sheet.Words.join(u' ');
    for (const QString& line :
         {QStringLiteral("Name:"), QStringLiteral("Date:"), QStringLiteral("Find the words")})
        QCOMPARE(text.contains(line), std::ranges::any_of(said, [&](const QString& phrase) {
                     return phrase.startsWith(line);
                 }));
    for (const QString& phrase : said)
        QVERIFY2(text.contains(phrase), qPrintable(text));
    for (const QString& word : words)
        QVERIFY2(sheet.Words.contains(word), qPrintable(word));
    for (const QString& row : sheet.GridRows)
        QCOMPARE(row, small ? row.toLower() : row.toUpper());
    QStringList hidden;
    for (const QString& word : words)
        hidden << (small ? word.toLower() : word);
    VerifyPuzzle(sheet, hidden);
    // The frame stands 0.35 inch in from both sides of the printable area, which is 10 points
    // in from the paper's edges; under large print's list the page's height holds the grid to
    // four fifths of it.
    const double frame = ReadPdf(Path("Fruits.pdf")).Size.width() - 20 - 2 * 25.2;
    QVERIFY2(
        (sheet.GridBox.width() >= 0.75 * frame) == wide,
        qPrintable(QStringLiteral("grid %1 of frame %2").arg(sheet.GridBox.width()).arg(frame)));
}

void TestCommandLine::alphabetKeepsTheLanguagesLetters_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("language"); // LANGUAGE, the interface's
    QTest::addColumn<QString>("name");     // the words' file
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("listed"); // as the page lists them
    QTest::addColumn<QStringList>("hidden"); // as the grid holds them
    QTest::addColumn<QStringList>("notes");  // the lines on the standard error, without the name

    const QByteArray french =
        QStringLiteral("\u00C9l\u00E9phant\nCr\u00E8me\nNo\u00EBl\n").toUtf8();
    const QStringList frenchCapitals = {u"\u00C9L\u00C9PHANT"_qs, u"CR\u00C8ME"_qs,
                                        u"NO\u00CBL"_qs};
    // Listed as the window sorts them, in French.
    const QStringList frenchListed = {u"CR\u00C8ME"_qs, u"\u00C9L\u00C9PHANT"_qs, u"NO\u00CBL"_qs};
    const QStringList fr = {QStringLiteral("--alphabet"), QStringLiteral("fr")};
    QTest::newRow("a French text list keeps its \u00C9")
        << fr << "en"
        << "Mots.txt" << french << frenchListed << frenchCapitals << QStringList();
    // What editors save as "Unicode": UTF-16 after a byte-order mark, either way round.
    for (const auto& [row, encoding] :
         {std::pair{"a French list in UTF-16 LE", QStringConverter::Utf16LE},
          std::pair{"a French list in UTF-16 BE", QStringConverter::Utf16BE}})
        QTest::newRow(row) << fr << "en"
                           << "Mots.txt"
                           << QByteArray(QStringEncoder(encoding, QStringEncoder::Flag::WriteBom)
                                             .encode(QString::fromUtf8(french)))
                           << frenchListed << frenchCapitals << QStringList();
    QTest::newRow("in capitals, FR")
        << QStringList{QStringLiteral("--alphabet=FR")} << "en"
        << "Mots.txt" << french << frenchListed << frenchCapitals << QStringList();
    QTest::newRow("French with small letters")
        << fr + QStringList{QStringLiteral("--lowercase")} << "en"
        << "Mots.txt" << french
        << QStringList{u"Cr\u00E8me"_qs, u"\u00C9l\u00E9phant"_qs, u"No\u00EBl"_qs}
        << QStringList{u"\u00E9l\u00E9phant"_qs, u"cr\u00E8me"_qs, u"no\u00EBl"_qs}
        << QStringList();
    // English letters draw the grid's others from A to Z, but a list keeps every letter a
    // puzzle file can hold; the English page lists the words as they were written.
    QTest::newRow("English letters, the default in English")
        << QStringList() << "en"
        << "Mots.txt" << french
        << QStringList{u"Cr\u00E8me"_qs, u"\u00C9l\u00E9phant"_qs, u"No\u00EBl"_qs}
        << frenchCapitals << QStringList();
    // Without the option the letters are the interface language's, as in the window.
    QTest::newRow("French letters, the default in French")
        << QStringList() << "fr"
        << "Mots.txt" << french << frenchListed << frenchCapitals << QStringList();
    const QByteArray german = QStringLiteral("Stra\u00DFe\nB\u00E4r\n").toUtf8();
    QTest::newRow("German: \u00DF is SS in capitals")
        << QStringList{QStringLiteral("--alphabet=de")} << "en"
        << "Wörter.txt" << german << QStringList{u"B\u00C4R"_qs, "STRASSE"}
        << QStringList{"STRASSE", u"B\u00C4R"_qs} << QStringList();
    QTest::newRow("German letters, the default in German")
        << QStringList() << "de"
        << "Wörter.txt" << german << QStringList{u"B\u00C4R"_qs, "STRASSE"}
        << QStringList{"STRASSE", u"B\u00C4R"_qs} << QStringList();
    QTest::newRow("German with small letters: \u00DF stays")
        << QStringList{QStringLiteral("--alphabet=de"), QStringLiteral("--lowercase")} << "en"
        << "Wörter.txt" << german << QStringList{u"B\u00E4r"_qs, u"Stra\u00DFe"_qs}
        << QStringList{u"stra\u00DFe"_qs, u"b\u00E4r"_qs} << QStringList();
    // Hidden without accents, listed as written.
    QTest::newRow("German without accents")
        << QStringList{QStringLiteral("--alphabet=de"), QStringLiteral("--no-accents")} << "en"
        << "Wörter.txt" << german << QStringList{u"B\u00C4R"_qs, "STRASSE"}
        << QStringList{"STRASSE", "BAER"} << QStringList();
    QTest::newRow("Spanish without accents keeps \u00D1")
        << QStringList{QStringLiteral("--alphabet=es"), QStringLiteral("--no-accents")} << "en"
        << "Palabras.txt" << QStringLiteral("\u00D1and\u00FA\n\u00C1rbol\n").toUtf8()
        << QStringList{u"\u00C1RBOL"_qs, u"\u00D1AND\u00DA"_qs}
        << QStringList{"ARBOL", u"\u00D1ANDU"_qs} << QStringList();
    // A word of 20 letters with a ß: 21 characters in capitals, over a word's 20 cells.
    const QString long20 = u"Stra\u00DFenbahnschaffner"_qs;
    QTest::newRow("German: a \u00DF that makes a word too long")
        << QStringList{QStringLiteral("--alphabet=de")} << "en"
        << "Lang.txt" << (long20 + u"\nKatze\n"_qs).toUtf8() << QStringList{"KATZE"}
        << QStringList{"KATZE"}
        << QStringList{u"\""_qs + long20 +
                       u"\" left out: 21 letters in capitals, as \u00DF becomes SS"_qs};
    // With small letters ß stays one letter, in the check that the words fit as in the grid.
    const QString tram = u"Stra\u00DFenbahnhaltestel"_qs;
    QTest::newRow("German with small letters: a puzzle file's 20 letters with a \u00DF fit")
        << QStringList{QStringLiteral("--alphabet=de"), QStringLiteral("--lowercase")} << "en"
        << "Tiere.qvl" << PuzzleFileOf(u"Tiere", {tram, "Katze"}) << QStringList{tram, "Katze"}
        << QStringList{tram.toLower(), "katze"} << QStringList();
    // A puzzle file is taken as it stands: its letters beyond the alphabet join the grid.
    QTest::newRow("a puzzle file's letters beyond the alphabet")
        << fr << "en"
        << "Nord.qvl" << PuzzleFileOf(u"Nord", {u"\u00C6r\u00F8"_qs, u"Fjord"_qs, u"Caf\u00E9"_qs})
        << QStringList{u"\u00C6R\u00D8"_qs, "FJORD", u"CAF\u00C9"_qs}
        << QStringList{u"\u00C6R\u00D8"_qs, "FJORD", u"CAF\u00C9"_qs} << QStringList();
}

void TestCommandLine::alphabetKeepsTheLanguagesLetters() {
    QFETCH(QStringList, options);
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, notes);
    const QString words = folder->filePath(name);
    WriteBytes(words, file);

    const Finished finished =
        RunProgram(options + QStringList{QStringLiteral("--copies=3"), QStringLiteral("--pdf"),
                                         Path("Words.pdf"), words},
                   {QStringLiteral("LANGUAGE=") + language});
    QString said;
    for (const QString& note : notes)
        said += QStringLiteral("quorvalith: ") + words + QStringLiteral(": ") + note + '\n';
    QCOMPARE(finished.Err, said);
    QCOMPARE(finished.Status, 0);
    const QString title = name == "Nord.qvl" ? QStringLiteral("Nord") : name.section('.', 0, 0);
    const QList<PrintedSheet> sheets = ReadSheets(Path("Words.pdf"), title, listed);
    QCOMPARE(sheets.size(), 3);
    for (const PrintedSheet& sheet : sheets) {
        // After the title and its label, "Puzzle 1 of 3 · CODE".
        QCOMPARE(sheet.Words.mid(7, listed.size()), listed);
        VerifyPuzzle(sheet, hidden);
    }
}

void TestCommandLine::copiesAreNumberedOnPageAndKey() {
    WriteBytes(Path("Fruits.qvl"), PuzzleFileOf(u"Fruits", Fruits));
    const auto pagesOf = [this](const char* copies) {
        const Finished finished = RunProgram(
            {QStringLiteral("--copies"), QString::fromLatin1(copies), QStringLiteral("--answers"),
             QStringLiteral("--pdf"), Path("Fruits.pdf"), Path("Fruits.qvl")});
        QStringList texts;
        if (finished.Status == 0)
            for (const PrintedSheet& sheet :
                 ReadSheets(Path("Fruits.pdf"), QStringLiteral("Fruits"), Fruits))
                texts << sheet.Words.join(u' ');
        return texts;
    };

    // Each puzzle says which of how many it is, and its key the same.
    const QStringList texts = pagesOf("3");
    QCOMPARE(texts.size(), 6);
    for (int page = 0; page < 6; ++page) {
        const bool key = page >= 3;
        const QString label =
            (key ? QStringLiteral("Answer Key %1 of 3") : QStringLiteral("Puzzle %1 of 3"))
                .arg(page % 3 + 1);
        QVERIFY2(texts[page].contains(label), qPrintable(texts[page]));
        QCOMPARE(texts[page].count(QStringLiteral(" of ")), 1);
        QCOMPARE(texts[page].contains(QStringLiteral("Answer Key")), key);
    }
    // A puzzle alone is not numbered.
    const QStringList alone = pagesOf("1");
    QCOMPARE(alone.size(), 2);
    for (const QString& text : alone)
        QVERIFY2(!text.contains(QStringLiteral(" of ")), qPrintable(text));
}

namespace {
// The characters a grid's code is made of: none that looks like another.
const QString CodeCharacters = QStringLiteral("34679ACDEFGHJKMNPRTWXY");

// The code after the label under a page's title ("Puzzle 2 of 3 · K7HFM"), or nothing.
QString CodeOf(const QString& text) {
    const qsizetype dot = text.indexOf(u'\u00B7');
    return dot < 0 ? QString() : text.mid(dot + 1).trimmed().section(u' ', 0, 0);
}

// The code of the grid the sheet prints.
QString CodeOfGrid(const PrintedSheet& sheet) {
    PuzzleCells cells{};
    const int side = static_cast<int>(sheet.GridRows.size());
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            cells[row + 1][column + 1] = sheet.GridRows[row][column].unicode();
    return GridCode({side, cells});
}

// The text between an SVG's tags that holds the label, its code after it.
QString SvgLabel(const QByteArray& svg) {
    const qsizetype dot = svg.indexOf("\u00B7");
    const qsizetype start = svg.lastIndexOf('>', dot) + 1;
    return dot < 0 ? QString() : QString::fromUtf8(svg.mid(start, svg.indexOf('<', dot) - start));
}
} // namespace

void TestCommandLine::keysCarryTheirPuzzlesCode() {
    WriteBytes(Path("Fruits.qvl"), PuzzleFileOf(u"Fruits", Fruits));
    const auto run = [this](const QStringList& options) {
        const Finished finished = RunProgram(options + QStringList{Path("Fruits.qvl")});
        QCOMPARE(finished.Err, QString());
        QCOMPARE(finished.Status, 0);
    };

    // Each key ends its label in its puzzle's code, which its grid gives; the copies' differ.
    run({QStringLiteral("--copies=3"), QStringLiteral("--answers"), QStringLiteral("--pdf"),
         Path("Fruits.pdf")});
    const QList<PrintedSheet> sheets =
        ReadSheets(Path("Fruits.pdf"), QStringLiteral("Fruits"), Fruits);
    QCOMPARE(sheets.size(), 6);
    QSet<QString> codes;
    for (int page = 0; page < 6; ++page) {
        const QString code = CodeOf(sheets[page].Words.join(u' '));
        QCOMPARE(code.size(), 5);
        for (const QChar character : code)
            QVERIFY2(CodeCharacters.contains(character), qPrintable(code));
        QCOMPARE(code, CodeOfGrid(sheets[page]));
        QCOMPARE(code, CodeOf(sheets[page % 3].Words.join(u' ')));
        codes.insert(code);
    }
    QCOMPARE(codes.size(), 3);

    // A puzzle and its key alone carry it too; a puzzle alone carries none.
    run({QStringLiteral("--answers"), QStringLiteral("--pdf"), Path("Fruits.pdf")});
    const QList<PrintedSheet> pair =
        ReadSheets(Path("Fruits.pdf"), QStringLiteral("Fruits"), Fruits);
    QCOMPARE(pair.size(), 2);
    QVERIFY2(pair[0].Words.join(u' ').startsWith(QStringLiteral("Fruits Puzzle \u00B7 ") +
                                                 CodeOfGrid(pair[0])),
             qPrintable(pair[0].Words.join(u' ')));
    QCOMPARE(CodeOf(pair[1].Words.join(u' ')), CodeOfGrid(pair[0]));
    run({QStringLiteral("--pdf"), Path("Fruits.pdf")});
    const QList<PrintedSheet> alone =
        ReadSheets(Path("Fruits.pdf"), QStringLiteral("Fruits"), Fruits);
    QCOMPARE(alone.size(), 1);
    QCOMPARE(alone[0].Words.mid(0, 2), (QStringList{QStringLiteral("Fruits"), Fruits[0]}));

    // As pictures: each key's file has its puzzle's code, and no other file has it.
    run({QStringLiteral("--copies=2"), QStringLiteral("--answers"), QStringLiteral("--svg"),
         Path("Fruits.svg")});
    const QString first = SvgLabel(ReadBytes(Path("Fruits-1.svg")));
    const QString second = SvgLabel(ReadBytes(Path("Fruits-2.svg")));
    QVERIFY2(first.startsWith(QStringLiteral("Puzzle 1 of 2 \u00B7 ")), qPrintable(first));
    QCOMPARE(SvgLabel(ReadBytes(Path("Fruits-1-key.svg"))),
             QStringLiteral("Answer Key 1 of 2 \u00B7 ") + CodeOf(first));
    QCOMPARE(SvgLabel(ReadBytes(Path("Fruits-2-key.svg"))),
             QStringLiteral("Answer Key 2 of 2 \u00B7 ") + CodeOf(second));
    QVERIFY(CodeOf(first) != CodeOf(second));
}

void TestCommandLine::picturesAreNamedEachBeforeItsKey() {
    WriteBytes(Path("Fruits.qvl"), PuzzleFileOf(u"Fruits", Fruits));
    const int copies = 40;
    QStringList names;
    for (int copy = 1; copy <= copies; ++copy)
        for (const char* end : {".svg", "-key.svg"})
            names << QStringLiteral("Fruits-%1").arg(copy) + QLatin1String(end);
    // Old pictures of every name, each replaced by the run.
    for (const QString& name : names)
        WriteBytes(folder->filePath(name), QByteArrayLiteral("<svg>old</svg>"));
    const Finished finished = RunProgram({QStringLiteral("--copies"), QString::number(copies),
                                          QStringLiteral("--answers"), QStringLiteral("--svg"),
                                          Path("Fruits.svg"), Path("Fruits.qvl")});
    QCOMPARE(finished.Err, QString());
    QCOMPARE(finished.Status, 0);

    // A file changes last when it takes its name: the names went in this order, each key
    // right after its puzzle, so a run stopped among them leaves no key of another puzzle
    // behind but the one whose code shows it. The clock's ticks are coarser than a naming,
    // but the run spans many of them.
    const auto named = [this](const QString& name) {
        struct statx status {};
        if (statx(AT_FDCWD, QFile::encodeName(folder->filePath(name)).constData(), 0, STATX_CTIME,
                  &status) != 0)
            return std::pair<qint64, qint64>(-1, -1);
        return std::pair<qint64, qint64>(status.stx_ctime.tv_sec, status.stx_ctime.tv_nsec);
    };
    for (qsizetype i = 1; i < names.size(); ++i)
        QVERIFY2(named(names[i - 1]) <= named(names[i]), qPrintable(names[i]));
    if (named(names.front()) == named(names.back()))
        QSKIP("the whole run took less than a tick of the files' clock: the order is unseen");
    for (const QString& name : names)
        QVERIFY2(ReadBytes(folder->filePath(name)).contains(">Fruits<"), qPrintable(name));
}

void TestCommandLine::noTwoCopiesShareACode() {
    WriteBytes(Path("Fruits.qvl"), PuzzleFileOf(u"Fruits", Fruits));
    // The draws of two puzzles, recorded.
    class RecordedRandomSource final : public RandomSource {
    public:
        void Reseed() override { source_.Reseed(); }
        double Draw() override { return Draws.emplace_back(source_.Draw()); }
        std::vector<double> Draws;

    private:
        ClockRandomSource source_{[] { return std::uint64_t{12345}; }};
    };
    RecordedRandomSource recorded;
    const Worksheets two = MakeWorksheets(Path("Fruits.qvl"), 2, {}, recorded);
    QCOMPARE(two.Failure, QString());
    const QString firstCode = GridCode(two.Puzzles[0].Grid());
    const QString secondCode = GridCode(two.Puzzles[1].Grid());
    QVERIFY(firstCode != secondCode);
    // The draws of one puzzle run from the start to the first of the second's, as the second
    // gives them; the source that gives the first puzzle's draws twice, then the second's.
    RecordedRandomSource again;
    QCOMPARE(MakeWorksheets(Path("Fruits.qvl"), 1, {}, again).Puzzles.size(), std::size_t{1});
    const auto firstEnd = recorded.Draws.begin() + static_cast<std::ptrdiff_t>(again.Draws.size());
    std::vector<double> script(recorded.Draws.begin(), firstEnd);
    script.insert(script.end(), recorded.Draws.begin(), recorded.Draws.end());

    // The second copy comes out as the first: it is made again, from the draws that follow.
    ScriptedRandomSource repeating(script);
    const Worksheets made = MakeWorksheets(Path("Fruits.qvl"), 2, {}, repeating);
    QCOMPARE(made.Failure, QString());
    QCOMPARE(made.Puzzles.size(), std::size_t{2});
    QCOMPARE(GridCode(made.Puzzles[0].Grid()), firstCode);
    QCOMPARE(GridCode(made.Puzzles[1].Grid()), secondCode);

    // Draws that give one puzzle over and over end the run with a message, not a hang.
    ScriptedRandomSource stuck(std::vector<double>(recorded.Draws.begin(), firstEnd));
    const Worksheets same = MakeWorksheets(Path("Fruits.qvl"), 3, {}, stuck);
    QCOMPARE(same.Failure,
             QStringLiteral("copy 2 could not be made different from the copies before it"));
}

void TestCommandLine::pdfNeedsNoDisplayWhateverThePlatform() {
    WriteBytes(Path("Animals.qvl"), FixtureBytes("animals.qvl"));
    // As over a terminal without a display, with a desktop's platform left in the environment.
    const Finished finished =
        RunProgram({QStringLiteral("--pdf"), Path("Animals.pdf"), Path("Animals.qvl")},
                   {QStringLiteral("QT_QPA_PLATFORM=xcb")});
    QCOMPARE(finished.Err, QString());
    QCOMPARE(finished.Status, 0);
    QCOMPARE(ReadPdf(Path("Animals.pdf")).Pages, 1);
}

void TestCommandLine::windowWithoutDisplayIsOneLine_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::newRow("X named") << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")};
    QTest::newRow("Qt's default") << QStringList();
    QTest::newRow("an X session") << QStringList{QStringLiteral("XDG_SESSION_TYPE=x11")};
}

void TestCommandLine::windowWithoutDisplayIsOneLine() {
    QFETCH(QStringList, variables);
    WriteBytes(Path("Animals.qvl"), FixtureBytes("animals.qvl"));
    for (const QStringList& arguments : {QStringList(), QStringList{Path("Animals.qvl")}}) {
        const Finished finished = RunProgram(arguments, variables);
        QCOMPARE(finished.Err, QStringLiteral("quorvalith: no display to open the window on "
                                              "(DISPLAY is not set); use --pdf, --png or --svg "
                                              "to print without one.\n"));
        QCOMPARE(finished.Status, 1);
    }
}

void TestCommandLine::manyNotesAreSummedUp() {
    // Fifteen entries left out, as many as a long list of numbers brings: ten are named, as the
    // window's message names them.
    QByteArray text = "OWL\nEMU\n";
    QString said;
    for (int n = 1; n <= 15; ++n) {
        text += QByteArray::number(n) + '\n';
        if (n <= 10)
            said += QStringLiteral("quorvalith: %1: \"%2\" left out: no letters\n")
                        .arg(Path("Birds.txt"))
                        .arg(n);
    }
    said += QStringLiteral("quorvalith: ") + Path("Birds.txt") + QStringLiteral(": and 5 more.\n");
    WriteBytes(Path("Birds.txt"), text);
    const Finished finished =
        RunProgram({QStringLiteral("--svg"), Path("Birds.svg"), Path("Birds.txt")});
    QCOMPARE(finished.Err, said);
    QCOMPARE(finished.Status, 0);
}

void TestCommandLine::missingFontsAreNamed() {
    WriteBytes(Path("Animals.qvl"), FixtureBytes("animals.qvl"));
    // The system's font setup with no font in it.
    WriteBytes(Path("fonts.conf"), "<?xml version=\"1.0\"?><fontconfig><cachedir>" +
                                       QFile::encodeName(Path("cache")) +
                                       "</cachedir></fontconfig>");
    const Finished finished =
        RunProgram({QStringLiteral("--pdf"), Path("Animals.pdf"), Path("Animals.qvl")},
                   {QStringLiteral("FONTCONFIG_FILE=") + Path("fonts.conf")});
    QCOMPARE(finished.Status, 1);
    QCOMPARE(finished.Err, QStringLiteral("quorvalith: ") + Path("Animals.pdf") +
                               QStringLiteral(": no font with the puzzle's letters is installed "
                                              "(install the package fonts-liberation2)\n"));
    QVERIFY(!QFileInfo::exists(Path("Animals.pdf")));
}

void TestCommandLine::killedRunLeavesNoPartOfAPdf() {
    WriteBytes(Path("Fruits.qvl"), PuzzleFileOf(u"Fruits", Fruits));
    const QByteArray old = QByteArrayLiteral("%PDF-1.4 the old pages");
    WriteBytes(Path("Fruits.pdf"), old);
    const QStringList arguments = {QStringLiteral("--pdf"),     Path("Fruits.pdf"),
                                   QStringLiteral("--copies"),  QStringLiteral("100"),
                                   QStringLiteral("--answers"), Path("Fruits.qvl")};
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(RunProgram(arguments).Status, 0);
    const qint64 run = clock.nsecsElapsed() / 1000;
    WriteBytes(Path("Fruits.pdf"), old);

    // Killed at moments spread over a whole run, the PDF is the old one or a whole new one.
    // Beside it there may be a whole new one under its hidden name, where the kill came between
    // naming it and renaming it over the old one: the next run takes that away.
    const auto whole = [](const QByteArray& bytes) {
        return bytes.startsWith("%PDF-") && bytes.endsWith("%%EOF\n");
    };
    for (int trial = 0; trial < 20; ++trial) {
        QProcess program;
        StartProgram(program, arguments);
        QVERIFY(program.waitForStarted());
        QThread::usleep(static_cast<unsigned long>(run * trial / 18));
        program.kill();
        program.waitForFinished();
        const QMap<QString, QByteArray> files = FolderContents(folder->path());
        for (auto file = files.begin(); file != files.end(); ++file) {
            const QString name = QFileInfo(file.key()).fileName();
            if (name == QLatin1String("Fruits.qvl"))
                continue;
            QVERIFY2(name == QLatin1String("Fruits.pdf") ||
                         name.startsWith(QLatin1String(".quorvalith-")),
                     qPrintable(name));
            QVERIFY2(whole(file.value()) ||
                         (name == QLatin1String("Fruits.pdf") && file.value() == old),
                     qPrintable(name));
        }
    }
    QCOMPARE(RunProgram(arguments).Status, 0);
    QVERIFY(whole(ReadBytes(Path("Fruits.pdf"))));
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{QStringLiteral("Fruits.pdf"), QStringLiteral("Fruits.qvl")}));
}

void TestCommandLine::onlyAFatalMessageOfQtIsHeard() {
    int error[2];
    QCOMPARE(pipe(error), 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // The end as a program meets it, without the test's own report of a crash.
        std::signal(SIGABRT, SIG_DFL);
        dup2(error[1], STDERR_FILENO);
        HearOnlyFatalMessages();
        qWarning("QStandardPaths: XDG_RUNTIME_DIR not set");
        qFatal("Could not load the Qt platform plugin \"offscreen\"");
    }
    close(error[1]);
    QFile said;
    QVERIFY(said.open(error[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QByteArray text = said.readAll();
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(text, QByteArray("quorvalith: Could not load the Qt platform plugin \"offscreen\"\n"));
}

void TestCommandLine::namedFileOpensAsOpenDoes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Input>("input"); // Written or Folder
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("said"); // the message shown; empty: none
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("adopted"); // it becomes the document's file

    QTest::newRow("puzzle file") << "Animals.qvl" << Input::Written << FixtureBytes("animals.qvl")
                                 << QString()
                                 << QStringList{QStringLiteral("CAT"), QStringLiteral("DOG")}
                                 << true;
    QTest::newRow("old format") << "Animals.qvl" << Input::Written
                                << QByteArrayLiteral(
                                       "\"Quorvalith2.1\"\r\n\"Animals\"\r\n\"CAT\"\r\n")
                                << QStringLiteral("This is a Quorvalith 2.1 file.")
                                << QStringList{QStringLiteral("CAT")} << true;
    QTest::newRow("rejected file")
        << "Animals.qvl" << Input::Written << QByteArrayLiteral("\"Not a puzzle\"\r\n\"CAT\"\r\n")
        << QStringLiteral("Not a valid Quorvalith 2.2 File") << QStringList() << false;
    QTest::newRow("unreadable file")
        << "Animals.qvl" << Input::Folder << QByteArray() << QStringLiteral("could not be read")
        << QStringList() << false;
    // A new puzzle of its words, which is saved where the user says.
    QTest::newRow("text list") << "Farm Animals.txt" << Input::Written
                               << QByteArrayLiteral("COW\nPIG\n") << QString()
                               << QStringList{QStringLiteral("COW"), QStringLiteral("PIG")}
                               << false;
}

void TestCommandLine::namedFileOpensAsOpenDoes() {
    QFETCH(QString, name);
    QFETCH(Input, input);
    QFETCH(QByteArray, file);
    QFETCH(QString, said);
    QFETCH(QStringList, words);
    QFETCH(bool, adopted);
    const QString path = folder->filePath(name);
    if (input == Input::Folder)
        QVERIFY(QDir().mkdir(path));
    else
        WriteBytes(path, file);

    window->OpenFromCommandLine(path);
    const auto listed = [](const frmMain& main) {
        QStringList items;
        const auto* list = FindControl<WordListBox>(&main, "lstWordlist");
        for (int i = 0; i < list->ListCount(); ++i)
            items << list->List(i);
        return items;
    };
    QCOMPARE(listed(*window), words);
    QCOMPARE(platform.Messages.size(), said.isEmpty() ? 0 : 1);
    if (!said.isEmpty())
        QVERIFY2(platform.Messages[0].Prompt.contains(said),
                 qPrintable(platform.Messages[0].Prompt));
    QCOMPARE(window->Document.CurrentFileName, adopted ? path : QString());
    QCOMPARE(Control<QAction>("mnuSave")->isEnabled(), adopted);
    QVERIFY(platform.FileDialogs.isEmpty());

    // The same file through Open and its dialog.
    MainWindowFixture opened;
    opened.OpenWindow();
    opened.platform.FileAnswers.enqueue(path);
    opened.Control<QAction>("mnuOpen")->trigger();
    QCOMPARE(window->windowTitle(), opened.window->windowTitle());
    QCOMPARE(window->Document.PuzzleSaved, opened.window->Document.PuzzleSaved);
    QCOMPARE(listed(*window), listed(*opened.window));
    QCOMPARE(platform.Prompts(), opened.platform.Prompts());
    QCOMPARE(window->Document.CurrentFileName, opened.window->Document.CurrentFileName);
    QCOMPARE(window->dlgFileName.FileName, opened.window->dlgFileName.FileName);
    QCOMPARE(Control<QAction>("mnuSave")->isEnabled(),
             opened.Control<QAction>("mnuSave")->isEnabled());
}

void TestCommandLine::missingNamedFileIsReported() {
    const QString caption = window->windowTitle();
    window->OpenFromCommandLine(Path("Animals.qvl"));
    QCOMPARE(platform.Messages.size(), 1);
    QVERIFY2(platform.Messages[0].Prompt.contains(Path("Animals.qvl")) &&
                 platform.Messages[0].Prompt.contains(QStringLiteral("no such file")),
             qPrintable(platform.Messages[0].Prompt));
    // The new puzzle stays, and no file was made.
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(FindControl<WordListBox>(window.get(), "lstWordlist")->ListCount(), 0);
    QCOMPARE(window->Document.CurrentFileName, QString());
    QVERIFY(!Control<QAction>("mnuSave")->isEnabled());
    QVERIFY(!QFile::exists(Path("Animals.qvl")));
}

void TestCommandLine::namedFileIsSavedBackToIt() {
    WriteBytes(Path("Animals.qvl"), FixtureBytes("animals.qvl"));
    window->OpenFromCommandLine(Path("Animals.qvl"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvalith-Animals"));
    QTest::keyClicks(Control<QLineEdit>("txtNewWords"), QStringLiteral("HEN"));
    QTest::keyClick(Control<QLineEdit>("txtNewWords"), Qt::Key_Return);

    Control<QAction>("mnuSave")->trigger();
    QVERIFY(platform.FileDialogs.isEmpty());
    QFile saved(Path("Animals.qvl"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(),
             PuzzleFileOf(u"Animals",
                          {QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("HEN")}));
}

QV_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
