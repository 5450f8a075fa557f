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
#include <functional>

using Kind = RecordedOperation::Kind;

Q_DECLARE_METATYPE(PuzzleOptions)
Q_DECLARE_METATYPE(CopyLabel)
Q_DECLARE_METATYPE(KeyShown)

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

// A surface that draws only what `kept` keeps of another: the letters or the rings of a page.
class KeptSurface final : public TwipsSurface {
public:
    KeptSurface(TwipsSurface& to, std::function<bool(Kind)> kept)
        : to_(to), kept_(std::move(kept)) {}
    void SetFontName(const QString& name) override { to_.SetFontName(name); }
    void SetFontSize(double points) override { to_.SetFontSize(points); }
    void SetFontBold(bool bold) override { to_.SetFontBold(bold); }
    void SetFontItalic(bool italic) override { to_.SetFontItalic(italic); }
    double FontSize() const override { return to_.FontSize(); }
    double ScaleWidth() const override { return to_.ScaleWidth(); }
    double ScaleHeight() const override { return to_.ScaleHeight(); }
    double TextWidth(const QString& text) const override { return to_.TextWidth(text); }
    double TextHeight() const override { return to_.TextHeight(); }
    void SetCurrentX(double x) override { to_.SetCurrentX(x); }
    void SetCurrentY(double y) override { to_.SetCurrentY(y); }
    double CurrentX() const override { return to_.CurrentX(); }
    double CurrentY() const override { return to_.CurrentY(); }
    void Print(const QString& text) override {
        if (kept_(Kind::Print)) {
            to_.Print(text);
        } else {
            // Moves on as a print does.
            to_.SetCurrentX(0);
            to_.SetCurrentY(to_.CurrentY() + to_.TextHeight());
        }
    }
    void SetDrawWidth(int width) override { to_.SetDrawWidth(width); }
    void Line(double x1, double y1, double x2, double y2) override {
        if (kept_(Kind::Line))
            to_.Line(x1, y1, x2, y2);
    }
    void Capsule(double x1, double y1, double x2, double y2, double radius, const QColor& line,
                 const QColor& fill) override {
        if (kept_(Kind::Capsule))
            to_.Capsule(x1, y1, x2, y2, radius, line, fill);
    }
    bool EndDoc() override { return to_.EndDoc(); }

private:
    TwipsSurface& to_;
    std::function<bool(Kind)> kept_;
};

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

    void keyShowsTheWordsOnly_data();
    void keyShowsTheWordsOnly();
    void keyRingsClearTheLetters_data();
    void keyRingsClearTheLetters();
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
    // Large print's lines are 16 points: 1240 + 320 + 72 + 320 + 144 + 320 + 144 = 2560.
    QTest::newRow("every option, the last key of 30")
        << Every() << CopyLabel{30, 30} << true
        << QStringList{coded("Answer Key 30 of 30"), NoBackwards, NameLine} << 976;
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

    // The list and the grid move down with the frame, in the chosen letter case; large print's
    // list is 16 points, its lines 400 apart.
    const bool small = options.SmallLetters;
    const int lineHeight = options.LargePrint ? 400 : 330;
    for (qsizetype i = 0; i < Fruits.size(); ++i) {
        const RecordedOperation& word = prints[static_cast<std::size_t>(1 + lines.size() + i)];
        QCOMPARE(word.text, Fruits[i]);
        QCOMPARE(word.from.y(), 1800.0 + lowered + (i % 10) * lineHeight);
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
    if (!key)
        QCOMPARE(letters.front().from.y(), 11.0 * lineHeight + 2088 + lowered);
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
    // high as its font size, so large print's letters are a step high. Large print's list has
    // lines of 400: the grid starts at 11 x 400 + 2088 = 6488.
    const PuzzleOptions large = With(&PuzzleOptions::LargePrint);
    QTest::newRow("large print, 10")
        << large << 10 << 20000.0 << 1051 << 505 << 6488 << 52.55 << true;
    QTest::newRow("large print, 30")
        << large << 30 << 20000.0 << 350 << 510 << 6488 << 17.5 << true;
    // 15440 - 6488 = 8952 below the frame: the grid is held to the page's height.
    QTest::newRow("large print, 10, held by the height")
        << large << 10 << 15440.0 << 895 << 1285 << 6488 << 44.75 << true;
    // Its name line is 16 points: 1240 + 144 + 320 + 144 - 1584 = 264 lower.
    PuzzleOptions largeNamed = large;
    largeNamed.NameLine = true;
    QTest::newRow("large print under a name line")
        << largeNamed << 10 << 15440.0 << 868 << 1420 << 6752 << 43.4 << true;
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
    QCOMPARE(word.font, (RecordedFont{QStringLiteral("Times New Roman"),
                                      options.LargePrint ? 16.0 : 11.0, false, false}));
}

