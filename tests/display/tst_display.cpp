#include "DarkDesktop.h"
#include "PdfText.h"
#include "RecordingSurface.h"
#include "ScriptedPlatform.h"
#include "WindowControls.h"
#include "display/PrintFileName.h"
#include "display/PuzzleDrawing.h"
#include "display/frmPuzzle.h"
#include "platform/Forms.h"
#include "platform/PictureBox.h"
#include "platform/PrinterSurface.h"
#include "platform/RandomSource.h"
#include "platform/WordListBox.h"
#include "shell/frmMain.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

using Kind = RecordedOperation::Kind;

namespace {
// A finished grid of side `size` whose letters tell their cell: row r, column c holds the
// letter (r * 7 + c) mod 26.
struct LetterGrid {
    int Side = 0;
    PuzzleCells Cells{};

    PuzzleGrid View() const { return {Side, Cells}; }
};

LetterGrid GridOfSide(int size) {
    LetterGrid grid;
    grid.Side = size;
    for (int row = 1; row <= size; ++row)
        for (int column = 1; column <= size; ++column)
            grid.Cells[row][column] = static_cast<char16_t>(u'A' + (row * 7 + column) % 26);
    return grid;
}

QStringList WordsOfLengths(const QList<int>& lengths) {
    QStringList words;
    for (qsizetype i = 0; i < lengths.size(); ++i)
        words << QString(lengths[i], QChar(static_cast<char16_t>(u'a' + i % 26)));
    return words;
}

// The fruits of the engine's benchmark, in the list's order.
QStringList Fruits() {
    return {"APPLE",  "APRICOT", "AVOCADO", "BANANA",   "CHERRY", "COCONUT",
            "GRAPES", "LEMON",   "MANGO",   "MULBERRY", "ORANGE", "PAPAYA"};
}

// The widest words the word box takes: `count` words of 20 W.
QStringList TwentyWs(int count) {
    return QStringList(count, QString(20, u'W'));
}

// `count` words of 14 capitals, each starting one letter further along the alphabet.
QStringList FourteenCapitals(int count) {
    QStringList words;
    for (int i = 0; i < count; ++i) {
        QString word;
        for (int k = 0; k < 14; ++k)
            word += QChar(static_cast<char16_t>(u'A' + (i + k) % 26));
        words << word;
    }
    return words;
}

// A printer as the word list meets it: it gives font sizes in steps of `Grain` (0: any size),
// and a character is as wide as Liberation Serif's at the size given: a W 1933/2048 em, any
// other character 0.7 em.
struct WordListPrinter {
    double Grain = 0;

    double Given(double points) const {
        return Grain > 0 ? std::floor(points / Grain) * Grain : points;
    }
    double Width(const QString& text, double points) const {
        double ems = 0;
        for (QChar c : text)
            ems += c == u'W' ? 1933.0 / 2048.0 : 0.7;
        return ems * Given(points) * 20;
    }
    void Install(RecordingSurface& surface) const {
        surface.SetFontSizeRule([*this](const RecordedFont& font) { return Given(font.size); });
        surface.SetTextWidthRule([*this](const QString& text, const RecordedFont& font) {
            return Width(text, font.size);
        });
    }
};

std::vector<RecordedOperation> Prints(const RecordingSurface& surface) {
    return surface.OperationsOf(Kind::Print);
}

// The grid's prints come last, row by row: N * N of them.
std::vector<RecordedOperation> GridPrints(const RecordingSurface& surface, int size) {
    const std::vector<RecordedOperation> prints = Prints(surface);
    return {prints.end() - size * size, prints.end()};
}

// What the puzzle window shows of a puzzle: the text colours of its title and first word on
// the window's background, and the picture of its grid.
struct PuzzleLook {
    QList<QColor> Colours;
    QImage Grid;
};

PuzzleLook LookOf(const frmPuzzle& puzzle) {
    PuzzleLook look;
    for (const char* name : {"lblBigTitle", "lblWords0"}) {
        const auto* label = FindControl<QLabel>(&puzzle, name);
        look.Colours << label->palette().color(label->foregroundRole())
                     << puzzle.palette().color(QPalette::Window);
    }
    look.Grid = FindControl<PictureBox>(&puzzle, "pctPuzzle")->grab().toImage();
    return look;
}

// The point size a printer gives a font asked for at `points`.
double ReportedPoints(QPrinter& printer, const QString& family, double points) {
    QFont font(family);
    font.setPointSizeF(points);
    return QFontInfo(QFont(font, &printer)).pointSizeF();
}
} // namespace

class tst_Display : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home;
    ScriptedPlatform platform;
    std::unique_ptr<ClockRandomSource> random;
    std::unique_ptr<frmMain> window;

    WordListBox* List() const { return FindControl<WordListBox>(window.get(), "lstWordlist"); }
    void SetWords(const QStringList& words) {
        List()->Clear();
        for (const QString& word : words)
            List()->AddItem(word, List()->ListCount());
    }
    frmPuzzle* Create() {
        window->cmdCreatePuzzle_Click();
        return window->PuzzleWindow;
    }
    QString DocumentsFolder() const {
        return QDir(home.path()).filePath(QStringLiteral("Documents"));
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The printed page, on the recording surface.
    void gridStepAndFont_data();
    void gridStepAndFont();
    void wordColumns_data();
    void wordColumns();
    void wordListInsideTheFrame_data();
    void wordListInsideTheFrame();
    void frame_data();
    void frame();
    void title_data();
    void title();
    void pageFontsAndEnd();

    // The screen drawing.
    void screenPositions_data();
    void screenPositions();
    void pictureBoxShowsWhatWasDrawnBefore();

    // The puzzle window.
    void windowDesign();
    void toolbar();
    void readsTheSameUnderADarkPalette();
    void largerThanTheScreenGoesToItsTopLeft();

    // Create Puzzle.
    void createShowsThePuzzle();
    void buttonCreatesAfterTheSaveQuestion();
    void emptyListGivesTenByTen();
    void goingBack_data();
    void goingBack();
    void secondCreationStartsFromEmptiedArrays();
    void refusedList_data();
    void refusedList();
    void wordsThatDoNotFit();

    // Printing.
    void printFileName_data();
    void printFileName();
    void printCancelledOrFailingLeavesEverything_data();
    void printCancelledOrFailingLeavesEverything();
    void longTitlePrints();
    void printedPdf();
    void printedWordListInsideTheFrame_data();
    void printedWordListInsideTheFrame();
};

