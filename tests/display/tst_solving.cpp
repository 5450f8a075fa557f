#include "DrawingTestData.h"
#include "PdfText.h"
#include "ScriptedPlatform.h"
#include "WindowControls.h"
#include "display/PuzzleDrawing.h"
#include "display/PuzzleSolving.h"
#include "display/frmPuzzle.h"
#include "platform/PictureBox.h"
#include "platform/PictureSurface.h"
#include "platform/RandomSource.h"
#include "platform/WordListBox.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {
// A 10 by 10 puzzle of X with four words: CAT along row 2, DOG down column 8, OWL on the
// diagonal from (5, 5), EMU along row 9; and CAT once more along row 7, where it was not placed.
const QStringList ZooWords = {"CAT", "DOG", "OWL", "EMU"};

struct ZooPuzzle {
    LetterGrid Grid;
    std::vector<WordSpan> Spans;
};

ZooPuzzle MakeZoo() {
    ZooPuzzle zoo;
    zoo.Grid.Side = 10;
    for (auto& row : zoo.Grid.Cells)
        row.fill(u'X');
    const auto write = [&](const QString& word, int row, int column, int rowStep, int columnStep) {
        for (QChar letter : word) {
            zoo.Grid.Cells[row][column] = letter.unicode();
            row += rowStep;
            column += columnStep;
        }
    };
    write(QStringLiteral("CAT"), 2, 2, 0, 1);
    write(QStringLiteral("DOG"), 2, 8, 1, 0);
    write(QStringLiteral("OWL"), 5, 5, 1, 1);
    write(QStringLiteral("EMU"), 9, 6, 0, 1);
    write(QStringLiteral("CAT"), 7, 1, 0, 1);
    zoo.Spans = {{1, 2, 2, 2, 4}, {2, 2, 8, 4, 8}, {3, 5, 5, 7, 7}, {4, 9, 6, 9, 8}};
    return zoo;
}

// How many pixels of the picture have the colour.
int PixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// The fillings of a found word and of a selection, and the answers' rings, as the grid draws
// them.
const QColor FoundFill(196, 232, 196);
const QColor SelectionFill(204, 220, 250);
} // namespace

// Solving the puzzle on screen, with the mouse and with the keys, on the real window.
class TestSolving : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home;
    ScriptedPlatform platform;
    ClockRandomSource random{StillClock};
    std::unique_ptr<frmMain> window;
    QPointer<frmPuzzle> puzzle;
    ZooPuzzle zoo = MakeZoo();

    PictureBox* Grid() const { return FindControl<PictureBox>(puzzle, "pctPuzzle"); }
    QImage Picture() const { return Grid()->grab().toImage(); }
    // The middle of a cell's letter, in the picture box's pixels.
    QPoint At(int row, int column) const {
        PictureSurface picture(*Grid());
        const ScreenGridLayout layout(picture, zoo.Grid.View());
        return (layout.Centre(row, column) / PictureBox::TwipsPerPixel).toPoint();
    }
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(Grid(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Grid(), (from + to) / 2);
        QTest::mouseMove(Grid(), to);
        QTest::mouseRelease(Grid(), Qt::LeftButton, {}, to);
    }
    bool Struck(int slot) const {
        const QLabel* label = puzzle->lblWords[static_cast<std::size_t>(slot - 1)];
        return label->font().strikeOut() && label->accessibleDescription() == "Found";
    }
    QAction* AnswersButton() const {
        return FindControl<QAction>(puzzle->PuzzleToolbar, "Answers");
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    }
    // A puzzle made as the user makes one, then given the known grid above.
    void init() {
        platform = ScriptedPlatform();
        window = std::make_unique<frmMain>(platform, random);
        window->Start();
        auto* list = FindControl<WordListBox>(window.get(), "lstWordlist");
        for (const QString& word : ZooWords)
            list->AddItem(word, list->ListCount());
        window->cmdCreatePuzzle_Click();
        puzzle = window->PuzzleWindow;
        QVERIFY(puzzle);
        puzzle->ShowPuzzleText(QStringLiteral("Zoo"), ZooWords);
        puzzle->ShowGrid(zoo.Grid.View(), zoo.Spans);
    }
    void cleanup() {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void selectionFollowsTheNearestLine_data();
    void selectionFollowsTheNearestLine();
    void dragsFindPlacedWords();
    void dragsThatFindNothing_data();
    void dragsThatFindNothing();
    void keysFindWords();
    void answersButton();
    void printingShowsTheAnswersOnly();
};

