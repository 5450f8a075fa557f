#include "DrawingTestData.h"
#include "RecordingSurface.h"
#include "TestMain.h"
#include "display/PuzzleDrawing.h"

#include <QTest>

using Kind = RecordedOperation::Kind;

// The grid as the puzzle window's picture box draws it, on the recording surface.
class TestScreenGrid : public QObject {
    Q_OBJECT

private slots:
    void screenPositions_data();
    void screenPositions();
    void marksRoundTheLetters_data();
    void marksRoundTheLetters();
    void cellsUnderPoints();
};

void TestScreenGrid::screenPositions_data() {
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

void TestScreenGrid::screenPositions() {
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

void TestScreenGrid::marksRoundTheLetters_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("10 by 10") << 10;
    QTest::newRow("30 by 30") << 30;
}

void TestScreenGrid::marksRoundTheLetters() {
    QFETCH(int, size);
    const RecordedFont boxFont{QStringLiteral("Courier New"), 8.25, false, false};
    RecordingSurface picture(boxFont);
    picture.SetScaleWidth(7815);
    const LetterGrid grid = GridOfSide(size);
    // Every kind of mark, and an answer in each direction.
    std::vector<GridMark> marks;
    for (const WordSpan& span : SpansInEveryDirection(size))
        marks.push_back({span, GridMarkKind::Answer});
    marks.push_back({{1, 1, 1, 1, 4}, GridMarkKind::Found});
    marks.push_back({{0, 2, 2, 5, 5}, GridMarkKind::Selection});
    marks.push_back({{0, 3, 7, 3, 7}, GridMarkKind::Cursor});
    RecordingSurface marked(boxFont);
    marked.SetScaleWidth(7815);
    DrawGridMarks(marked, grid.View(), marks);
    DrawPuzzleGrid(picture, grid.View());

    // Marks only, each from the middle of its first letter's ink to that of its last.
    const std::vector<RecordedOperation> capsules = marked.OperationsOf(Kind::Capsule);
    QCOMPARE(capsules.size(), marks.size());
    QVERIFY(Prints(marked).empty());
    const std::vector<RecordedOperation> letters = Prints(picture);
    QCOMPARE(letters.size(), std::size_t(size * size));
    const auto letter = [&](GridCell cell) {
        return letters[static_cast<std::size_t>((cell.Row - 1) * size + cell.Column - 1)];
    };
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const WordSpan& span = marks[i].Span;
        QVERIFY(ThroughCapital(capsules[i].from, letter(span.First())));
        QVERIFY(ThroughCapital(capsules[i].to, letter(span.Last())));
        QVERIFY(capsules[i].drawWidth >= 1 && capsules[i].drawWidth <= 2);
    }

    // Answers and the cursor are rings; found words and the selection lie on fillings, each
    // kind in a colour of its own.
    QCOMPARE(capsules[0].fill.alpha(), 0);
    QCOMPARE(capsules.back().fill.alpha(), 0);
    const RecordedOperation& found = capsules[capsules.size() - 3];
    const RecordedOperation& selection = capsules[capsules.size() - 2];
    QVERIFY(found.fill.alpha() == 255 && selection.fill.alpha() == 255);
    QVERIFY(found.fill != selection.fill);
    QVERIFY(capsules[0].line != found.line && capsules[0].line != selection.line);
}

void TestScreenGrid::cellsUnderPoints() {
    const RecordedFont boxFont{QStringLiteral("Courier New"), 8.25, false, false};
    RecordingSurface picture(boxFont);
    picture.SetScaleWidth(7815);
    const LetterGrid grid = GridOfSide(12);
    const ScreenGridLayout layout(picture, grid.View());
    const double step = layout.Step();
    // A letter's middle and anything within half a step of it is its cell.
    for (const GridCell cell : {GridCell{1, 1}, GridCell{12, 12}, GridCell{5, 9}}) {
        const QPointF centre = layout.Centre(cell.Row, cell.Column);
        for (const QPointF offset : {QPointF(0, 0), QPointF(0.45, -0.45), QPointF(-0.45, 0.45)})
            QCOMPARE(layout.CellAt(centre + offset * step), std::optional<GridCell>(cell));
        QCOMPARE(layout.InCells(centre), QPointF(cell.Column, cell.Row));
    }
    // Beyond half a step from the outer letters lies no cell.
    for (const QPointF outside : {layout.Centre(1, 1) - QPointF(0.6, 0) * step,
                                  layout.Centre(1, 1) - QPointF(0, 0.6) * step,
                                  layout.Centre(12, 12) + QPointF(0.6, 0) * step,
                                  layout.Centre(12, 12) + QPointF(0, 0.6) * step})
        QCOMPARE(layout.CellAt(outside), std::optional<GridCell>());
}

QV_TEST_MAIN(TestScreenGrid)
#include "tst_screengrid.moc"