void tst_Display::initTestCase() {
    QVERIFY(home.isValid());
    // The print command proposes its file in the user's folders: make them the test's own.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral(".config")).toLocal8Bit());
}

void tst_Display::init() {
    platform = ScriptedPlatform();
    random = std::make_unique<ClockRandomSource>(StillClock);
    window = std::make_unique<frmMain>(platform, *random);
    window->Start();
}

void tst_Display::cleanup() {
    window.reset();
    // Windows closed by a test go at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir(DocumentsFolder()).removeRecursively();
}

void tst_Display::gridStepAndFont_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("largest"); // the printer's largest font; 0: none
    QTest::addColumn<double>("grain");   // the printer gives sizes in steps of this; 0: any size
    QTest::addColumn<double>("points");  // the grid letters' font size
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("top");  // row 1: 11 * L + 1800 + 288
    QTest::addColumn<int>("left"); // column 1, on the 11520-twip page

    QTest::newRow("10, capped") << 10 << 0.0 << 0.0 << 14.0 << 560 << 5718 << 2960;
    QTest::newRow("15, capped") << 15 << 0.0 << 0.0 << 14.0 << 560 << 5718 << 1560;
    QTest::newRow("16") << 16 << 0.0 << 0.0 << 13.5 << 540 << 5718 << 1440;
    QTest::newRow("20") << 20 << 0.0 << 0.0 << 10.8 << 432 << 5718 << 1440;
    QTest::newRow("30") << 30 << 0.0 << 0.0 << 7.2 << 288 << 5718 << 1440;
    // Sizes read back: 11 gives 10.5 (L 315) and 14 gives 13.5 (step 540); below the cap the
    // step stays 8640 / N whatever size the printer took.
    QTest::newRow("10, coarse sizes") << 10 << 0.0 << 0.75 << 13.5 << 540 << 5553 << 3060;
    QTest::newRow("20, coarse sizes") << 20 << 0.0 << 0.75 << 10.5 << 432 << 5553 << 1440;
    // Only the size read back is tested against 14.
    QTest::newRow("10, nothing above 12") << 10 << 12.0 << 0.0 << 12.0 << 864 << 5718 << 1440;
}

void tst_Display::gridStepAndFont() {
    QFETCH(int, size);
    QFETCH(double, largest);
    QFETCH(double, grain);
    QFETCH(double, points);
    QFETCH(int, step);
    QFETCH(int, top);
    QFETCH(int, left);

    RecordingSurface printer;
    printer.SetFontSizeRule([largest, grain](const RecordedFont& font) {
        double size = grain > 0 ? std::floor(font.size / grain) * grain : font.size;
        return largest > 0 ? std::min(size, largest) : size;
    });
    const LetterGrid grid = GridOfSide(size);
    QVERIFY(PrintPuzzlePage(printer, QStringLiteral("Grid"), {}, grid.View()));

    const auto prints = GridPrints(printer, size);
    for (int row = 1; row <= size; ++row) {
        for (int column = 1; column <= size; ++column) {
            const RecordedOperation& print =
                prints[static_cast<std::size_t>((row - 1) * size + column - 1)];
            QCOMPARE(print.text, CellText(grid.Cells[row][column]));
            QCOMPARE(print.from, QPointF(left + (column - 1) * step, top + (row - 1) * step));
            QCOMPARE(print.font.name, QStringLiteral("Courier New"));
            QVERIFY(!print.font.bold && !print.font.italic);
        }
    }
    QCOMPARE(printer.FontSize(), points);
}

void tst_Display::wordColumns_data() {
    QTest::addColumn<QList<int>>("lengths");    // of the words, in list order
    QTest::addColumn<QList<double>>("columns"); // the columns' left edges

    // A word is 100 twips a character wide, and half a twip more, which rounds to even.
    QTest::newRow("10 words, one column")
        << QList<int>{3, 9, 1, 4, 4, 4, 4, 4, 4, 4} << QList<double>{720};
    QTest::newRow("11 words") << QList<int>{3, 9, 1, 4, 4, 4, 4, 4, 4, 4, 20}
                              << QList<double>{720, 720 + 900 + 1080};
    QList<int> forty;
    for (int i = 0; i < 40; ++i)
        forty << 1 + i % 7;
    forty[13] = 20; // the widest of column 2
    forty[39] = 15; // the last column's width counts for nothing
    QTest::newRow("40 words") << forty
                              << QList<double>{720, 720 + 700 + 1080,
                                               720 + 700 + 1080 + 2000 + 1080,
                                               720 + 700 + 1080 + 2000 + 1080 + 700 + 1080};
}

void tst_Display::wordColumns() {
    QFETCH(QList<int>, lengths);
    QFETCH(QList<double>, columns);

    RecordingSurface printer;
    printer.SetTextWidthRule(
        [](const QString& text, const RecordedFont&) { return 100.0 * text.size() + 0.5; });
    const QStringList words = WordsOfLengths(lengths);
    const LetterGrid grid = GridOfSide(10);
    QVERIFY(PrintPuzzlePage(printer, QStringLiteral("Columns"), words, grid.View()));

    const auto prints = Prints(printer);
    // The title comes first, then the words in list order.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const RecordedOperation& print = prints[static_cast<std::size_t>(i + 1)];
        QCOMPARE(print.text, words[i]);
        QCOMPARE(print.from, QPointF(columns[i / 10], 1800 + (i % 10) * 330));
        QCOMPARE(print.font, (RecordedFont{QStringLiteral("Times New Roman"), 11, false, false}));
    }
}

void tst_Display::wordListInsideTheFrame_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<double>("width");  // of the printable area
    QTest::addColumn<double>("grain");  // the printer gives sizes in steps of this; 0: any size
    QTest::addColumn<double>("points"); // the size the words are set to
    QTest::addColumn<bool>("inside");   // every word ends inside the frame

    // The printable widths of A4 and Letter, with the PDF printer's margins of 10 points.
    const double a4 = 11499.6;
    const double letter = 11839.2;
    QTest::newRow("12 fruits") << Fruits() << a4 << 0.0 << 11.0 << true;
    QTest::newRow("11 words of 20 W") << TwentyWs(11) << a4 << 0.0 << 11.0 << true;
    QTest::newRow("21 words of 20 W") << TwentyWs(21) << a4 << 0.0 << 7.5 << true;
    QTest::newRow("40 words of 20 W, A4") << TwentyWs(40) << a4 << 0.0 << 5.5 << true;
    QTest::newRow("40 words of 20 W, Letter") << TwentyWs(40) << letter << 0.0 << 5.5 << true;
    QTest::newRow("40 words of 14 capitals, A4")
        << FourteenCapitals(40) << a4 << 0.0 << 9.0 << true;
    QTest::newRow("40 words of 14 capitals, Letter")
        << FourteenCapitals(40) << letter << 0.0 << 9.5 << true;
    QTest::newRow("31 words of 14 capitals") << FourteenCapitals(31) << a4 << 0.0 << 9.0 << true;
    // 11 points gives 10.5, 6 gives 6 and 5.5 gives 5.25: the words are measured, and the gap
    // scaled, by the sizes given.
    QTest::newRow("sizes in steps of 0.75") << TwentyWs(40) << a4 << 0.75 << 5.5 << true;
    // Nothing is smaller than 5 points; the columns still keep their gaps.
    QTest::newRow("too wide at 5 points") << TwentyWs(40) << 6000.0 << 0.0 << 5.0 << false;
}

