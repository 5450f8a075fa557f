#include "display/PuzzleText.h"

#include "display/PuzzleDrawing.h"

QString PuzzleAsText(const QString& title, PuzzleGrid grid, const QStringList& words) {
    QStringList rows;
    for (int row = 1; row <= grid.Side; ++row) {
        QStringList letters;
        for (int column = 1; column <= grid.Side; ++column)
            letters << CellText(grid.Cells[row][column]);
        rows << letters.join(QLatin1Char(' '));
    }
    return title + QStringLiteral("\n\n") + rows.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
           words.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
