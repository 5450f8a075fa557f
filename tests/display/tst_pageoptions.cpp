#include "DrawingTestData.h"
#include "PdfText.h"
#include "RecordingSurface.h"
#include "TestMain.h"
#include "display/PuzzleDrawing.h"
#include "display/ShownLetters.h"
#include "display/WordsToFind.h"
#include "platform/files/PrinterSurface.h"

#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using Kind = RecordedOperation::Kind;

Q_DECLARE_METATYPE(PuzzleOptions)
Q_DECLARE_METATYPE(CopyLabel)

namespace {
const QString NameLine = QStringLiteral("Name: ________  Date: ________");
const QString AllEight =
    QStringLiteral("Find the words: they go across, down and diagonally, forwards and backwards.");
const QString NoBackwards =
    QStringLiteral("Find the words: they go across, down and diagonally, always forwards.");
const QString AcrossDown = QStringLiteral("Find the words: they go across and down.");

// Words as a teacher types them, in mixed case.
const QStringList Fruits = {"Apple",  "apricot", "AVOCADO", "Banana",   "cherry", "Coconut",
                            "grapes", "Lemon",   "MANGO",   "Mulberry", "orange", "Papaya"};

// A label under the title as a page of the grid prints it, its grid's code after it.
QString Coded(const QString& label, const LetterGrid& grid) {
    return label + QStringLiteral(" \u00B7 ") + GridCode(grid.View());
}

PuzzleOptions Every() {
    return {{DirectionChoice::Forward}, {true, true, true, true}};
}
PuzzleOptions With(bool PuzzleOptions::*option) {
    PuzzleOptions options;
    options.*option = true;
    return options;
}
PuzzleOptions Instructions(DirectionChoice directions) {
    PuzzleOptions options = With(&PuzzleOptions::InstructionsLine);
    options.Directions = directions;
    return options;
}

// The longest words of capitals the list takes, 40 of them: the widest list there is, short of W.
QStringList FortyLongWords() {
    QStringList words;
    for (int i = 0; i < 40; ++i) {
        QString word;
        for (int k = 0; k < 20; ++k)
            word += QChar(static_cast<char16_t>(u'A' + (i + k) % 26));
        words << word;
    }
    return words;
}

// A page printed as the print command prints it, to a PDF on the paper.
struct PrintedPage {
    QString FileName;
    QRectF Printable; // in points on the sheet
    QSizeF Paper;
    double Width = 0;  // the printable area in twips
    double Height = 0; // the printable area in twips
};

PrintedPage PrintPage(const QTemporaryDir& dir, const QString& name, QPageSize::PageSizeId paper,
                      const QStringList& words, const LetterGrid& grid,
                      std::span<const WordSpan> answers, const PuzzleOptions& options,
                      CopyLabel copy = {}) {
    PrintedPage printed{dir.filePath(name), {}, {}};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(printed.FileName);
    if (!printer.setPageSize(QPageSize(paper)))
        qFatal("the paper was not taken");
    printed.Printable = printer.pageLayout().paintRectPoints();
    printed.Paper = printer.pageLayout().fullRectPoints().size();
    PrinterSurface page(printer);
    printed.Width = page.ScaleWidth();
    printed.Height = page.ScaleHeight();
    if (!PrintPuzzlePage(page, QStringLiteral("Orchard"), words, grid.View(), answers, options,
                         copy))
        qFatal("the page was not printed");
    return printed;
}

// The words of the PDF on one line with the word, left to right.
QList<PdfWord> LineOf(const PdfPage& page, const QString& first) {
    const auto start = std::find_if(page.Words.begin(), page.Words.end(),
                                    [&](const PdfWord& word) { return word.Text == first; });
    if (start == page.Words.end())
        return {};
    QList<PdfWord> line;
    for (const PdfWord& word : page.Words)
        if (qAbs(word.Box.center().y() - start->Box.center().y()) < 1)
            line << word;
    std::sort(line.begin(), line.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.Box.left() < b.Box.left(); });
    return line;
}

QString TextOf(const QList<PdfWord>& line) {
    QStringList words;
    for (const PdfWord& word : line)
        words << word.Text;
    return words.join(u' ');
}

QRectF BoxOf(const QList<PdfWord>& line) {
    QRectF box;
    for (const PdfWord& word : line)
        box |= word.Box;
    return box;
}