void tst_Display::wordListInsideTheFrame() {
    QFETCH(QStringList, words);
    QFETCH(double, width);
    QFETCH(double, grain);
    QFETCH(double, points);
    QFETCH(bool, inside);

    RecordingSurface printer;
    printer.SetScaleWidth(width);
    const WordListPrinter model{grain};
    model.Install(printer);
    const LetterGrid grid = GridOfSide(12);
    QVERIFY(PrintPuzzlePage(printer, QStringLiteral("Words"), words, grid.View()));

    // One size for every word; rows as far apart as 11-point lines, so the frame and the grid
    // stand where they stand for any list.
    const double designPoints = model.Given(11);
    const int lineHeight = RoundTwips(designPoints * 30);
    const int gap = RoundTwips(1080 * model.Given(points) / designPoints);
    const double frameRight = width - 504;
    const auto prints = Prints(printer);
    double left = 720;
    bool allInside = true;
    for (qsizetype first = 0; first < words.size(); first += 10) {
        int widest = 0;
        for (qsizetype i = first; i < std::min(first + 10, words.size()); ++i) {
            const RecordedOperation& print = prints[static_cast<std::size_t>(i + 1)];
            QCOMPARE(print.text, words[i]);
            QCOMPARE(print.font,
                     (RecordedFont{QStringLiteral("Times New Roman"), points, false, false}));
            QCOMPARE(print.from, QPointF(left, 1800 + (i - first) * lineHeight));
            const double wordWidth = model.Width(words[i], points);
            allInside = allInside && left + wordWidth <= frameRight;
            widest = std::max(widest, RoundTwips(wordWidth));
        }
        // The next column starts a gap beyond this one's widest word: no overlap, ever.
        left += widest + gap;
    }
    QCOMPARE(allInside, inside);

    const double bottom = 1584 + 11 * lineHeight + 0.3;
    const auto lines = printer.OperationsOf(Kind::Line);
    QCOMPARE(lines[1].from, QPointF(frameRight, 1584));
    QCOMPARE(lines[1].to, QPointF(frameRight, bottom));
    QCOMPARE(GridPrints(printer, 12).front().from.y(), 11.0 * lineHeight + 2088);
}

void tst_Display::frame_data() {
    QTest::addColumn<double>("width");      // of the page
    QTest::addColumn<double>("wordPoints"); // the size the printer gives for 11 points
    QTest::addColumn<int>("words");
    QTest::addColumn<double>("bottom");

    QTest::newRow("no words") << 11520.0 << 11.0 << 0 << 1584 + 11 * 330 + 0.3;
    QTest::newRow("40 words, a narrower page") << 10000.0 << 11.0 << 40 << 1584 + 11 * 330 + 0.3;
    QTest::newRow("lines of 315") << 11520.0 << 10.5 << 5 << 1584 + 11 * 315 + 0.3;
}

void tst_Display::frame() {
    QFETCH(double, width);
    QFETCH(double, wordPoints);
    QFETCH(int, words);
    QFETCH(double, bottom);

    RecordingSurface printer;
    printer.SetScaleWidth(width);
    printer.SetFontSizeRule([wordPoints](const RecordedFont& font) {
        return font.size == 11 ? wordPoints : font.size;
    });
    const LetterGrid grid = GridOfSide(12);
    QVERIFY(PrintPuzzlePage(printer, QStringLiteral("Frame"), WordsOfLengths(QList<int>(words, 20)),
                            grid.View()));

    const auto lines = printer.OperationsOf(Kind::Line);
    QCOMPARE(lines.size(), std::size_t(4));
    const QPointF corners[] = {
        {504, 1584}, {width - 504, 1584}, {width - 504, bottom}, {504, bottom}};
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(lines[i].from, corners[i]);
        QCOMPARE(lines[i].to, corners[(i + 1) % 4]);
        QCOMPARE(lines[i].drawWidth, 1);
    }
    // The frame comes after the last word and before the grid.
    const auto& operations = printer.Operations();
    const auto firstLine =
        std::find_if(operations.begin(), operations.end(),
                     [](const RecordedOperation& o) { return o.kind == Kind::Line; });
    const auto printsBefore =
        std::count_if(operations.begin(), firstLine,
                      [](const RecordedOperation& o) { return o.kind == Kind::Print; });
    QCOMPARE(printsBefore, words + 1);
}

void tst_Display::title_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("x");

    // Half of 1000.5 is not taken to a whole twip.
    QTest::newRow("New Puzzle") << 11520.0 << QStringLiteral("New Puzzle") << 5259.75;
    QTest::newRow("odd page width") << 11521.0 << QStringLiteral("New Puzzle") << 5260.25;
    QTest::newRow("empty") << 9001.0 << QString() << 4500.25;
    QTest::newRow("wider than the page") << 2000.0 << QString(30, u'T') << -500.25;
}

void tst_Display::title() {
    QFETCH(double, width);
    QFETCH(QString, title);
    QFETCH(double, x);

    RecordingSurface printer;
    printer.SetScaleWidth(width);
    printer.SetTextWidthRule(
        [](const QString& text, const RecordedFont&) { return 100.0 * text.size() + 0.5; });
    const LetterGrid grid = GridOfSide(10);
    QVERIFY(PrintPuzzlePage(printer, title, {}, grid.View()));

    const RecordedOperation print = Prints(printer).front();
    QCOMPARE(print.text, title);
    QCOMPARE(print.from, QPointF(x, 720));
    QCOMPARE(print.font, (RecordedFont{QStringLiteral("Times New Roman"), 26, true, true}));
}

