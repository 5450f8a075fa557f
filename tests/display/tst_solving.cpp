#include "DrawingTestData.h"
#include "ImageChanges.h"
#include "PdfText.h"
#include "ScriptedPlatform.h"
#include "TestMain.h"
#include "WindowControls.h"
#include "display/PuzzleAccessible.h"
#include "display/PuzzleDrawing.h"
#include "display/PuzzleSolving.h"
#include "display/frmPuzzle.h"
#include "platform/core/RandomSource.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/PictureSurface.h"
#include "platform/widgets/WordListBox.h"
#include "shell/frmMain.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
struct KnownPuzzle {
    LetterGrid Grid;
    std::vector<WordSpan> Spans;
};

// A 10 by 10 grid of X.
LetterGrid GridOfX() {
    LetterGrid grid;
    grid.Side = 10;
    for (auto& row : grid.Cells)
        row.fill(u'X');
    return grid;
}

// The word's letters from the cell on, a step at a time.
void Write(LetterGrid& grid, const QString& word, int row, int column, int rowStep,
           int columnStep) {
    for (QChar letter : word) {
        grid.Cells[row][column] = letter.unicode();
        row += rowStep;
        column += columnStep;
    }
}

// Four words: CAT along row 2, DOG down column 8, OWL on the diagonal from (5, 5), EMU along
// row 9.
const QStringList ZooWords = {"CAT", "DOG", "OWL", "EMU"};

KnownPuzzle MakeZoo() {
    KnownPuzzle zoo{GridOfX(),
                    {{1, 2, 2, 2, 4}, {2, 2, 8, 4, 8}, {3, 5, 5, 7, 7}, {4, 9, 6, 9, 8}}};
    Write(zoo.Grid, QStringLiteral("CAT"), 2, 2, 0, 1);
    Write(zoo.Grid, QStringLiteral("DOG"), 2, 8, 1, 0);
    Write(zoo.Grid, QStringLiteral("OWL"), 5, 5, 1, 1);
    Write(zoo.Grid, QStringLiteral("EMU"), 9, 6, 0, 1);
    return zoo;
}

// Words read where they were not placed: SEA LION along row 2 from (2, 1), placed without its
// space, with LION inside it; LION down column 10 from (5, 10); SEALION, the same letters, down
// column 1 from (3, 1); and SEALION once more, down and left from (4, 7), where no word was
// placed.
const QStringList SeaWords = {"LION", "SEA LION", "SEALION"};