// The grid's letters on a page: the words of one letter, as no listed word is.
QList<PdfWord> GridLetters(const PdfPage& page) {
    QList<PdfWord> letters;
    for (const PdfWord& word : page.Words)
        if (word.Text.size() == 1 && word.Text.front().isLetter())
            letters << word;
    return letters;
}
} // namespace

// The puzzle options on the printed page: what each one changes, on the recording surface and on
// real paper; and that the page without them is the program's own.
class TestPageOptions : public QObject {
    Q_OBJECT

private slots:
    void linesUnderTheTitle_data();
    void linesUnderTheTitle();
    void hintsHaveALineForEachLetter_data();
    void hintsHaveALineForEachLetter();
    void wordsToFindOnThePage_data();
    void wordsToFindOnThePage();
    void gridOnThePage_data();
    void gridOnThePage();

    void largePrintKeyRingsEveryLetter_data();
    void largePrintKeyRingsEveryLetter();
    void printedLargePrint_data();
    void printedLargePrint();
    void printedNameLine();
    void printedCopyLabels();
    void everyOptionOnThePaper_data();
    void everyOptionOnThePaper();
};

void TestPageOptions::linesUnderTheTitle_data() {
    QTest::addColumn<PuzzleOptions>("options");
    QTest::addColumn<CopyLabel>("copy");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QStringList>("lines"); // under the title, top to bottom
    QTest::addColumn<int>("lowered");       // how far the frame, the list and the grid move down

    // The title's line is 520 high, to 1240; a line is as high as its font; lines after the
    // first are 72 apart, the name line 144, and the last keeps that gap above the frame. Every
    // label but none ends in the grid's code.
    const auto coded = [](const char* label) { return Coded(label, GridOfSide(12)); };
    QTest::newRow("the program's own page")
        << PuzzleOptions{} << CopyLabel{} << false << QStringList{} << 0;
    QTest::newRow("answer key") << PuzzleOptions{} << CopyLabel{} << true
                                << QStringList{coded("Answer Key")} << 0;
    QTest::newRow("small letters") << With(&PuzzleOptions::SmallLetters) << CopyLabel{} << true
                                   << QStringList{coded("Answer Key")} << 0;
    QTest::newRow("large print") << With(&PuzzleOptions::LargePrint) << CopyLabel{} << false
                                 << QStringList{} << 0;
    // 1240 + 144 + 240 + 144 = 1768.
    QTest::newRow("name line") << With(&PuzzleOptions::NameLine) << CopyLabel{} << false
                               << QStringList{NameLine} << 184;
    // 1240 + 72 + 220 + 72 = 1604.
    QTest::newRow("instructions, all eight directions")
        << Instructions(DirectionChoice::All) << CopyLabel{} << false << QStringList{AllEight}
        << 20;
    QTest::newRow("instructions, no backwards words")
        << Instructions(DirectionChoice::Forward) << CopyLabel{} << false
        << QStringList{NoBackwards} << 20;
    QTest::newRow("instructions, across and down only")
        << Instructions(DirectionChoice::AcrossDown) << CopyLabel{} << false
        << QStringList{AcrossDown} << 20;
    // The copy's label takes the answer key line's place: 1240 + 200 fits above 1584.
    QTest::newRow("puzzle 2 of 5")
        << PuzzleOptions{} << CopyLabel{2, 5} << false << QStringList{coded("Puzzle 2 of 5")} << 0;
    QTest::newRow("answer key 2 of 5") << PuzzleOptions{} << CopyLabel{2, 5} << true
                                       << QStringList{coded("Answer Key 2 of 5")} << 0;
    QTest::newRow("one copy labels nothing")
        << PuzzleOptions{} << CopyLabel{1, 1} << false << QStringList{} << 0;
    // Its key printed with it, so that the two can be matched.
    QTest::newRow("one copy with its key")
        << PuzzleOptions{} << CopyLabel{1, 1, true} << false << QStringList{coded("Puzzle")} << 0;
    // 1440 + 72 + 220 + 144 + 240 + 144 = 2260.
    QTest::newRow("every option, the last key of 30")
        << Every() << CopyLabel{30, 30} << true
        << QStringList{coded("Answer Key 30 of 30"), NoBackwards, NameLine} << 676;
}