void tst_Display::pageFontsAndEnd() {
    RecordingSurface printer;
    const LetterGrid grid = GridOfSide(30);
    const QStringList words = {QStringLiteral("Ice cream"), QStringLiteral("zebra"),
                               QStringLiteral("LION")};
    QVERIFY(PrintPuzzlePage(printer, QStringLiteral("Zoo"), words, grid.View()));

    // Title, words and letters, each once; words as typed, spaces and case kept.
    const auto prints = Prints(printer);
    QCOMPARE(prints.size(), std::size_t(1 + 3 + 900));
    QCOMPARE(prints[1].text, words[0]);
    QCOMPARE(prints[2].text, words[1]);
    QCOMPARE(prints[3].text, words[2]);
    // One page, ended last.
    QCOMPARE(printer.OperationsOf(Kind::EndDoc).size(), std::size_t(1));
    QCOMPARE(printer.Operations().back().kind, Kind::EndDoc);
}

void tst_Display::screenPositions_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QPointF>("position");

    QTest::newRow("10: first") << 10 << 1 << 1 << QPointF(625.2, 625);
    QTest::newRow("10: row 2") << 10 << 2 << 3 << QPointF(3 * 625.2, 1250);
    QTest::newRow("10: last") << 10 << 10 << 10 << QPointF(6252, 6252);
    QTest::newRow("30: first") << 30 << 1 << 1 << QPointF(208.4, 208);
    QTest::newRow("30: row 2") << 30 << 2 << 2 << QPointF(416.8, 417);
    QTest::newRow("30: last") << 30 << 30 << 30 << QPointF(6252, 6252);
    // 260.5 and 781.5 go to the even neighbour; x stays as it is.
    QTest::newRow("24: row 1") << 24 << 1 << 1 << QPointF(260.5, 260);
    QTest::newRow("24: row 3") << 24 << 3 << 5 << QPointF(1302.5, 782);
}

void tst_Display::screenPositions() {
    QFETCH(int, size);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QPointF, position);

    const RecordedFont boxFont{QStringLiteral("Courier New"), 8.25, false, false};
    RecordingSurface picture(boxFont);
    picture.SetScaleWidth(7815);
    const LetterGrid grid = GridOfSide(size);
    DrawPuzzleGrid(picture, grid.View());

    // Letters only, in the picture's own font, row by row.
    QCOMPARE(picture.Operations().size(), std::size_t(size * size));
    const auto prints = Prints(picture);
    const RecordedOperation& print =
        prints[static_cast<std::size_t>((row - 1) * size + column - 1)];
    QCOMPARE(print.text, CellText(grid.Cells[row][column]));
    QCOMPARE(print.from.y(), position.y());
    QVERIFY2(qAbs(print.from.x() - position.x()) < 1e-9,
             qPrintable(QString::number(print.from.x())));
    QCOMPARE(print.font, boxFont);
}

void tst_Display::pictureBoxShowsWhatWasDrawnBefore() {
    SetWords({QStringLiteral("CAT"), QStringLiteral("DOG")});
    frmPuzzle* puzzle = Create();
    QVERIFY(puzzle && puzzle->isVisible());
    const QImage picture = FindControl<PictureBox>(puzzle, "pctPuzzle")->grab().toImage();
    QCOMPARE(picture.size(), QSize(521, 521));
    // Letters stand from one step in to four fifths of the width (step 625.2 twips, 41.7 px);
    // the rest is background.
    const QRgb background = QColor(255, 255, 192).rgb();
    auto inked = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (picture.pixel(x, y) != background)
                    return true;
        return false;
    };
    QVERIFY(!inked({0, 0, 41, 521}));
    QVERIFY(!inked({0, 0, 521, 41}));
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column)
            QVERIFY(inked({qRound(column * 41.68), qRound(row * 41.68), 7, 12}));
    QVERIFY(!inked({430, 0, 91, 521}));
    QVERIFY(!inked({0, 430, 521, 91}));
}

