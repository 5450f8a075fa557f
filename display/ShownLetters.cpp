#include "display/ShownLetters.h"

#include "display/PuzzleDrawing.h"
#include "engine/UpperCase.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

LetterCase LetterCaseOf(const PuzzleOptions& options) {
    return {options.SmallLetters ? LetterCase::Small : LetterCase::Capitals, options.Letters};
}

QString ShownText(const QString& text, LetterCase letters) {
    // Qt's small letter of every capital of the alphabets is the one of Windows-1252, Ÿ's ÿ too;
    // and the grid keeps ß with small letters, so the word made small is the grid's word.
    return letters.Shown == LetterCase::Small ? text.toLower() : text;
}

QString ShownWord(const QString& word, LetterCase letters) {
    if (letters.Shown == LetterCase::Small || letters.Letters == Language::English)
        return word;
    return QString::fromStdU16String(WrittenCapitals(word.toStdU16String(), letters.Letters));
}

QStringList ShownWords(const QStringList& words, LetterCase letters) {
    QStringList shown;
    for (const QString& word : words)
        shown << ShownWord(word, letters);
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

PuzzleCells WordsOnly(PuzzleGrid grid, std::span<const WordSpan> answers) {
    PuzzleCells kept{};
    for (auto& row : kept)
        std::fill(std::begin(row), std::end(row), PuzzleEngine::EmptyCell);
    for (const WordSpan& span : answers) {
        const int rows = span.LastRow - span.FirstRow;
        const int columns = span.LastColumn - span.FirstColumn;
        const int length = std::max(std::abs(rows), std::abs(columns));
        for (int i = 0; i <= length; ++i) {
            const int row = span.FirstRow + (length == 0 ? 0 : rows / length * i);
            const int column = span.FirstColumn + (length == 0 ? 0 : columns / length * i);
            kept[row][column] = grid.Cells[row][column];
        }
    }
    return kept;
}