void TestPageOptions::keyShowsTheWordsOnly_data() {
    QTest::addColumn<KeyShown>("shown");
    QTest::addColumn<bool>("key");
    QTest::addColumn<bool>("large");
    QTest::newRow("words only, the key") << KeyShown::WordsOnly << true << false;
    QTest::newRow("words only, a large-print key") << KeyShown::WordsOnly << true << true;
    QTest::newRow("words only, the puzzle") << KeyShown::WordsOnly << false << false;
    QTest::newRow("whole grid, the key") << KeyShown::WholeGrid << true << false;
}

void TestPageOptions::keyShowsTheWordsOnly() {
    QFETCH(KeyShown, shown);
    QFETCH(bool, key);
    QFETCH(bool, large);
    const LetterGrid grid = GridOfSide(12);
    const std::vector<WordSpan> spans = SpansInEveryDirection(12);
    PuzzleOptions options;
    options.Key = shown;
    options.LargePrint = large;
    RecordingSurface printer;
    QVERIFY(PrintPuzzlePage(printer, QStringLiteral("Grid"), Fruits, grid.View(),
                            key ? std::span<const WordSpan>(spans) : std::span<const WordSpan>(),
                            options));

    // The cells the words cover, walked from each word's first letter to its last.
    bool covered[13][13] = {};
    for (const WordSpan& span : spans) {
        const int rows = (span.LastRow > span.FirstRow) - (span.LastRow < span.FirstRow);
        const int columns =
            (span.LastColumn > span.FirstColumn) - (span.LastColumn < span.FirstColumn);
        for (GridCell cell = span.First();; cell = {cell.Row + rows, cell.Column + columns}) {
            covered[cell.Row][cell.Column] = true;
            if (cell == span.Last())
                break;
        }
    }
    const auto prints = Prints(printer);
    const std::vector<RecordedOperation> letters(prints.end() - 144, prints.end());
    int left = 0;
    for (int row = 1; row <= 12; ++row) {
        for (int column = 1; column <= 12; ++column) {
            const bool kept = !key || shown == KeyShown::WholeGrid || covered[row][column];
            const QString printed =
                letters[static_cast<std::size_t>((row - 1) * 12 + column - 1)].text;
            QCOMPARE(printed, kept ? CellText(grid.Cells[row][column]) : QString());
            left += kept ? 0 : 1;
        }
    }
    // A key of words only leaves most of the filler out; the rings stay.
    QCOMPARE(left > 100, key && shown == KeyShown::WordsOnly);
    QCOMPARE(printer.OperationsOf(Kind::Capsule).size(), key ? spans.size() : 0);
}

void TestPageOptions::keyRingsClearTheLetters_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("large");
    QTest::addColumn<QString>("letters"); // the grid's, in turn

    const QString english = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The tallest and the deepest capitals of the alphabets: accents above, a cedilla and a tail
    // below.
    const QString accented = QStringLiteral("ÂÇÉÈÊËÎÏÔÙÛÜŸÀÁÍÓÚÑÅÄÖQJ");
    for (const int size : {10, 25, 30}) {
        for (const bool large : {false, true}) {
            const char* print = large ? "large print" : "design size";
            QTest::addRow("%d by %d, %s, capitals", size, size, print) << size << large << english;
            QTest::addRow("%d by %d, %s, accents", size, size, print) << size << large << accented;
        }
    }
}