void TestSolving::selectionFollowsTheNearestLine_data() {
    QTest::addColumn<QPointF>("towards"); // columns, rows
    QTest::addColumn<GridCell>("end");

    // From (5, 5) on a 10 by 10 grid.
    QTest::newRow("the start itself") << QPointF(5.3, 4.8) << GridCell{5, 5};
    QTest::newRow("right") << QPointF(8.2, 5.4) << GridCell{5, 8};
    QTest::newRow("left") << QPointF(1.9, 4.7) << GridCell{5, 2};
    QTest::newRow("up") << QPointF(5.3, 1.2) << GridCell{1, 5};
    QTest::newRow("down and right") << QPointF(7.2, 6.8) << GridCell{7, 7};
    QTest::newRow("up and left") << QPointF(3.1, 2.6) << GridCell{3, 3};
    QTest::newRow("down and left, far") << QPointF(-3, 13) << GridCell{9, 1};
    QTest::newRow("right, past the edge") << QPointF(15, 5) << GridCell{5, 10};
    QTest::newRow("up and right, stopped by the top") << QPointF(11, -2) << GridCell{1, 9};
}

void TestSolving::selectionFollowsTheNearestLine() {
    QFETCH(QPointF, towards);
    QFETCH(GridCell, end);
    QCOMPARE(SelectionEnd({5, 5}, towards, 10), end);
}

void TestSolving::dragsFindPlacedWords() {
    const QImage unsolved = Picture();
    // While the mouse is down, the cells it went over are marked.
    QTest::mousePress(Grid(), Qt::LeftButton, {}, At(2, 2));
    QTest::mouseMove(Grid(), At(2, 4));
    QVERIFY(PixelsOf(Picture(), SelectionFill) > 0);
    QTest::mouseRelease(Grid(), Qt::LeftButton, {}, At(2, 4));
    // Forward: CAT is found, its mark stays and its label is struck through.
    QVERIFY(Struck(1));
    const QImage one = Picture();
    QCOMPARE(PixelsOf(one, SelectionFill), 0);
    QVERIFY(PixelsOf(one, FoundFill) > 0);
    QVERIFY(!Struck(2) && !Struck(3) && !Struck(4));
    QCOMPARE(puzzle->windowTitle(), QStringLiteral("Quorvalith-Zoo"));

    // Backward, from the G up to the D; and on the diagonal, from a point near the last cell.
    Drag(At(4, 8), At(2, 8));
    QVERIFY(Struck(2));
    Drag(At(5, 5), At(7, 7) + QPoint(4, -3));
    QVERIFY(Struck(3));
    // A word found again stays found.
    Drag(At(2, 4), At(2, 2));
    QVERIFY(Struck(1));
    QCOMPARE(puzzle->windowTitle(), QStringLiteral("Quorvalith-Zoo"));
    // The last word: the caption says so.
    Drag(At(9, 8), At(9, 6));
    QVERIFY(Struck(4));
    QCOMPARE(puzzle->windowTitle(), QStringLiteral("Quorvalith-Zoo — all 4 words found"));
    QVERIFY(Picture() != unsolved);

    // Going back and creating again starts afresh.
    puzzle->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->cmdCreatePuzzle_Click();
    puzzle = window->PuzzleWindow;
    QVERIFY(puzzle);
    for (int slot = 1; slot <= 4; ++slot)
        QVERIFY(!Struck(slot));
    QCOMPARE(PixelsOf(Picture(), FoundFill), 0);
}

void TestSolving::dragsThatFindNothing_data() {
    QTest::addColumn<GridCell>("from");
    QTest::addColumn<GridCell>("to");
    QTest::addColumn<QPoint>("beyond"); // pixels from the last cell's letter

    QTest::newRow("CAT where it was not placed") << GridCell{7, 1} << GridCell{7, 3} << QPoint();
    QTest::newRow("part of a word") << GridCell{2, 2} << GridCell{2, 3} << QPoint();
    QTest::newRow("past a word's end") << GridCell{2, 2} << GridCell{2, 5} << QPoint();
    QTest::newRow("one letter") << GridCell{9, 6} << GridCell{9, 6} << QPoint();
    QTest::newRow("off the grid on the left") << GridCell{2, 4} << GridCell{2, 1} << QPoint(-40, 0);
    QTest::newRow("out past the bottom") << GridCell{7, 7} << GridCell{10, 7} << QPoint(0, 60);
}

void TestSolving::dragsThatFindNothing() {
    QFETCH(GridCell, from);
    QFETCH(GridCell, to);
    QFETCH(QPoint, beyond);
    const QImage unsolved = Picture();
    Drag(At(from.Row, from.Column), At(to.Row, to.Column) + beyond);
    for (int slot = 1; slot <= 4; ++slot)
        QVERIFY(!Struck(slot));
    // The selection vanishes: the grid is as it was.
    QCOMPARE(Picture(), unsolved);
    QCOMPARE(puzzle->windowTitle(), QStringLiteral("Quorvalith-Zoo"));
}