void TestPageOptions::linesUnderTheTitle() {
    QFETCH(PuzzleOptions, options);
    QFETCH(CopyLabel, copy);
    QFETCH(bool, key);
    QFETCH(QStringList, lines);
    QFETCH(int, lowered);

    RecordingSurface printer;
    const LetterGrid grid = GridOfSide(12);
    const std::vector<WordSpan> spans = SpansInEveryDirection(12);
    const QString title = QStringLiteral("Fruit Bowl");
    QVERIFY(PrintPuzzlePage(printer, title, Fruits, grid.View(),
                            key ? std::span<const WordSpan>(spans) : std::span<const WordSpan>(),
                            options, copy));

    const auto prints = Prints(printer);
    // The title as typed, whatever the letters.
    QCOMPARE(prints[0].text, title);
    QCOMPARE(prints[0].from.y(), 720.0);
    double bottom = 720 + prints[0].font.size * 20;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const RecordedOperation& line = prints[static_cast<std::size_t>(1 + i)];
        QCOMPARE(line.text, lines[i]);
        // Centred, each below the one before, none bold; the label in the title's italic.
        QCOMPARE(line.from.x(), (printer.ScaleWidth() - 100.0 * line.text.size()) / 2);
        QVERIFY(line.from.y() >= bottom);
        bottom = line.from.y() + line.font.size * 20;
        QVERIFY(!line.font.bold);
        QCOMPARE(line.font.italic, i == 0 && (key || copy.Count > 1 || copy.KeyPrinted));
    }
    // The last line ends above the frame, which stands as far below as needed and no further.
    const auto frame = printer.OperationsOf(Kind::Line);
    QCOMPARE(frame.front().from, QPointF(504, 1584 + lowered));
    QVERIFY(bottom <= frame.front().from.y());

    // The list and the grid move down with the frame, in the chosen letter case.
    const bool small = options.SmallLetters;
    for (qsizetype i = 0; i < Fruits.size(); ++i) {
        const RecordedOperation& word = prints[static_cast<std::size_t>(1 + lines.size() + i)];
        QCOMPARE(word.text, Fruits[i]);
        QCOMPARE(word.from.y(), 1800.0 + lowered + (i % 10) * 330);
    }
    const std::vector<RecordedOperation> letters(prints.end() - 144, prints.end());
    QCOMPARE(prints.size(), static_cast<std::size_t>(1 + lines.size() + Fruits.size() + 144));
    for (int row = 1; row <= 12; ++row) {
        for (int column = 1; column <= 12; ++column) {
            const RecordedOperation& letter =
                letters[static_cast<std::size_t>((row - 1) * 12 + column - 1)];
            const QString capital = CellText(grid.Cells[row][column]);
            QCOMPARE(letter.text, small ? capital.toLower() : capital);
        }
    }
    QCOMPARE(letters.front().from.y(), 5718.0 + lowered);
    // The answer key's rings go round the letters where they now stand.
    if (key)
        QCOMPARE(printer.OperationsOf(Kind::Capsule).size(), spans.size());
}

void TestPageOptions::wordsToFindOnThePage_data() {
    QTest::addColumn<PuzzleOptions>("options");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QStringList>("lines"); // under the title
    QTest::addColumn<QStringList>("list");  // where the words stand

    const QStringList words = {"Fig", "ice cream", "Kiwi"};
    const auto shown = [](WordsShown wordsShown, bool instructions = false) {
        PuzzleOptions options;
        options.WordsToFind = wordsShown;
        options.InstructionsLine = instructions;
        return options;
    };
    const QString key = Coded("Answer Key", GridOfSide(12));
    QTest::newRow("listed") << shown(WordsShown::Listed) << false << QStringList() << words;
    // The first character as typed, each other a line, a space kept as a space between them.
    const QStringList hints = {"F _ _", "i _ _   _ _ _ _ _", "K _ _ _"};
    QTest::newRow("hints") << shown(WordsShown::Hints) << false << QStringList() << hints;
    QTest::newRow("hidden") << shown(WordsShown::Hidden) << false << QStringList()
                            << QStringList{"Find 3 words."};
    QTest::newRow("hidden, with the instructions line")
        << shown(WordsShown::Hidden, true) << false
        << QStringList{"Find 3 words: they go across, down and diagonally, forwards and backwards."}
        << QStringList{"Find 3 words."};
    // The key lists every word whole, and its instructions say nothing of their number.
    QTest::newRow("the key of hints")
        << shown(WordsShown::Hints) << true << QStringList{key} << words;
    QTest::newRow("the key of hidden words")
        << shown(WordsShown::Hidden, true) << true << QStringList{key, AllEight} << words;
}

