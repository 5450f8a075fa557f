#include "DrawingTestData.h"
#include "ImageChanges.h"
#include "PdfText.h"
#include "RecordingSurface.h"
#include "TestMain.h"
#include "display/PuzzleDrawing.h"
#include "platform/files/PageImage.h"
#include "platform/files/PrinterSurface.h"
#include "platform/widgets/PrinterPageSetup.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using Kind = RecordedOperation::Kind;

namespace {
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

// The Orchard page of the grid, printed to a PDF in the folder as the print command prints it;
// the file's name.
QString PrintOrchard(const QTemporaryDir& dir, const QString& name, const LetterGrid& grid,
                     std::span<const WordSpan> answers) {
    const QString fileName = dir.filePath(name);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(fileName);
    PrinterSurface page(printer);
    if (!PrintPuzzlePage(page, QStringLiteral("Orchard"), Fruits(), grid.View(), answers))
        qFatal("the page was not printed");
    return fileName;
}

// The grid's prints come last, row by row: N * N of them.
std::vector<RecordedOperation> GridPrints(const RecordingSurface& surface, int size) {
    const std::vector<RecordedOperation> prints = Prints(surface);
    return {prints.end() - size * size, prints.end()};
}

} // namespace

// The printed page: its layout on the recording surface, and a real page read back from PDF.
Q_DECLARE_METATYPE(PageImageFormat)

class TestPrintedPage : public QObject {
    Q_OBJECT

private slots:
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
    void printedWordListInsideTheFrame_data();
    void printedWordListInsideTheFrame();
    void pageAsPicture_data();
    void pageAsPicture();

    // The answer key.
    void answerKeyOutlinesEveryWord_data();
    void answerKeyOutlinesEveryWord();
    void printedAnswerKey();
    void printedRingsStayApart_data();
    void printedRingsStayApart();
    void pictureKeepsItsPixels_data();
    void pictureKeepsItsPixels();
    void pdfKeepsItsPixels_data();
    void pdfKeepsItsPixels();
};