void TestSolving::keysFindWords() {
    puzzle->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(puzzle));
    const QImage unsolved = Picture();
    // Tab reaches the grid; its cursor shows while it has the focus.
    while (puzzle->focusWidget() != Grid())
        QTest::keyClick(puzzle->focusWidget(), Qt::Key_Tab);
    QVERIFY(Picture() != unsolved);
    QCOMPARE(Grid()->accessibleName(), QStringLiteral("Letter grid, 10 by 10, row 1, column 1: X"));
    // From the top left corner to the C of CAT, Space, two cells on, Space.
    QTest::keyClick(Grid(), Qt::Key_Down);
    QTest::keyClick(Grid(), Qt::Key_Right);
    QCOMPARE(Grid()->accessibleName(), QStringLiteral("Letter grid, 10 by 10, row 2, column 2: C"));
    QTest::keyClick(Grid(), Qt::Key_Space);
    QTest::keyClick(Grid(), Qt::Key_Right);
    QTest::keyClick(Grid(), Qt::Key_Right);
    QVERIFY(PixelsOf(Picture(), SelectionFill) > 0);
    QTest::keyClick(Grid(), Qt::Key_Space);
    QVERIFY(Struck(1));
    // Escape gives up a selection, and the window stays; a second Escape goes back.
    QTest::keyClick(Grid(), Qt::Key_Space);
    QTest::keyClick(Grid(), Qt::Key_Down);
    QTest::keyClick(Grid(), Qt::Key_Escape);
    QVERIFY(puzzle->isVisible());
    QCOMPARE(PixelsOf(Picture(), SelectionFill), 0);
    // Up the D, O, G column backwards: from (4, 8) to (2, 8).
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(Grid(), Qt::Key_Right);
    QTest::keyClick(Grid(), Qt::Key_Down);
    QTest::keyClick(Grid(), Qt::Key_Space);
    QTest::keyClick(Grid(), Qt::Key_Up);
    QTest::keyClick(Grid(), Qt::Key_Up);
    QTest::keyClick(Grid(), Qt::Key_Space);
    QVERIFY(Struck(2));
    QVERIFY(!Struck(3));
    QTest::keyClick(Grid(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!puzzle);
}

void TestSolving::answersButton() {
    const QImage hidden = Picture();
    QVERIFY(AnswersButton()->isCheckable());
    QVERIFY(!puzzle->AnswersShown());
    // Pressed, the button stays down and every word is ringed; pressed again, the grid is
    // exactly as before.
    AnswersButton()->trigger();
    QVERIFY(AnswersButton()->isChecked());
    QVERIFY(puzzle->AnswersShown());
    const QImage shown = Picture();
    QVERIFY(PixelsOf(shown, QColor(192, 40, 24)) > 0);
    AnswersButton()->trigger();
    QVERIFY(!puzzle->AnswersShown());
    QCOMPARE(Picture(), hidden);
    // A screen reader toggles the button without a click: the grid follows it.
    AnswersButton()->setChecked(true);
    QCOMPARE(Picture(), shown);
}

void TestSolving::printingShowsTheAnswersOnly() {
    const QString folder = QDir(home.path()).filePath(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(folder));
    const QString fileName = QDir(folder).filePath(QStringLiteral("New Puzzle.pdf"));
    // The printed page's words, and the page as a reader independent of the writer shows it.
    struct Printed {
        PdfPage Text;
        QImage Page;
    };
    const auto printed = [&] {
        platform.PrinterAnswers.enqueue(true);
        puzzle->cmdPrint_Click();
        Printed page{ReadPdf(fileName), PdfPageImage(fileName)};
        QFile::remove(fileName);
        return page;
    };
    const Printed plain = printed();
    // A word found changes nothing on the paper.
    Drag(At(2, 2), At(2, 4));
    QVERIFY(Struck(1));
    const Printed solved = printed();
    QVERIFY(!plain.Page.isNull());
    QCOMPARE(solved.Page, plain.Page);
    // With the answers shown, the page is the answer key: rings besides a line of words.
    AnswersButton()->trigger();
    const Printed key = printed();
    QCOMPARE(key.Text.Words.size(), plain.Text.Words.size() + 2);
    QStringList words;
    for (const PdfWord& word : key.Text.Words)
        words << word.Text;
    QVERIFY(words.join(u' ').startsWith(QStringLiteral("New Puzzle Answer Key CAT DOG OWL EMU")));
    QVERIFY(key.Page != plain.Page);
}

QTEST_MAIN(TestSolving)
#include "tst_solving.moc"