void TestPageOptions::keyRingsClearTheLetters() {
    QFETCH(int, size);
    QFETCH(bool, large);
    QFETCH(QString, letters);
    LetterGrid grid;
    grid.Side = size;
    for (int row = 1; row <= size; ++row)
        for (int column = 1; column <= size; ++column)
            grid.Cells[row][column] =
                letters[((row - 1) * size + column - 1) % letters.size()].unicode();
    // Every direction, and neighbours side by side: parallel diagonals, rows and columns.
    std::vector<WordSpan> spans = SpansInEveryDirection(size);
    const std::vector<WordSpan> neighbours = {{1, 1, 1, 4, 4}, {2, 1, 2, 4, 5}, {3, 2, 1, 5, 4},
                                              {4, 6, 1, 6, 4}, {5, 7, 1, 7, 4}, {6, 1, 6, 4, 6},
                                              {7, 1, 7, 4, 7}, {8, 8, 8, 8, 8}, {9, 8, 9, 8, 9}};
    spans.insert(spans.end(), neighbours.begin(), neighbours.end());
    PuzzleOptions options;
    options.LargePrint = large;

    // The key as the PNG writer draws it, at 300 dots per inch on A4: its letters alone, then
    // each ring alone.
    const auto draw = [&](std::function<bool(Kind)> kept) {
        QImage page(2480, 3508, QImage::Format_RGB32);
        page.fill(Qt::white);
        page.setDotsPerMeterX(11811);
        page.setDotsPerMeterY(11811);
        {
            PrinterSurface surface(page, QRect(150, 150, 2180, 3208));
            KeptSurface filtered(surface, kept);
            DrawPuzzlePage(filtered, QStringLiteral("Grid"), Fruits, grid.View(), spans, options);
            surface.EndDoc();
        }
        return page.convertToFormat(QImage::Format_Grayscale8);
    };
    const QImage ink = draw([](Kind kind) { return kind != Kind::Capsule; });
    // Dark pixels, and the ones beside them: what touches them.
    const auto dark = [](const QImage& image, int x, int y) {
        return image.constScanLine(y)[x] < 200;
    };
    const auto near = [&](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dark(image, x + dx, y + dy))
                    return true;
        return false;
    };
    // The dark pixels of the image, each checked by `check`.
    const auto darkPixels = [&](const QImage& image) {
        std::vector<QPoint> pixels;
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                if (dark(image, x, y))
                    pixels.push_back({x, y});
        return pixels;
    };
    // No ring comes near a letter: every ring at once, as the key has them.
    const std::vector<QPoint> ringPixels =
        darkPixels(draw([](Kind kind) { return kind == Kind::Capsule; }));
    QVERIFY(!ringPixels.empty());
    for (const QPoint& at : ringPixels)
        QVERIFY2(!near(ink, at.x(), at.y()),
                 qPrintable(
                     QStringLiteral("a ring touches a letter at %1, %2").arg(at.x()).arg(at.y())));
    // Neighbouring rings stay apart: each of them alone, beside the next.
    const auto alone = [&](std::size_t ring) {
        std::size_t drawn = 0;
        return draw([&](Kind kind) { return kind == Kind::Capsule && drawn++ == ring; });
    };
    QImage next = alone(spans.size() - neighbours.size());
    for (std::size_t a = spans.size() - neighbours.size(); a + 1 < spans.size(); ++a) {
        const QImage ring = std::move(next);
        next = alone(a + 1);
        const std::vector<QPoint> pixels = darkPixels(ring);
        QVERIFY(!pixels.empty());
        for (const QPoint& at : pixels)
            QVERIFY2(!near(next, at.x(), at.y()),
                     qPrintable(QStringLiteral("rings %1 and %2 meet").arg(a).arg(a + 1)));
    }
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

    // As wide as the frame, unless the height left below it is less: under large print's list
    // the height holds the grid on A4 and Letter alike.
    QPrinter printer(QPrinter::HighResolution);
    // The list's lines are large print's 16 points apart and a quarter.
    const double lineHeight =
        RoundTwips(ReportedPoints(printer, QStringLiteral("Times New Roman"), 16) * 25);
    const double top = 11 * lineHeight + 2088;
    const double frame = printed.Width - 1008;
    const double room = printed.Height - top;
    QVERIFY(room < frame);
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
    QVERIFY(size * step > room - size);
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
    // Large print: the words, the label and the lines under the title at least 16 points (a
    // word's box is as high as its font's line), the forty long words in as many columns as
    // the frame takes.
    for (const QString& first : {small.front(), QStringLiteral("Find"), QStringLiteral("Name:"),
                                 key ? QStringLiteral("Answer") : QStringLiteral("Puzzle")})
        QVERIFY2(BoxOf(LineOf(page, first)).height() >= 16, qPrintable(first));
    for (const QString& word : small)
        QVERIFY2(!LineOf(page, word).isEmpty(), qPrintable(word));
    QVERIFY(LineOf(page, small.front()).size() >= 2);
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