void tst_Display::windowDesign() {
    frmPuzzle* puzzle = Create();
    QCOMPARE(puzzle->size(), QSize(860, 553));
    QCOMPARE(puzzle->minimumSize(), puzzle->maximumSize());
    QVERIFY(!(puzzle->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(puzzle->palette().color(QPalette::Window), QColor(255, 255, 192));
    QVERIFY(!puzzle->windowIcon().isNull());

    QLabel* title = FindControl<QLabel>(puzzle, "lblBigTitle");
    QCOMPARE(title->geometry(), QRect(8, 48, 289, 25));
    QCOMPARE(title->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(title->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(title->font().pointSizeF(), 15.75);
    QVERIFY(title->font().bold() && title->font().italic());
    QVERIFY(!title->autoFillBackground());

    PictureBox* picture = FindControl<PictureBox>(puzzle, "pctPuzzle");
    QCOMPARE(picture->geometry(), QRect(320, 16, 521, 521));
    QCOMPARE(picture->TwipsWidth(), 7815);
    QCOMPARE(picture->BackColor(), QColor(255, 255, 192));
    QCOMPARE(picture->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(picture->font().pointSizeF(), 8.25);

    for (int i = 0; i < frmPuzzle::WordLabelCount; ++i) {
        QLabel* label = puzzle->lblWords[static_cast<std::size_t>(i)];
        QCOMPARE(label->mapTo(puzzle, QPoint(0, 0)), QPoint(i < 20 ? 8 : 168, 104 + 16 * (i % 20)));
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QCOMPARE(label->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(label->font().pointSizeF(), 8.25);
        QVERIFY(!label->autoFillBackground());
    }
}

void tst_Display::toolbar() {
    frmPuzzle* puzzle = Create();
    QToolBar* toolbar = puzzle->PuzzleToolbar;
    QCOMPARE(toolbar->geometry(), QRect(0, 0, 860, 24));
    QCOMPARE(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    const QStringList keys = {"Print", "Back"};
    const QStringList tips = {"Print Puzzle", "Go Back"};
    QCOMPARE(toolbar->actions().size(), 2);
    for (int i = 0; i < 2; ++i) {
        QAction* action = toolbar->actions()[i];
        QCOMPARE(action->objectName(), keys[i]);
        QCOMPARE(action->toolTip(), tips[i]);
        QVERIFY(action->text().isEmpty());
        QVERIFY(!action->icon().pixmap(16, 16).toImage().isNull());
    }
    // The buttons lie over the picture box, which reaches up under the toolbar.
    QCOMPARE(puzzle->childAt(300, 10), toolbar);

    // Other indexes do nothing; Print asks for the printer, and the window stays.
    puzzle->PuzzleToolbar_ButtonClick(0);
    puzzle->PuzzleToolbar_ButtonClick(3);
    QVERIFY(puzzle->isVisible());
    QCOMPARE(platform.PrinterDialogs, 0);
    toolbar->actions()[0]->trigger();
    QCOMPARE(platform.PrinterDialogs, 1);
    QVERIFY(puzzle->isVisible());
    QCOMPARE(window->PuzzleWindow.data(), puzzle);
}

void tst_Display::readsTheSameUnderADarkPalette() {
    const QStringList words = {QStringLiteral("CAT"), QStringLiteral("DOG")};
    SetWords(words);
    const PuzzleLook light = LookOf(*Create());

    DarkDesktop dark;
    ClockRandomSource darkRandom(StillClock);
    frmMain darkWindow(platform, darkRandom);
    darkWindow.Start();
    auto* list = FindControl<WordListBox>(&darkWindow, "lstWordlist");
    for (const QString& word : words)
        list->AddItem(word, list->ListCount());
    darkWindow.cmdCreatePuzzle_Click();
    const PuzzleLook onDark = LookOf(*darkWindow.PuzzleWindow);
    QCOMPARE(onDark.Colours, light.Colours);
    // The same letters in the same ink on the same background.
    QCOMPARE(onDark.Grid, light.Grid);
}

void tst_Display::largerThanTheScreenGoesToItsTopLeft() {
    frmPuzzle* puzzle = Create();
    const QRect available = puzzle->screen()->availableGeometry();
    const QRect frame = puzzle->frameGeometry();
    QVERIFY2(frame.width() > available.width() || frame.height() > available.height(),
             "the screen holds the whole puzzle window");
    // Its caption and toolbar are on the screen.
    QCOMPARE(frame.topLeft(), available.topLeft());
}

void tst_Display::createShowsThePuzzle() {
    QStringList words;
    for (const char* word : {"Lion", "tiger", "Ice cream", "ZEBRA", "gnu", "Yak", "Emu", "Okapi",
                             "Panda", "Koala", "Otter", "Wolverine"})
        words << QString::fromLatin1(word);
    SetWords(words);
    FindControl<QLabel>(window.get(), "lblBigTitle")->setText(QStringLiteral("Zoo Day"));
    frmPuzzle* puzzle = Create();

    QVERIFY(puzzle);
    QVERIFY(puzzle->isVisible());
    QVERIFY(!window->isVisible());
    QCOMPARE(puzzle->windowTitle(), QStringLiteral("Quorvalith-Zoo Day"));
    QCOMPARE(FindControl<QLabel>(puzzle, "lblBigTitle")->text(), QStringLiteral("Zoo Day"));
    QVERIFY(Forms::Loaded().contains(puzzle));
    for (int i = 0; i < frmPuzzle::WordLabelCount; ++i) {
        QLabel* label = puzzle->lblWords[static_cast<std::size_t>(i)];
        QCOMPARE(label->text(), i < words.size() ? words[i] : QString());
        // A label is as wide as its text and never reaches the right column.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }
    QCOMPARE(window->Engine.WordsArray[3][4], u' ');
    // 61 characters, spaces counted, need 11 by 11.
    const int size = window->Engine.PuzzleSize;
    QCOMPARE(size, 11);
    for (int row = 1; row <= size; ++row)
        for (int column = 1; column <= size; ++column)
            QVERIFY(QChar(window->Engine.PuzzleArray[row][column]).isUpper());
    // The list is as it was.
    QCOMPARE(List()->ListCount(), words.size());
    for (qsizetype i = 0; i < words.size(); ++i)
        QCOMPARE(List()->List(static_cast<int>(i)), words[i]);
}

void tst_Display::buttonCreatesAfterTheSaveQuestion() {
    // Typed words leave unsaved changes, so the save question comes first.
    auto* wordBox = FindControl<QLineEdit>(window.get(), "txtNewWords");
    for (const char* word : {"Owl", "bat"}) {
        QTest::keyClicks(wordBox, QString::fromLatin1(word));
        QTest::keyClick(wordBox, Qt::Key_Return);
    }
    platform.MessageAnswers.enqueue(MsgBoxResult::Cancel);
    QTest::mouseClick(FindControl<QPushButton>(window.get(), "cmdCreatePuzzle"), Qt::LeftButton);

    // Cancel to the save question still makes the puzzle.
    QCOMPARE(platform.Messages.size(), 1);
    QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::YesNoCancel);
    frmPuzzle* puzzle = window->PuzzleWindow;
    QVERIFY(puzzle && puzzle->isVisible());
    QVERIFY(!window->isVisible());
    QCOMPARE(puzzle->lblWords[0]->text(), QStringLiteral("bat"));
    QCOMPARE(puzzle->lblWords[1]->text(), QStringLiteral("Owl"));
}

void tst_Display::emptyListGivesTenByTen() {
    frmPuzzle* puzzle = Create();
    QVERIFY(puzzle && puzzle->isVisible());
    QCOMPARE(window->Engine.PuzzleSize, 10);
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column)
            QVERIFY(QChar(window->Engine.PuzzleArray[row][column]).isUpper());
    for (QLabel* label : puzzle->lblWords)
        QCOMPARE(label->text(), QString());
    QCOMPARE(puzzle->windowTitle(), QStringLiteral("Quorvalith-New Puzzle"));
}

void tst_Display::goingBack_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Go Back") << false;
    QTest::newRow("close box") << true;
}

void tst_Display::goingBack() {
    QFETCH(bool, closeBox);
    SetWords({QStringLiteral("CAT"), QStringLiteral("dog")});
    QPointer<frmPuzzle> puzzle = Create();
    FindControl<QLineEdit>(window.get(), "txtNewWords")->setText(QStringLiteral("half"));
    if (closeBox)
        puzzle->close();
    else
        puzzle->PuzzleToolbar->actions()[1]->trigger();

    // The main window is back and active: the word box and both arrays are empty.
    QVERIFY(window->isVisible());
    QVERIFY(!window->PuzzleWindow);
    QCOMPARE(FindControl<QLineEdit>(window.get(), "txtNewWords")->text(), QString());
    QCOMPARE(window->Engine.PuzzleArray[1][1], PuzzleEngine::EmptyCell);
    QCOMPARE(window->Engine.PuzzleArray[10][10], PuzzleEngine::EmptyCell);
    QCOMPARE(window->Engine.WordsArray[1][1], PuzzleEngine::EmptyCell);
    QCOMPARE(List()->ListCount(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!puzzle);
    QCOMPARE(Forms::Loaded(), QList<QWidget*>{window.get()});
}

void tst_Display::secondCreationStartsFromEmptiedArrays() {
    QStringList words;
    for (int i = 0; i < 12; ++i)
        words << QStringLiteral("WORD") + QChar(u'A' + i);
    SetWords(words);
    QPointer<frmPuzzle> first = Create();
    first->PuzzleToolbar->actions()[1]->trigger();

    // A second puzzle right away, with fewer words: a window of its own, nothing left over.
    SetWords({QStringLiteral("Owl"), QStringLiteral("Bat")});
    frmPuzzle* second = Create();
    QVERIFY(second != first);
    QVERIFY(second->isVisible());
    QCOMPARE(second->lblWords[0]->text(), QStringLiteral("Owl"));
    QCOMPARE(second->lblWords[1]->text(), QStringLiteral("Bat"));
    for (std::size_t i = 2; i < second->lblWords.size(); ++i)
        QCOMPARE(second->lblWords[i]->text(), QString());
    for (int slot = 3; slot <= 12; ++slot)
        QCOMPARE(window->Engine.WordsArray[slot][1], PuzzleEngine::EmptyCell);
    QCOMPARE(window->Engine.TotalLetters, 6);
}

void tst_Display::refusedList_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("longAt"); // positions of entries of 25 characters
    QTest::addColumn<QStringList>("said");

    QTest::newRow("45 words") << 45 << QList<int>{}
                              << QStringList{"45 words", "at most 40", "Delete 5",
                                             "Create Puzzle again"};
    QTest::newRow("a long word") << 3 << QList<int>{1}
                                 << QStringList{"at most 20 characters",
                                                "\"BBBBBBBBBBBBBBBBBBBBBBBBB\" (25 characters)",
                                                "Shorten or delete", "Create Puzzle again"};
    QTest::newRow("both") << 41 << QList<int>{0, 40}
                          << QStringList{"41 words", "Delete 1", "(25 characters)",
                                         "Create Puzzle again"};
    QList<int> manyLong;
    for (int i = 0; i < 14; ++i)
        manyLong << i;
    QTest::newRow("many long words") << 14 << manyLong << QStringList{"and 4 more"};
}

void tst_Display::refusedList() {
    QFETCH(int, count);
    QFETCH(QList<int>, longAt);
    QFETCH(QStringList, said);

    // Only a file can bring such a list.
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QString(longAt.contains(i) ? 25 : 3, QChar(u'A' + i % 26));
    SetWords(words);
    QVERIFY(!Create());

    QCOMPARE(platform.Messages.size(), 1);
    const auto& message = platform.Messages[0];
    QCOMPARE(message.Title, QStringLiteral("Quorvalith"));
    QCOMPARE(message.Buttons, MsgBoxButtons::OK);
    for (const QString& part : said)
        QVERIFY2(message.Prompt.contains(part), qPrintable(message.Prompt));
    // However long the list, the message fits the screen.
    QVERIFY(message.Prompt.count(QLatin1Char('\n')) < 20);
    // Nothing moved: the main window shows the same list, no puzzle window is left.
    QVERIFY(window->isVisible());
    QCOMPARE(Forms::Loaded(), QList<QWidget*>{window.get()});
    QCOMPARE(List()->ListCount(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(List()->List(i), words[i]);
    QCOMPARE(window->Engine.WordsArray[1][1], PuzzleEngine::EmptyCell);
}

void tst_Display::wordsThatDoNotFit() {
    // 40 words of 20 letters pack a 30 by 30 grid only by a perfect tiling, which the random
    // passes do not find; the search is given no time.
    QStringList words;
    for (int i = 0; i < 40; ++i) {
        QString word;
        for (int p = 0; p < 20; ++p)
            word += QChar(u'A' + (i + p * 3) % 26);
        words << word;
    }
    SetWords(words);
    window->Engine.SearchBudget = std::chrono::nanoseconds(0);
    FindControl<QLineEdit>(window.get(), "txtNewWords")->setText(QStringLiteral("typing"));
    QVERIFY(!Create());

    QCOMPARE(platform.Messages.size(), 1);
    QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::OK);
    QCOMPARE(platform.Messages[0].Title, QStringLiteral("Quorvalith"));
    QVERIFY(platform.Messages[0].Prompt.contains(QLatin1String("do not fit")));
    QVERIFY(window->isVisible());
    QCOMPARE(FindControl<QLineEdit>(window.get(), "txtNewWords")->text(), QStringLiteral("typing"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Forms::Loaded(), QList<QWidget*>{window.get()});
    QCOMPARE(List()->ListCount(), 40);
    for (int row = 1; row <= 30; ++row)
        for (int column = 1; column <= 30; ++column)
            QCOMPARE(window->Engine.PuzzleArray[row][column], PuzzleEngine::EmptyCell);
    QCOMPARE(window->Engine.WordsArray[40][20], PuzzleEngine::EmptyCell);

    // A list that fits then makes its puzzle as usual.
    SetWords({QStringLiteral("CAT")});
    QVERIFY(Create());
}

void tst_Display::printFileName_data() {
    QTest::addColumn<bool>("documents"); // the documents folder exists
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file"); // in the folder the file goes to

    QTest::newRow("documents") << true << QStringLiteral("Zoo Day")
                               << QStringLiteral("Zoo Day.pdf");
    QTest::newRow("home") << false << QStringLiteral("Zoo Day") << QStringLiteral("Zoo Day.pdf");
    QTest::newRow("slash") << true << QStringLiteral("Cats/Dogs")
                           << QStringLiteral("Cats-Dogs.pdf");
    QTest::newRow("empty") << true << QStringLiteral("  ") << QStringLiteral("Puzzle.pdf");
    QTest::newRow("zero") << true << QStringLiteral("Zoo%1Day").arg(QChar(u'\0'))
                          << QStringLiteral("Zoo-Day.pdf");
    // A leading dot would hide the file.
    QTest::newRow("two dots") << true << QStringLiteral("..") << QStringLiteral("Puzzle.pdf");
    QTest::newRow("hidden") << true << QStringLiteral(".Zoo") << QStringLiteral("Zoo.pdf");
    QTest::newRow("dots and spaces")
        << true << QStringLiteral(" . ..Zoo Day ") << QStringLiteral("Zoo Day.pdf");
    // File names take 255 bytes of UTF-8, ".pdf" included; a name is cut between whole
    // characters.
    QTest::newRow("300 letters") << true << QString(300, u'a') << QString(251, u'a') + ".pdf";
    QTest::newRow("two-byte letters")
        << true << QString(300, u'\u00e9') << QString(125, u'\u00e9') + ".pdf";
    const QString grin = QStringLiteral("\U0001F600");
    QTest::newRow("four-byte letters") << true << grin.repeated(100) << grin.repeated(62) + ".pdf";
    const QString accented = QStringLiteral("e\u0301");
    QTest::newRow("accents stay with their letters")
        << true << accented.repeated(100) << accented.repeated(83) + ".pdf";
    QTest::newRow("cut before a space")
        << true << QString(250, u'a') + " b" << QString(250, u'a') + ".pdf";
}

void tst_Display::printFileName() {
    QFETCH(bool, documents);
    QFETCH(QString, title);
    QFETCH(QString, file);
    if (documents)
        QVERIFY(QDir().mkpath(DocumentsFolder()));
    const QString folder = documents ? DocumentsFolder() : home.path();
    const QString name = PrintFileName(title);
    QCOMPARE(name, QDir(folder).filePath(file));
    // The file system takes it.
    QFile pdf(name);
    QVERIFY2(pdf.open(QIODevice::WriteOnly), qPrintable(pdf.errorString()));
    QVERIFY(pdf.remove());
}

void tst_Display::printCancelledOrFailingLeavesEverything_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("folder"); // where the file is proposed, in the home folder
    QTest::addColumn<bool>("blocked");   // a folder stands where the file would go
    QTest::newRow("Cancel") << false << "Documents" << false;
    // The printer cannot start: the user is told, with the file that could not be written.
    QTest::newRow("home folder gone") << true << "gone" << false;
    QTest::newRow("a folder in the way") << true << "Documents" << true;
}

void tst_Display::printCancelledOrFailingLeavesEverything() {
    QFETCH(bool, answer);
    QFETCH(QString, folder);
    QFETCH(bool, blocked);
    SetWords({QStringLiteral("CAT"), QStringLiteral("DOG")});
    frmPuzzle* puzzle = Create();
    const auto grid = window->Engine.PuzzleArray;
    const QString missingHome = QDir(home.path()).filePath(QStringLiteral("gone"));
    const QString file =
        QDir(QDir(home.path()).filePath(folder)).filePath(QStringLiteral("New Puzzle.pdf"));
    if (folder == QLatin1String("gone"))
        qputenv("HOME", missingHome.toLocal8Bit());
    else
        QVERIFY(QDir().mkpath(DocumentsFolder()));
    if (blocked)
        QVERIFY(QDir().mkpath(file));
    if (answer)
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    platform.PrinterAnswers.enqueue(answer);
    puzzle->cmdPrint_Click();
    qputenv("HOME", home.path().toLocal8Bit());

    QCOMPARE(platform.PrinterDialogs, 1);
    if (answer) {
        QCOMPARE(platform.Messages.size(), 1);
        QCOMPARE(platform.Messages[0].Prompt, QStringLiteral("The puzzle could not be printed.\n\n"
                                                             "The file could not be written:\n") +
                                                  file);
        QCOMPARE(platform.Messages[0].Title, QStringLiteral("Quorvalith"));
        QCOMPARE(platform.Messages[0].Buttons, MsgBoxButtons::OK);
    } else {
        QVERIFY(platform.Messages.isEmpty());
    }
    QVERIFY(!QFileInfo(file).isFile());
    QVERIFY(puzzle->isVisible());
    QVERIFY(!window->isVisible());
    QVERIFY(window->Engine.PuzzleArray == grid);
    QVERIFY(!QFile::exists(QDir(home.path()).filePath(QStringLiteral("New Puzzle.pdf"))));
    QVERIFY(!QDir(missingHome).exists());
}

void tst_Display::longTitlePrints() {
    QVERIFY(QDir().mkpath(DocumentsFolder()));
    const QString title = QStringLiteral("Zoo ").repeated(75);
    FindControl<QLabel>(window.get(), "lblBigTitle")->setText(title);
    SetWords({QStringLiteral("Lion")});
    frmPuzzle* puzzle = Create();
    platform.PrinterAnswers.enqueue(true);
    puzzle->cmdPrint_Click();

    QVERIFY(platform.Messages.isEmpty());
    const QString file = QDir(DocumentsFolder()).filePath(title.left(251) + ".pdf");
    QVERIFY(QFile::exists(file));
    QCOMPARE(ReadPdf(file).Pages, 1);
}

void tst_Display::printedPdf() {
    QVERIFY(QDir().mkpath(DocumentsFolder()));
    // Eleven words make two columns; the words print as typed.
    const QStringList words = {"Lion",  "tiger", "ZEBRA", "gnu",       "Yak",  "Emu",
                               "Okapi", "Panda", "Koala", "Wolverine", "Otter"};
    SetWords(words);
    FindControl<QLabel>(window.get(), "lblBigTitle")->setText(QStringLiteral("Zoo"));
    frmPuzzle* puzzle = Create();
    const PuzzleEngine& engine = window->Engine;
    const int size = engine.PuzzleSize;

    const QString fileName = QDir(DocumentsFolder()).filePath(QStringLiteral("Zoo.pdf"));
    platform.PrinterAnswers.enqueue(true);
    puzzle->cmdPrint_Click();
    QVERIFY(puzzle->isVisible());
    const PdfPage page = ReadPdf(fileName);
    QCOMPARE(page.Pages, 1);

    // The printable area and the sizes the printer gives, as the page was laid out with them.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(fileName);
    const QRectF area = printer.pageLayout().paintRectPoints();
    QCOMPARE(page.Size, printer.pageLayout().fullRectPoints().size());
    const double lineHeight =
        RoundTwips(ReportedPoints(printer, QStringLiteral("Times New Roman"), 11) * 30);
    const double gridPoints =
        ReportedPoints(printer, QStringLiteral("Courier New"), RoundTwips(8640.0 / size) / 40.0);
    const int step =
        gridPoints > 14
            ? RoundTwips(ReportedPoints(printer, QStringLiteral("Courier New"), 14) * 40)
            : RoundTwips(8640.0 / size);
    auto at = [&](double x, double y) { return area.topLeft() + QPointF(x / 20, y / 20); };
    // Text boxes start at the glyphs' origin and their font's ascent: within a point.
    auto near = [](QPointF found, QPointF expected) {
        return qAbs(found.x() - expected.x()) < 1 && qAbs(found.y() - expected.y()) < 1;
    };

    qsizetype next = 0;
    const PdfWord& title = page.Words[next++];
    QCOMPARE(title.Text, QStringLiteral("Zoo"));
    QVERIFY(qAbs(title.Box.center().x() - area.center().x()) < 1);
    QVERIFY(qAbs(title.Box.top() - at(0, 720).y()) < 1);

    double widest = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const PdfWord& word = page.Words[next++];
        QCOMPARE(word.Text, words[i]);
        const double columnLeft = i < 10 ? 720 : 720 + widest * 20 + 1080;
        QVERIFY2(near(word.Box.topLeft(), at(columnLeft, 1800 + (i % 10) * lineHeight)),
                 qPrintable(word.Text));
        if (i < 10)
            widest = std::max(widest, word.Box.width());
    }

    const double left = RoundTwips((area.width() * 20 - size * step) / 2);
    for (int row = 1; row <= size; ++row) {
        for (int column = 1; column <= size; ++column) {
            const PdfWord& letter = page.Words[next++];
            QCOMPARE(letter.Text, CellText(engine.PuzzleArray[row][column]));
            const QPointF expected =
                at(left + (column - 1) * step, 11 * lineHeight + 2088 + (row - 1) * step);
            QVERIFY2(near(letter.Box.topLeft(), expected),
                     qPrintable(QStringLiteral("%1 %2").arg(row).arg(column)));
        }
    }
    QCOMPARE(next, page.Words.size());

    // The same puzzle printed again is the same page: the grid is not made anew.
    QVERIFY(QFile::remove(fileName));
    platform.PrinterAnswers.enqueue(true);
    puzzle->cmdPrint_Click();
    const PdfPage again = ReadPdf(fileName);
    QCOMPARE(again.Words.size(), page.Words.size());
    for (qsizetype i = 0; i < page.Words.size(); ++i) {
        QCOMPARE(again.Words[i].Text, page.Words[i].Text);
        QCOMPARE(again.Words[i].Box, page.Words[i].Box);
    }
}

void tst_Display::printedWordListInsideTheFrame_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<double>("points"); // the size the words are set to

    QTest::newRow("12 fruits, A4") << Fruits() << QPageSize::A4 << 11.0;
    QTest::newRow("12 fruits, Letter") << Fruits() << QPageSize::Letter << 11.0;
    QTest::newRow("40 words of 20 W, A4") << TwentyWs(40) << QPageSize::A4 << 5.5;
    QTest::newRow("40 words of 20 W, Letter") << TwentyWs(40) << QPageSize::Letter << 5.5;
    QTest::newRow("40 words of 14 capitals, A4") << FourteenCapitals(40) << QPageSize::A4 << 9.5;
    QTest::newRow("40 words of 14 capitals, Letter")
        << FourteenCapitals(40) << QPageSize::Letter << 9.5;
}

void tst_Display::printedWordListInsideTheFrame() {
    QFETCH(QStringList, words);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(double, points);

    // The printer as the print command makes it, on the chosen paper.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath(QStringLiteral("words.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(fileName);
    QVERIFY(printer.setPageSize(QPageSize(paper)));
    const LetterGrid grid = GridOfSide(12);
    double width = 0;
    {
        PrinterSurface page(printer);
        width = page.ScaleWidth();
        QVERIFY(PrintPuzzlePage(page, QStringLiteral("Words"), words, grid.View()));
    }
    const PdfPage page = ReadPdf(fileName);
    QCOMPARE(page.Pages, 1);

    const QPointF origin = printer.pageLayout().paintRectPoints().topLeft();
    const double designPoints = ReportedPoints(printer, QStringLiteral("Times New Roman"), 11);
    const double lineHeight = RoundTwips(designPoints * 30);
    const double gap = RoundTwips(
        1080 * ReportedPoints(printer, QStringLiteral("Times New Roman"), points) / designPoints);
    // The frame, in points on the sheet.
    const QRectF frame(origin + QPointF(504, 1584) / 20,
                       origin + QPointF(width - 504, 1584 + 11 * lineHeight + 0.3) / 20);
    auto describe = [](const PdfWord& word) {
        const QRectF& box = word.Box;
        return QStringLiteral("%1 at %2, %3 - %4, %5")
            .arg(word.Text)
            .arg(box.left())
            .arg(box.top())
            .arg(box.right())
            .arg(box.bottom());
    };

    // Every word on the paper, inside the frame. Grid letters are single letters.
    QList<PdfWord> listed;
    for (const PdfWord& word : page.Words)
        if (word.Text.size() > 1 && word.Text != QLatin1String("Words"))
            listed << word;
    QCOMPARE(listed.size(), words.size());
    for (const PdfWord& word : listed)
        QVERIFY2(frame.contains(word.Box), qPrintable(describe(word)));

    // The reader gives words in an order of its own: the columns are found by their left edges,
    // each read from top to bottom.
    QList<QList<PdfWord>> columns;
    std::sort(listed.begin(), listed.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.Box.left() < b.Box.left(); });
    for (const PdfWord& word : listed) {
        if (columns.isEmpty() || word.Box.left() - columns.last().first().Box.left() > 1)
            columns.append(QList<PdfWord>());
        columns.last() << word;
    }
    QCOMPARE(columns.size(), (words.size() + 9) / 10);
    // Text boxes start at the glyphs' origin and their font's ascent: within a point.
    auto near = [](double found, double expected) { return qAbs(found - expected) < 1; };
    double left = origin.x() + 720.0 / 20;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        QList<PdfWord>& column = columns[c];
        std::sort(column.begin(), column.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.Box.top() < b.Box.top(); });
        QCOMPARE(column.size(), std::min<qsizetype>(10, words.size() - c * 10));
        double widest = 0;
        for (qsizetype row = 0; row < column.size(); ++row) {
            const PdfWord& word = column[row];
            const QString what = describe(word) + QStringLiteral("; column at %1").arg(left);
            QCOMPARE(word.Text, words[c * 10 + row]);
            QVERIFY2(near(word.Box.left(), left), qPrintable(what));
            QVERIFY2(near(word.Box.top(), origin.y() + (1800 + row * lineHeight) / 20),
                     qPrintable(what));
            widest = std::max(widest, word.Box.width());
        }
        // The next column starts a gap, shrunk with the words, beyond this one's widest word.
        left += widest + gap / 20;
    }
}

QTEST_MAIN(tst_Display)
#include "tst_display.moc"