void TestPageOptions::hintsHaveALineForEachLetter_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("hint");
    QTest::newRow("one letter") << "A"
                                << "A";
    QTest::newRow("a space") << "ice cream"
                             << "i _ _   _ _ _ _ _";
    // Neither takes a cell of the grid: a line for it would be a letter the pupil cannot find.
    QTest::newRow("an apostrophe") << "aujourd'hui"
                                   << "a _ _ _ _ _ _ ' _ _ _";
    QTest::newRow("a typographic apostrophe") << u"l\u2019\u00E9t\u00E9"_qs << u"l \u2019 _ _ _"_qs;
    QTest::newRow("a hyphen") << u"l\u00E0-bas"_qs << "l _ - _ _ _";
}

void TestPageOptions::hintsHaveALineForEachLetter() {
    QFETCH(QString, word);
    QFETCH(QString, hint);
    QCOMPARE(WordHint(word), hint);
}

void TestPageOptions::wordsToFindOnThePage() {
    QFETCH(PuzzleOptions, options);
    QFETCH(bool, key);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, list);
    const QStringList words = {"Fig", "ice cream", "Kiwi"};
    RecordingSurface printer;
    const LetterGrid grid = GridOfSide(12);
    const std::vector<WordSpan> spans = SpansInEveryDirection(12);
    QVERIFY(PrintPuzzlePage(printer, QStringLiteral("Orchard"), words, grid.View(),
                            key ? std::span<const WordSpan>(spans) : std::span<const WordSpan>(),
                            options));
    const auto prints = Prints(printer);
    QCOMPARE(prints.size(), static_cast<std::size_t>(1 + lines.size() + list.size() + 144));
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(prints[static_cast<std::size_t>(1 + i)].text, lines[i]);
    // The list stands where the words stand.
    const double top = prints[static_cast<std::size_t>(1 + lines.size())].from.y();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const RecordedOperation& entry = prints[static_cast<std::size_t>(1 + lines.size() + i)];
        QCOMPARE(entry.text, list[i]);
        QCOMPARE(entry.from, QPointF(720, top + i * 330));
    }
}

void TestPageOptions::gridOnThePage_data() {
    QTest::addColumn<PuzzleOptions>("options");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("height"); // of the printable area
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    // On the 11520-twip page the frame is 10512 across. A letter is 100 twips wide and a line as
    // high as its font size, so large print's letters are a step high.
    const PuzzleOptions large = With(&PuzzleOptions::LargePrint);
    QTest::newRow("large print, 10")
        << large << 10 << 20000.0 << 1051 << 505 << 5718 << 52.55 << true;
    QTest::newRow("large print, 30")
        << large << 30 << 20000.0 << 350 << 510 << 5718 << 17.5 << true;
    // 15440 - 5718 = 9722 below the frame: the grid is held to the page's height.
    QTest::newRow("large print, 10, held by the height")
        << large << 10 << 15440.0 << 972 << 900 << 5718 << 48.6 << true;
    PuzzleOptions largeNamed = large;
    largeNamed.NameLine = true;
    QTest::newRow("large print under a name line")
        << largeNamed << 10 << 15440.0 << 953 << 995 << 5902 << 47.65 << true;
    // A grid moved down steps closer when it would run off the page, its letters half a step.
    const PuzzleOptions named = With(&PuzzleOptions::NameLine);
    QTest::newRow("name line, room enough")
        << named << 20 << 15120.0 << 432 << 1440 << 5902 << 10.8 << false;
    QTest::newRow("name line, a short page")
        << named << 20 << 12000.0 << 304 << 2720 << 5902 << 7.6 << false;
    // The program's own page is the same on any paper.
    QTest::newRow("the program's own page, a short page")
        << PuzzleOptions{} << 20 << 12000.0 << 432 << 1440 << 5718 << 10.8 << false;
}