KnownPuzzle MakeSea() {
    KnownPuzzle sea{GridOfX(), {{1, 5, 10, 8, 10}, {2, 2, 1, 2, 7}, {3, 3, 1, 9, 1}}};
    Write(sea.Grid, QStringLiteral("LION"), 5, 10, 1, 0);
    Write(sea.Grid, QStringLiteral("SEALION"), 2, 1, 0, 1);
    Write(sea.Grid, QStringLiteral("SEALION"), 3, 1, 1, 0);
    Write(sea.Grid, QStringLiteral("SEALION"), 4, 7, 1, -1);
    return sea;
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
    KnownPuzzle zoo = MakeZoo();
    KnownPuzzle sea = MakeSea();
    LetterGrid large = GridOfSide(30);
    // The touch screen a finger is laid on; the platform keeps a device until it is deleted.
    std::unique_ptr<QPointingDevice> screen{QTest::createTouchDevice()};

    PictureBox* Grid() const { return FindControl<PictureBox>(puzzle, "pctPuzzle"); }
    QImage Picture() const { return Grid()->grab().toImage(); }
    // The middle of a cell's letter, in the picture box's pixels.
    QPoint At(int row, int column) const {
        PictureSurface picture(*Grid());
        const ScreenGridLayout layout(picture, zoo.Grid.View());
        return Grid()->PixelsOf(layout.Centre(row, column)).toPoint();
    }
    QPoint At(GridCell cell) const { return At(cell.Row, cell.Column); }
    // The colour halfway from the cell's letter to the next one toward `towards`, clear of both.
    QColor NextTo(const QImage& picture, GridCell cell, GridCell towards) const {
        const auto step = [](int from, int to) { return (to > from) - (to < from); };
        const GridCell next{cell.Row + step(cell.Row, towards.Row),
                            cell.Column + step(cell.Column, towards.Column)};
        return picture.pixelColor((At(cell) + At(next)) / 2);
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
    void ShowSea() {
        puzzle->ShowPuzzleText(QStringLiteral("Sea"), SeaWords);
        puzzle->ShowGrid(sea.Grid.View(), sea.Spans);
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
    void dragsFindWordsWhereverTheyLie_data();
    void dragsFindWordsWhereverTheyLie();
    void aWordIsFoundOnce();
    void dragsThatFindNothing_data();
    void dragsThatFindNothing();
    void dragsThatStrayOffTheGrid_data();
    void dragsThatStrayOffTheGrid();
    void keysFindWords();
    void solvingAtEveryScale_data();
    void solvingAtEveryScale();
    void answersButton();
    void answerRingsStayApart_data();
    void answerRingsStayApart();
    void printingShowsTheAnswersOnly();
    void smallLettersSolveAlike();
    void hintsAndHiddenWordsSolveAlike_data();
    void hintsAndHiddenWordsSolveAlike();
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

void TestSolving::dragsFindWordsWhereverTheyLie_data() {
    QTest::addColumn<GridCell>("from");
    QTest::addColumn<GridCell>("to");
    QTest::addColumn<int>("slot");

    QTest::newRow("inside another word") << GridCell{2, 4} << GridCell{2, 7} << 1;
    QTest::newRow("backwards, inside another word") << GridCell{2, 7} << GridCell{2, 4} << 1;
    QTest::newRow("where it was placed") << GridCell{5, 10} << GridCell{8, 10} << 1;
    QTest::newRow("with a space, where no word was placed")
        << GridCell{10, 1} << GridCell{4, 7} << 2;
    QTest::newRow("the word placed there before one of the same letters")
        << GridCell{3, 1} << GridCell{9, 1} << 3;
}

void TestSolving::dragsFindWordsWhereverTheyLie() {
    QFETCH(GridCell, from);
    QFETCH(GridCell, to);
    QFETCH(int, slot);
    ShowSea();
    Drag(At(from), At(to));
    for (int word = 1; word <= SeaWords.size(); ++word)
        QCOMPARE(Struck(word), word == slot);
    // The band stays on the cells selected, from end to end, and not where the word was placed.
    const QImage found = Picture();
    QCOMPARE(PixelsOf(found, SelectionFill), 0);
    QCOMPARE(NextTo(found, from, to), FoundFill);
    QCOMPARE(NextTo(found, to, from), FoundFill);
    const WordSpan placed = sea.Spans[static_cast<std::size_t>(slot - 1)];
    if (placed.First() != from && placed.First() != to)
        QVERIFY(NextTo(found, placed.First(), placed.Last()) != FoundFill);
}

void TestSolving::aWordIsFoundOnce() {
    ShowSea();
    Drag(At(2, 4), At(2, 7));
    QVERIFY(Struck(1));
    const QImage found = Picture();
    // Selected again where it was placed, it finds nothing new.
    Drag(At(5, 10), At(8, 10));
    QCOMPARE(Picture(), found);
}

void TestSolving::dragsThatFindNothing_data() {
    QTest::addColumn<GridCell>("from");
    QTest::addColumn<GridCell>("to");
    QTest::addColumn<QPoint>("beyond"); // pixels from the last cell's letter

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

void TestSolving::dragsThatStrayOffTheGrid_data() {
    QTest::addColumn<GridCell>("from");
    QTest::addColumn<GridCell>("left"); // the last cell under the pointer before it left
    QTest::addColumn<QPoint>("beyond"); // pixels from that cell's letter, off the grid
    QTest::addColumn<GridCell>("back");
    QTest::addColumn<int>("slot");

    QTest::newRow("past the top, back where it left")
        << GridCell{4, 8} << GridCell{2, 8} << QPoint(0, -70) << GridCell{2, 8} << 2;
    QTest::newRow("past the bottom, back further on")
        << GridCell{9, 6} << GridCell{9, 7} << QPoint(0, 70) << GridCell{9, 8} << 4;
    QTest::newRow("out of the picture")
        << GridCell{5, 5} << GridCell{6, 6} << QPoint(300, 0) << GridCell{7, 7} << 3;
}

void TestSolving::dragsThatStrayOffTheGrid() {
    QFETCH(GridCell, from);
    QFETCH(GridCell, left);
    QFETCH(QPoint, beyond);
    QFETCH(GridCell, back);
    QFETCH(int, slot);
    QTest::mousePress(Grid(), Qt::LeftButton, {}, At(from));
    QTest::mouseMove(Grid(), At(left));
    const QImage leaving = Picture();
    QVERIFY(PixelsOf(leaving, SelectionFill) > 0);
    // Off the grid the band stays as the pointer left it; back on, it follows the pointer again.
    QTest::mouseMove(Grid(), At(left) + beyond);
    QCOMPARE(Picture(), leaving);
    QTest::mouseMove(Grid(), At(back));
    QTest::mouseRelease(Grid(), Qt::LeftButton, {}, At(back));
    QVERIFY(Struck(slot));
    QCOMPARE(PixelsOf(Picture(), SelectionFill), 0);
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
    // A screen reader hears the word found where the focus is, and the cell again once the keys
    // move on.
    const auto spoken = [this] {
        return QAccessible::queryAccessibleInterface(puzzle->focusWidget())
            ->text(QAccessible::Name);
    };
    QCOMPARE(spoken(), QStringLiteral("CAT found, 1 of 4 words"));
    // Escape gives up a selection, and the window stays; a second Escape goes back.
    QTest::keyClick(Grid(), Qt::Key_Space);
    QTest::keyClick(Grid(), Qt::Key_Down);
    QTest::keyClick(Grid(), Qt::Key_Escape);
    QVERIFY(puzzle->isVisible());
    QCOMPARE(PixelsOf(Picture(), SelectionFill), 0);
    QCOMPARE(spoken(), QStringLiteral("Letter grid, 10 by 10, row 3, column 4: X"));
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
    QCOMPARE(spoken(), QStringLiteral("DOG found, 2 of 4 words"));
    QTest::keyClick(Grid(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!puzzle);
}

void TestSolving::solvingAtEveryScale_data() {
    QTest::addColumn<QSize>("size"); // an empty size: full screen
    QTest::addColumn<bool>("touch");

    QTest::newRow("design size, mouse") << QSize(860, 553) << false;
    QTest::newRow("design size, finger") << QSize(860, 553) << true;
    QTest::newRow("half again as large, mouse") << QSize(1290, 818) << false;
    QTest::newRow("small, finger") << QSize(430, 300) << true;
    QTest::newRow("wide and low, mouse") << QSize(1500, 400) << false;
    QTest::newRow("full screen, finger") << QSize() << true;
}

void TestSolving::solvingAtEveryScale() {
    QFETCH(QSize, size);
    QFETCH(bool, touch);
    if (size.isEmpty())
        puzzle->ToggleFullScreen();
    else
        puzzle->resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(puzzle));
    QCOMPARE(Grid()->Scale() == 1.0, size == QSize(860, 553));

    // A word along a row, one backwards down a column and one on a diagonal, from each letter's
    // middle as the picture shows it now.
    QPointingDevice* finger = screen.get();
    const auto drag = [&](GridCell from, GridCell to) {
        if (!touch)
            return Drag(At(from), At(to));
        QTest::touchEvent(Grid(), finger).press(0, At(from), Grid());
        QTest::touchEvent(Grid(), finger).move(0, (At(from) + At(to)) / 2, Grid());
        QTest::touchEvent(Grid(), finger).move(0, At(to), Grid());
        QTest::touchEvent(Grid(), finger).release(0, At(to), Grid());
    };
    drag({2, 2}, {2, 4});
    drag({4, 8}, {2, 8});
    drag({5, 5}, {7, 7});
    QVERIFY(Struck(1) && Struck(2) && Struck(3) && !Struck(4));
    // The band lies under the letters between.
    QCOMPARE(NextTo(Picture(), {2, 2}, {2, 3}), FoundFill);
    // One cell short finds nothing.
    drag({9, 6}, {9, 7});
    QVERIFY(!Struck(4));

    // Assistive technology's image is the grid's ten by ten cells, a step across each, round
    // the letters' middles; not the paper round them.
    const QRect image = QAccessible::queryAccessibleInterface(Grid())->rect();
    const QRect cells(Grid()->mapToGlobal(At(1, 1)), Grid()->mapToGlobal(At(10, 10)));
    const double step = (At(1, 10).x() - At(1, 1).x()) / 9.0;
    QVERIFY(image.contains(cells));
    QVERIFY(std::abs(image.width() - 10 * step) <= 1);
    QVERIFY(std::abs(image.height() - 10 * step) <= 1);
    QVERIFY(std::abs((cells.left() - image.left()) - step / 2) <= 2);
    QVERIFY(std::abs((image.bottom() - cells.bottom()) - step / 2) <= 2);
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

void TestSolving::answerRingsStayApart_data() {
    QTest::addColumn<WordSpan>("first");
    QTest::addColumn<WordSpan>("second");

    // On a 30 by 30 grid, whose letters stand closest.
    QTest::newRow("diagonals down and right")
        << WordSpan{1, 5, 5, 10, 10} << WordSpan{1, 5, 6, 10, 11};
    QTest::newRow("diagonals up and right")
        << WordSpan{1, 10, 5, 5, 10} << WordSpan{1, 10, 6, 5, 11};
    QTest::newRow("rows") << WordSpan{1, 5, 5, 5, 10} << WordSpan{1, 6, 5, 6, 10};
}

void TestSolving::answerRingsStayApart() {
    QFETCH(WordSpan, first);
    QFETCH(WordSpan, second);
    AnswersButton()->trigger();
    const auto ringed = [&](std::vector<WordSpan> spans) {
        puzzle->ShowGrid(large.View(), std::move(spans));
        return Picture();
    };
    // Each word's ring alone: no pixel belongs to both.
    const ImageChanges rings = ChangesOver(ringed({}), ringed({first}), ringed({second}), 100);
    QVERIFY(rings.First > 0 && rings.Second > 0);
    QCOMPARE(rings.Both, 0);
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
    // With the answers shown, the page is the answer key: rings besides a line of words, which
    // ends in the grid's code; the puzzle alone carries none.
    AnswersButton()->trigger();
    const Printed key = printed();
    QCOMPARE(key.Text.Words.size(), plain.Text.Words.size() + 4);
    QStringList words;
    for (const PdfWord& word : key.Text.Words)
        words << word.Text;
    const QString code = GridCode(GridOf(window->Engine));
    QVERIFY2(words.join(u' ').startsWith(QStringLiteral("New Puzzle Answer Key \u00B7 ") + code +
                                         QStringLiteral(" CAT DOG OWL EMU")),
             qPrintable(words.join(u' ')));
    QVERIFY(std::none_of(plain.Text.Words.begin(), plain.Text.Words.end(),
                         [&](const PdfWord& word) { return word.Text == code; }));
    QVERIFY(key.Page != plain.Page);
}

void TestSolving::smallLettersSolveAlike() {
    const QImage capitals = Picture();
    // The user chose small letters; the next puzzle shows them, in its grid and its words.
    puzzle->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PuzzleOptions options = window->Options();
    options.SmallLetters = true;
    window->TakeOptions(options);
    window->cmdCreatePuzzle_Click();
    puzzle = window->PuzzleWindow;
    QVERIFY(puzzle);
    for (qsizetype i = 0; i < ZooWords.size(); ++i)
        QCOMPARE(puzzle->lblWords[static_cast<std::size_t>(i)]->text(), ZooWords[i]);
    const QString made = GridRows(GridOf(window->Engine));
    QCOMPARE(Grid()->accessibleDescription(), made.toLower());
    QVERIFY(made != made.toLower());
    // The engine's grid keeps its capitals.
    QCOMPARE(window->Engine.PuzzleArray[1][1], QChar(window->Engine.PuzzleArray[1][1]).toUpper());

    // The known grid, in small letters: drawn so, and solved as before.
    puzzle->ShowPuzzleText(QStringLiteral("Zoo"), ZooWords);
    puzzle->ShowGrid(zoo.Grid.View(), zoo.Spans);
    const QImage small = Picture();
    QVERIFY(small != capitals);
    QVERIFY(Grid()->accessibleDescription().startsWith(QStringLiteral("x x x")));
    Drag(At(2, 2), At(2, 4));
    Drag(At(4, 8), At(2, 8));
    QVERIFY(Struck(1) && Struck(2));
    QVERIFY(PixelsOf(Picture(), FoundFill) > 0);
    Drag(At(5, 5), At(7, 7));
    Drag(At(9, 8), At(9, 6));
    QCOMPARE(puzzle->windowTitle(), QStringLiteral("Quorvalith-Zoo — all 4 words found"));
    AnswersButton()->trigger();
    QVERIFY(PixelsOf(Picture(), QColor(192, 40, 24)) > 0);
}

void TestSolving::hintsAndHiddenWordsSolveAlike_data() {
    QTest::addColumn<int>("shown"); // WordsShown
    QTest::addColumn<QStringList>("unsolved");
    QTest::addColumn<QStringList>("oneFound"); // once CAT is found
    QTest::addColumn<QStringList>("allFound");
    QTest::newRow("hints") << static_cast<int>(WordsShown::Hints)
                           << QStringList{"C _ _", "D _ _", "O _ _", "E _ _"}
                           << QStringList{"CAT", "D _ _", "O _ _", "E _ _"} << ZooWords;
    QTest::newRow("hidden") << static_cast<int>(WordsShown::Hidden) << QStringList{"Find 4 words."}
                            << QStringList{"Find 4 words: 1 found."}
                            << QStringList{"Find 4 words: 4 found."};
}

void TestSolving::hintsAndHiddenWordsSolveAlike() {
    QFETCH(int, shown);
    QFETCH(QStringList, unsolved);
    QFETCH(QStringList, oneFound);
    QFETCH(QStringList, allFound);
    puzzle->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PuzzleOptions options = window->Options();
    options.WordsToFind = static_cast<WordsShown>(shown);
    window->TakeOptions(options);
    window->cmdCreatePuzzle_Click();
    puzzle = window->PuzzleWindow;
    QVERIFY(puzzle);
    puzzle->ShowPuzzleText(QStringLiteral("Zoo"), ZooWords);
    puzzle->ShowGrid(zoo.Grid.View(), zoo.Spans);
    const auto captions = [this] {
        QStringList texts;
        for (const QLabel* label : puzzle->lblWords)
            if (!label->text().isEmpty())
                texts << label->text();
        return texts;
    };
    QCOMPARE(captions(), unsolved);
    // A word found is shown whole and struck out, or counted; a screen reader hears the word.
    Drag(At(2, 2), At(2, 4));
    QCOMPARE(captions(), oneFound);
    QCOMPARE(Struck(1), shown == static_cast<int>(WordsShown::Hints));
    QCOMPARE(Grid()->accessibleName(), QStringLiteral("CAT found, 1 of 4 words"));
    // Show Answers is the key, which lists every word, the found one struck out; hidden again,
    // the list is the solver's as it was.
    AnswersButton()->trigger();
    QCOMPARE(captions(), ZooWords);
    QVERIFY(Struck(1));
    QVERIFY(!Struck(2));
    AnswersButton()->trigger();
    QCOMPARE(captions(), oneFound);
    QCOMPARE(Struck(1), shown == static_cast<int>(WordsShown::Hints));
    Drag(At(4, 8), At(2, 8));
    Drag(At(5, 5), At(7, 7));
    Drag(At(9, 8), At(9, 6));
    QCOMPARE(captions(), allFound);
    QCOMPARE(puzzle->windowTitle(), QStringLiteral("Quorvalith-Zoo — all 4 words found"));
    // Each caption whole inside the window, clear of the grid.
    for (const QLabel* label : puzzle->lblWords) {
        if (label->text().isEmpty())
            continue;
        const QRect place(label->mapTo(puzzle, QPoint()), label->size());
        QVERIFY(puzzle->rect().contains(place));
        QVERIFY(!place.intersects(QRect(Grid()->mapTo(puzzle, QPoint()), Grid()->size())));
    }
}

QV_TEST_MAIN(TestSolving)
#include "tst_solving.moc"
