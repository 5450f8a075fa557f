#include "DrawingTestData.h"
#include "RecordingSurface.h"
#include "display/PuzzleDrawing.h"

#include <QTest>

// The grid as the puzzle window's picture box draws it, on the recording surface.
class tst_ScreenGrid : public QObject {
    Q_OBJECT

private slots:
    void screenPositions_data();
    void screenPositions();
};

void tst_ScreenGrid::screenPositions_data() {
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

void tst_ScreenGrid::screenPositions() {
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

QTEST_MAIN(tst_ScreenGrid)
#include "tst_screengrid.moc"