void TestPageOptions::gridOnThePage() {
    QFETCH(PuzzleOptions, options);
    QFETCH(int, size);
    QFETCH(double, height);
    QFETCH(int, step);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(double, points);
    QFETCH(bool, bold);

    RecordingSurface printer;
    printer.SetScaleHeight(height);
    const LetterGrid grid = GridOfSide(size);
    QVERIFY(PrintPuzzlePage(printer, QStringLiteral("Grid"), Fruits, grid.View(), {}, options));

    const auto prints = Prints(printer);
    const std::vector<RecordedOperation> letters(prints.end() - size * size, prints.end());
    for (int row = 1; row <= size; ++row) {
        for (int column = 1; column <= size; ++column) {
            const RecordedOperation& letter =
                letters[static_cast<std::size_t>((row - 1) * size + column - 1)];
            QCOMPARE(letter.from, QPointF(left + (column - 1) * step, top + (row - 1) * step));
            QCOMPARE(letter.font,
                     (RecordedFont{QStringLiteral("Courier New"), points, bold, false}));
        }
    }
    // Inside the frame's width, and above the page's foot where it was held.
    QVERIFY(size * step <= 11520 - 1008);
    if (options != PuzzleOptions{})
        QVERIFY(top + size * step <= height);
    // The title and the list keep their font.
    QCOMPARE(prints[0].font, (RecordedFont{QStringLiteral("Times New Roman"), 26, true, true}));
    const RecordedOperation& word = prints[prints.size() - letters.size() - 1];
    QCOMPARE(word.font, (RecordedFont{QStringLiteral("Times New Roman"), 11, false, false}));
}

void TestPageOptions::largePrintKeyRingsEveryLetter_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("height"); // of the printable area

    QTest::newRow("10 by 10") << 10 << 20000.0;
    QTest::newRow("30 by 30") << 30 << 20000.0;
    QTest::newRow("10 by 10, held by the height") << 10 << 15440.0;
}

void TestPageOptions::largePrintKeyRingsEveryLetter() {
    QFETCH(int, size);
    QFETCH(double, height);
    const LetterGrid grid = GridOfSide(size);
    const std::vector<WordSpan> spans = SpansInEveryDirection(size);
    const PuzzleOptions large = With(&PuzzleOptions::LargePrint);
    RecordingSurface puzzle;
    puzzle.SetScaleHeight(height);
    QVERIFY(PrintPuzzlePage(puzzle, QStringLiteral("Grid"), Fruits, grid.View(), {}, large));
    RecordingSurface key;
    key.SetScaleHeight(height);
    QVERIFY(PrintPuzzlePage(key, QStringLiteral("Grid"), Fruits, grid.View(), spans, large));

    // The key's letters stand where the puzzle's do, each no taller than the inside of the
    // rings round it (a line is as high as its font size on this surface).
    const auto puzzlePrints = Prints(puzzle);
    const auto keyPrints = Prints(key);
    const auto cells = static_cast<std::ptrdiff_t>(size * size);
    const std::vector<RecordedOperation> puzzleLetters(puzzlePrints.end() - cells,
                                                       puzzlePrints.end());
    const std::vector<RecordedOperation> keyLetters(keyPrints.end() - cells, keyPrints.end());
    const std::vector<RecordedOperation> rings = key.OperationsOf(Kind::Capsule);
    QCOMPARE(rings.size(), spans.size());
    const double inside = 2 * rings.front().radius - 2 * TwipsSurface::TwipsPerDrawWidth;
    for (std::size_t i = 0; i < keyLetters.size(); ++i) {
        QCOMPARE(keyLetters[i].from, puzzleLetters[i].from);
        QVERIFY(keyLetters[i].font.bold);
        QVERIFY2(keyLetters[i].font.size * 20 <= inside + 1e-9,
                 qPrintable(QStringLiteral("%1 twips high, %2 inside the ring")
                                .arg(keyLetters[i].font.size * 20)
                                .arg(inside)));
    }
    // Still large print: larger than the program's own page prints them.
    RecordingSurface own;
    QVERIFY(PrintPuzzlePage(own, QStringLiteral("Grid"), Fruits, grid.View(), spans));
    QVERIFY(keyLetters.front().font.size > Prints(own).back().font.size);
}

void TestPageOptions::printedLargePrint_data() {
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<int>("size");
    QTest::newRow("A4, 10 by 10") << QPageSize::A4 << 10;
    QTest::newRow("A4, 30 by 30") << QPageSize::A4 << 30;
    QTest::newRow("Letter, 10 by 10") << QPageSize::Letter << 10;
    QTest::newRow("Letter, 30 by 30") << QPageSize::Letter << 30;
}

