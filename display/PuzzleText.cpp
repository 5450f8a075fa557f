#include "display/PuzzleText.h"

#include "display/PuzzleDrawing.h"

QString PuzzleAsText(const QString& title, PuzzleGrid grid, const QStringList& words,
                     LetterCase letters) {
    QStringList rows;
    for (int row = 1; row <= grid.Side; ++row) {
        QStringList cells;
        for (int column = 1; column <= grid.Side; ++column)
            cells << CellText(grid.Cells[row][column]);
        rows << ShownText(cells.join(QLatin1Char(' ')), letters);
    }
    return title + QStringLiteral("\n\n") + rows.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
           ShownWords(words, letters).join(QLatin1Char('\n')) + QLatin1Char('\n');
}
