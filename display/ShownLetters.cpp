#include "display/ShownLetters.h"

#include "display/PuzzleDrawing.h"
#include "engine/UpperCase.h"

LetterCase LetterCaseOf(const PuzzleOptions& options) {
    return {options.SmallLetters ? LetterCase::Small : LetterCase::Capitals, options.Letters};
}

QString ShownText(const QString& text, LetterCase letters) {
    // Qt's small letter of every capital of the alphabets is the one of Windows-1252, Ÿ's ÿ too;
    // and the grid keeps ß with small letters, so the word made small is the grid's word.
    if (letters.Shown == LetterCase::Small)
        return text.toLower();
    if (letters.Letters == Language::English)
        return text;
    const std::u16string typed = text.toStdU16String();
    const GridCapitals capitals(letters.Letters, false);
    std::u16string shown(static_cast<std::size_t>(capitals.Write(typed, {})), u' ');
    capitals.Write(typed, shown);
    return QString::fromStdU16String(shown);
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