void TestPrintedPage::gridStepAndFont_data() {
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

void TestPrintedPage::gridStepAndFont() {
    QFETCH(int, size);
    QFETCH(double, largest);
    QFETCH(double, grain);
    QFETCH(double, points);
    QFETCH(int, step);
    QFETCH(int, top);
    QFETCH(int, left);

    RecordingSurface printer;
    printer.SetFontSizeRule([largest, grain](const RecordedFont& font) {
        const double given = grain > 0 ? std::floor(font.size / grain) * grain : font.size;
        return largest > 0 ? std::min(given, largest) : given;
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

void TestPrintedPage::wordColumns_data() {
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

void TestPrintedPage::wordColumns() {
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

void TestPrintedPage::wordListInsideTheFrame_data() {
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

void TestPrintedPage::wordListInsideTheFrame() {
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

void TestPrintedPage::frame_data() {
    QTest::addColumn<double>("width");      // of the page
    QTest::addColumn<double>("wordPoints"); // the size the printer gives for 11 points
    QTest::addColumn<int>("words");
    QTest::addColumn<double>("bottom");

    QTest::newRow("no words") << 11520.0 << 11.0 << 0 << 1584 + 11 * 330 + 0.3;
    QTest::newRow("40 words, a narrower page") << 10000.0 << 11.0 << 40 << 1584 + 11 * 330 + 0.3;
    QTest::newRow("lines of 315") << 11520.0 << 10.5 << 5 << 1584 + 11 * 315 + 0.3;
}

void TestPrintedPage::frame() {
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

void TestPrintedPage::title_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("x");

    // Half of 1000.5 is not taken to a whole twip.
    QTest::newRow("New Puzzle") << 11520.0 << QStringLiteral("New Puzzle") << 5259.75;
    QTest::newRow("odd page width") << 11521.0 << QStringLiteral("New Puzzle") << 5260.25;
    QTest::newRow("empty") << 9001.0 << QString() << 4500.25;
    QTest::newRow("wider than the page") << 2000.0 << QString(30, u'T') << -500.25;
}

void TestPrintedPage::title() {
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

void TestPrintedPage::pageFontsAndEnd() {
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

void TestPrintedPage::printedWordListInsideTheFrame_data() {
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

void TestPrintedPage::printedWordListInsideTheFrame() {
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

void TestPrintedPage::answerKeyOutlinesEveryWord_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("10 by 10") << 10;
    QTest::newRow("30 by 30") << 30;
}

void TestPrintedPage::answerKeyOutlinesEveryWord() {
    QFETCH(int, size);
    const LetterGrid grid = GridOfSide(size);
    const std::vector<WordSpan> spans = SpansInEveryDirection(size);
    const QStringList words = Fruits();
    RecordingSurface plain;
    QVERIFY(PrintPuzzlePage(plain, QStringLiteral("Orchard"), words, grid.View()));
    RecordingSurface key;
    QVERIFY(PrintPuzzlePage(key, QStringLiteral("Orchard"), words, grid.View(), spans));

    // The page without answers has no outline.
    QVERIFY(plain.OperationsOf(Kind::Capsule).empty());

    // One outline per word, from the middle of its first letter's ink to that of its last.
    const std::vector<RecordedOperation> letters = GridPrints(key, size);
    const auto letter = [&](GridCell cell) {
        return letters[static_cast<std::size_t>((cell.Row - 1) * size + cell.Column - 1)];
    };
    const std::vector<RecordedOperation> outlines = key.OperationsOf(Kind::Capsule);
    QCOMPARE(outlines.size(), spans.size());
    const double step = letters[1].from.x() - letters[0].from.x();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const WordSpan& span = spans[i];
        const RecordedOperation& outline = outlines[i];
        QVERIFY(ThroughCapital(outline.from, letter(span.First())));
        QVERIFY(ThroughCapital(outline.to, letter(span.Last())));
        // Round the letters, and clear of the outline of a neighbouring parallel diagonal, whose
        // middle line is step x sqrt(2) / 2 away; grey, and empty, so that every letter stays
        // black on white.
        QVERIFY(outline.radius > letters[0].font.size * 20 / 2);
        QVERIFY(outline.radius + outline.drawWidth * TwipsSurface::TwipsPerDrawWidth / 2 <
                step * std::sqrt(2.0) / 4);
        QCOMPARE(outline.line.red(), outline.line.green());
        QCOMPARE(outline.line.green(), outline.line.blue());
        QVERIFY(outline.line.red() > 64 && outline.line.red() < 192);
        QCOMPARE(outline.fill.alpha(), 0);
    }
    // The outlines go under the letters.
    const auto& operations = key.Operations();
    const auto lastOutline = std::find_if(operations.rbegin(), operations.rend(),
                                          [](auto& op) { return op.kind == Kind::Capsule; });
    QVERIFY(std::distance(operations.begin(), lastOutline.base()) <=
            std::distance(operations.begin(),
                          std::find_if(operations.begin(), operations.end(), [&](auto& op) {
                              return op.kind == Kind::Print && op.from == letters[0].from &&
                                     op.text == letters[0].text;
                          })));

    // The same page with one more line, centred under the title and above the frame, which
    // ends in the grid's code.
    std::vector<RecordedOperation> prints = Prints(key);
    const QString label = QStringLiteral("Answer Key \u00B7 ") + GridCode(grid.View());
    const auto line =
        std::find_if(prints.begin(), prints.end(), [&](auto& op) { return op.text == label; });
    QVERIFY(line != prints.end());
    QCOMPARE(line - prints.begin(), 1);
    QCOMPARE(line->from.x(), (key.ScaleWidth() - 100.0 * line->text.size()) / 2);
    QVERIFY(line->from.y() >= prints[0].from.y() + 26 * 20);
    QVERIFY(line->from.y() + line->font.size * 20 <= 1584);
    QVERIFY(!line->font.bold);
    prints.erase(line);
    const std::vector<RecordedOperation> plainPrints = Prints(plain);
    QCOMPARE(prints.size(), plainPrints.size());
    for (std::size_t i = 0; i < prints.size(); ++i) {
        QCOMPARE(prints[i].text, plainPrints[i].text);
        QCOMPARE(prints[i].from, plainPrints[i].from);
        QCOMPARE(prints[i].font, plainPrints[i].font);
    }
}

void TestPrintedPage::printedAnswerKey() {
    // Today's page and the answer key of the same puzzle, printed as the print command does.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const LetterGrid grid = GridOfSide(15);
    const std::vector<WordSpan> spans = SpansInEveryDirection(15);
    const PdfPage plain = ReadPdf(PrintOrchard(dir, QStringLiteral("plain.pdf"), grid, {}));
    const PdfPage key = ReadPdf(PrintOrchard(dir, QStringLiteral("key.pdf"), grid, spans));

    // Every word and letter where today's page has it; the words of the key's line besides.
    QCOMPARE(key.Pages, 1);
    const QStringList label = {QStringLiteral("Answer"), QStringLiteral("Key"),
                               QStringLiteral("\u00B7"), GridCode(grid.View())};
    QList<PdfWord> rest;
    QStringList line;
    for (const PdfWord& word : key.Words) {
        if (label.contains(word.Text))
            line << word.Text;
        else
            rest << word;
    }
    QCOMPARE(line, label);
    QCOMPARE(rest.size(), plain.Words.size());
    for (qsizetype i = 0; i < rest.size(); ++i) {
        QCOMPARE(rest[i].Text, plain.Words[i].Text);
        QVERIFY(qAbs(rest[i].Box.left() - plain.Words[i].Box.left()) < 0.01);
        QVERIFY(qAbs(rest[i].Box.top() - plain.Words[i].Box.top()) < 0.01);
    }
}

void TestPrintedPage::pageAsPicture_data() {
    QTest::addColumn<PageImageFormat>("format");
    QTest::newRow("PNG") << PageImageFormat::Png;
    QTest::newRow("SVG") << PageImageFormat::Svg;
}

// The page as a picture is the printed page on the printer's paper: inside the margins, and the
// paper's size at 300 dots per inch.
void TestPrintedPage::pageAsPicture() {
    QFETCH(PageImageFormat, format);
    const QPrinter printer(QPrinter::HighResolution);
    const QRect paper = printer.pageLayout().fullRectPixels(300);
    const QRect printable = printer.pageLayout().paintRectPixels(300);
    const LetterGrid grid = GridOfSide(12);
    QBuffer picture;
    QVERIFY(picture.open(QIODevice::WriteOnly));
    QVERIFY(
        PageImageWriter().Write(format, PageSetupOf(printer), picture, [&](PrinterSurface& page) {
            return PrintPuzzlePage(page, QStringLiteral("Zoo"),
                                   {QStringLiteral("LION"), QStringLiteral("TIGER")}, grid.View());
        }));

    if (format == PageImageFormat::Svg) {
        const QString svg = QString::fromUtf8(picture.data());
        QVERIFY(svg.contains(
            QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(paper.width()).arg(paper.height())));
        for (const char* text : {">Zoo<", ">LION<", ">TIGER<"})
            QVERIFY2(svg.contains(QLatin1String(text)), text);
        return;
    }
    QImage image;
    QVERIFY(image.loadFromData(picture.data(), "PNG"));
    QCOMPARE(image.size(), paper.size());
    // Ink inside the margins and none outside them: the title centred near the top, the grid
    // below, and white paper round it.
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 128)
                ++(printable.contains(x, y) ? inside : outside);
    QCOMPARE(outside, 0);
    QVERIFY(inside > 1000);
}

void TestPrintedPage::printedRingsStayApart_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("15 by 15, at the largest letters") << 15;
    QTest::newRow("30 by 30") << 30;
}

void TestPrintedPage::printedRingsStayApart() {
    QFETCH(int, size);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const LetterGrid grid = GridOfSide(size);
    // Two words on neighbouring parallel diagonals, each ringed alone on the answer key; a word
    // in the far corner makes every page a key.
    const WordSpan corner{1, size, size, size, size};
    const WordSpan first{2, 5, 5, 10, 10};
    const WordSpan second{3, 5, 6, 10, 11};
    const auto page = [&](const QString& name, const std::vector<WordSpan>& answers) {
        return PdfPageImage(PrintOrchard(dir, name, grid, answers), 150);
    };
    const QImage plain = page(QStringLiteral("corner.pdf"), {corner});
    const ImageChanges rings =
        ChangesOver(plain, page(QStringLiteral("first.pdf"), {corner, first}),
                    page(QStringLiteral("second.pdf"), {corner, second}), 72);
    QVERIFY(rings.First > 0 && rings.Second > 0);
    QCOMPARE(rings.Both, 0);
}

void TestPrintedPage::pictureKeepsItsPixels_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("largePrint");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QByteArray>("pixels");
    QTest::newRow("15 by 15, the puzzle")
        << 15 << false << false << QByteArray("1f67acc170309b01511f9c5386c626186b59e848");
    QTest::newRow("15 by 15, its key")
        << 15 << false << true << QByteArray("1f8ccb120ad318b9cebaa8d9a96eb0bffd02fe9e");
    QTest::newRow("30 by 30, its key")
        << 30 << false << true << QByteArray("14bc4a03acc5c11b782442e14ed561c596043c4f");
    QTest::newRow("12 by 12 in large print, its key")
        << 12 << true << true << QByteArray("53750b85e85d210dbe8e38b723fb322c029dd54c");
}

// A page as a picture keeps every pixel it had when it was drawn straight onto the grey page
// (the SHA-1 of its rows of grey), the rings of words that cross each other and meet in the
// middle cell included. The fonts are the test machine's: a change of them changes the figures.
void TestPrintedPage::pictureKeepsItsPixels() {
    QFETCH(int, size);
    QFETCH(bool, largePrint);
    QFETCH(bool, key);
    QFETCH(QByteArray, pixels);
    const QPrinter printer(QPrinter::HighResolution);
    const LetterGrid grid = GridOfSide(size);
    const std::vector<WordSpan> spans = key ? SpansInEveryDirection(size) : std::vector<WordSpan>();
    PuzzleOptions options;
    options.LargePrint = largePrint;
    QBuffer picture;
    QVERIFY(picture.open(QIODevice::WriteOnly));
    QVERIFY(PageImageWriter().Write(
        PageImageFormat::Png, PageSetupOf(printer), picture, [&](PrinterSurface& page) {
            return PrintPuzzlePage(page, QStringLiteral("Orchard"), Fruits(), grid.View(), spans,
                                   options);
        }));
    QImage image;
    QVERIFY(image.loadFromData(picture.data(), "PNG"));
    QCOMPARE(image.format(), QImage::Format_Grayscale8);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(image.constScanLine(y), image.width()));
    QCOMPARE(hash.result().toHex(), pixels);
}

void TestPrintedPage::pdfKeepsItsPixels_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("pixels");
    QTest::newRow("15 by 15, its key")
        << 15 << QByteArray("657b6464e3a16e909067f08fa136fcc163cd0c7b");
    QTest::newRow("30 by 30, its key")
        << 30 << QByteArray("0e7e9db64943ed4bdc286d916097580cff7f2fb9");
}

// The printed key, read back from its PDF and shown at 300 dots per inch, keeps every pixel.
void TestPrintedPage::pdfKeepsItsPixels() {
    QFETCH(int, size);
    QFETCH(QByteArray, pixels);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const LetterGrid grid = GridOfSide(size);
    const QImage page =
        PdfPageImage(
            PrintOrchard(dir, QStringLiteral("key.pdf"), grid, SpansInEveryDirection(size)), 300)
            .convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < page.height(); ++y)
        hash.addData(QByteArrayView(page.constScanLine(y), page.width() * 4));
    QCOMPARE(hash.result().toHex(), pixels);
}

QV_TEST_MAIN(TestPrintedPage)
#include "tst_printedpage.moc"