void TestPageOptions::printedLargePrint() {
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(int, size);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const LetterGrid grid = GridOfSide(size);
    const QStringList words = {QStringLiteral("APPLE"), QStringLiteral("PEAR")};
    const PrintedPage printed = PrintPage(dir, QStringLiteral("large.pdf"), paper, words, grid, {},
                                          With(&PuzzleOptions::LargePrint));
    const PdfPage page = ReadPdf(printed.FileName);
    QCOMPARE(page.Pages, 1);

    // As wide as the frame, unless the height left below it is less: on A4 the frame's width
    // fits, on the shorter Letter the height holds the grid.
    QPrinter printer(QPrinter::HighResolution);
    const double lineHeight =
        RoundTwips(ReportedPoints(printer, QStringLiteral("Times New Roman"), 11) * 30);
    const double top = 11 * lineHeight + 2088;
    const double frame = printed.Width - 1008;
    const double room = printed.Height - top;
    QCOMPARE(frame < room, paper == QPageSize::A4);
    const int step = static_cast<int>(std::min(frame, room) / size);

    const QList<PdfWord> letters = GridLetters(page);
    QCOMPARE(letters.size(), size * size);
    double leftmost = letters.front().Box.left();
    double rightmost = letters.front().Box.left();
    for (const PdfWord& letter : letters) {
        leftmost = std::min(leftmost, letter.Box.left());
        rightmost = std::max(rightmost, letter.Box.left());
        // Each letter fills most of its cell's height, and stays on the printable area.
        QVERIFY2(letter.Box.height() > 0.75 * step / 20, qPrintable(letter.Text));
        QVERIFY(printed.Printable.contains(letter.Box));
    }
    // From the first column's left to the last's is all but one step of the grid's width;
    // centred, the grid's own left is within a step of the frame's.
    QVERIFY(qAbs((rightmost - leftmost) - (size - 1) * step / 20.0) < 1);
    const double gridLeft = printed.Printable.left() + (printed.Width - size * step) / 2 / 20;
    QVERIFY(qAbs(leftmost - gridLeft) < 1);
    if (paper == QPageSize::A4)
        QVERIFY(size * step > frame - size);
}

void TestPageOptions::printedNameLine() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const LetterGrid grid = GridOfSide(12);
    const PrintedPage printed = PrintPage(dir, QStringLiteral("name.pdf"), QPageSize::A4, Fruits,
                                          grid, {}, With(&PuzzleOptions::NameLine));
    const PdfPage page = ReadPdf(printed.FileName);

    // One line, centred between the title and the list.
    const QList<PdfWord> line = LineOf(page, QStringLiteral("Name:"));
    QCOMPARE(TextOf(line), QStringLiteral("Name: ________ Date: ________"));
    const QRectF box = BoxOf(line);
    QVERIFY(qAbs(box.center().x() - printed.Printable.center().x()) < 1);
    const QRectF title = BoxOf(LineOf(page, QStringLiteral("Orchard")));
    const QRectF list = BoxOf(LineOf(page, QStringLiteral("Apple")));
    QVERIFY(title.bottom() < box.top());
    QVERIFY(box.bottom() < list.top());
}

void TestPageOptions::printedCopyLabels() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const LetterGrid grid = GridOfSide(12);
    const std::vector<WordSpan> spans = SpansInEveryDirection(12);
    const PdfPage sheet = ReadPdf(
        PrintPage(dir, QStringLiteral("sheet.pdf"), QPageSize::A4, Fruits, grid, {}, {}, {2, 3})
            .FileName);
    const PdfPage key = ReadPdf(
        PrintPage(dir, QStringLiteral("key.pdf"), QPageSize::A4, Fruits, grid, spans, {}, {2, 3})
            .FileName);
    const PdfPage single = ReadPdf(
        PrintPage(dir, QStringLiteral("single.pdf"), QPageSize::A4, Fruits, grid, spans, {}, {1, 1})
            .FileName);

    // The puzzle and its key end in the same code.
    QCOMPARE(TextOf(LineOf(sheet, QStringLiteral("Puzzle"))), Coded("Puzzle 2 of 3", grid));
    QCOMPARE(TextOf(LineOf(key, QStringLiteral("Answer"))), Coded("Answer Key 2 of 3", grid));
    QCOMPARE(TextOf(LineOf(single, QStringLiteral("Answer"))), Coded("Answer Key", grid));
    // The label has the answer key line's place: the rest of the page does not move.
    const QRectF title = BoxOf(LineOf(sheet, QStringLiteral("Orchard")));
    const QRectF label = BoxOf(LineOf(sheet, QStringLiteral("Puzzle")));
    QVERIFY(title.bottom() <= label.top());
    QCOMPARE(BoxOf(LineOf(sheet, QStringLiteral("Apple"))),
             BoxOf(LineOf(single, QStringLiteral("Apple"))));
    QCOMPARE(std::count_if(key.Words.begin(), key.Words.end(),
                           [](const PdfWord& word) { return word.Text == "Answer"; }),
             1);
}

