#include "display/ShownLetters.h"

#include "display/PuzzleDrawing.h"

LetterCase LetterCaseOf(const PuzzleOptions& options) {
    return options.SmallLetters ? LetterCase::Small : LetterCase::Capitals;
}

QString ShownText(const QString& text, LetterCase letters) {
    return letters == LetterCase::Small ? text.toLower() : text;
}

QStringList ShownWords(const QStringList& words, LetterCase letters) {
    QStringList shown;
    for (const QString& word : words)
        shown << ShownText(word, letters);
    return shown;
}

PuzzleCells ShownCells(PuzzleGrid grid, LetterCase letters) {
    PuzzleCells shown = grid.Cells;
    for (int row = 1; row <= grid.Side; ++row) {
        for (int column = 1; column <= grid.Side; ++column) {
            // A grid letter stays one letter: the small form of each capital the grid holds is.
            const QString letter = ShownText(CellText(grid.Cells[row][column]), letters);
            if (letter.size() == 1)
                shown[row][column] = letter.front().unicode();
        }
    }
    return shown;
}