void TestPageOptions::everyOptionOnThePaper_data() {
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QSizeF>("sheet"); // in points
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("key");

    const QSizeF a4(595.28, 841.89);
    const QSizeF letter(612, 792);
    QTest::newRow("A4, 10 by 10, the puzzle") << QPageSize::A4 << a4 << 10 << false;
    QTest::newRow("A4, 30 by 30, the key") << QPageSize::A4 << a4 << 30 << true;
    QTest::newRow("Letter, 10 by 10, the key") << QPageSize::Letter << letter << 10 << true;
    QTest::newRow("Letter, 30 by 30, the puzzle") << QPageSize::Letter << letter << 30 << false;
}

void TestPageOptions::everyOptionOnThePaper() {
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QSizeF, sheet);
    QFETCH(int, size);
    QFETCH(bool, key);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const LetterGrid grid = GridOfSide(size);
    const std::vector<WordSpan> spans = SpansInEveryDirection(size);
    const QStringList words = FortyLongWords();
    const PrintedPage printed = PrintPage(
        dir, QStringLiteral("every.pdf"), paper, words, grid,
        key ? std::span<const WordSpan>(spans) : std::span<const WordSpan>(), Every(), {7, 30});
    const PdfPage page = ReadPdf(printed.FileName);
    QCOMPARE(page.Pages, 1);
    QVERIFY(qAbs(page.Size.width() - sheet.width()) < 0.5);
    QVERIFY(qAbs(page.Size.height() - sheet.height()) < 0.5);

    // Every word on the printable area: the list in small letters, the grid's too.
    const QStringList small = ShownWords(words, LetterCase::Small);
    for (const PdfWord& word : page.Words)
        QVERIFY2(printed.Printable.contains(word.Box), qPrintable(word.Text));
    QVERIFY(LineOf(page, small.front()).size() == 4);
    const QList<PdfWord> letters = GridLetters(page);
    QCOMPARE(letters.size(), size * size);
    for (const PdfWord& letter : letters)
        QVERIFY(letter.Text == letter.Text.toLower());

    // The lines under the title one below the other, above the list.
    const QList<QRectF> lines = {
        BoxOf(LineOf(page, QStringLiteral("Orchard"))),
        BoxOf(LineOf(page, key ? QStringLiteral("Answer") : QStringLiteral("Puzzle"))),
        BoxOf(LineOf(page, QStringLiteral("Find"))), BoxOf(LineOf(page, QStringLiteral("Name:"))),
        BoxOf(LineOf(page, small.front()))};
    for (qsizetype i = 1; i < lines.size(); ++i)
        QVERIFY2(lines[i - 1].bottom() <= lines[i].top(), qPrintable(QString::number(i)));
    QCOMPARE(TextOf(LineOf(page, key ? QStringLiteral("Answer") : QStringLiteral("Puzzle"))),
             Coded(key ? "Answer Key 7 of 30" : "Puzzle 7 of 30", grid));

    // No ink off the printable area, the answer key's rings included.
    const QImage image = PdfPageImage(printed.FileName, 72);
    const QRect printable = printed.Printable.toAlignedRect().adjusted(-1, -1, 1, 1);
    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 224)
                continue;
            QVERIFY2(printable.contains(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            ++inside;
        }
    }
    QVERIFY(inside > 1000);
}

QV_TEST_MAIN(TestPageOptions)
#include "tst_pageoptions.moc"
