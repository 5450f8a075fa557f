#pragma once

#include "engine/PuzzleGrid.h"
#include "engine/PuzzleOptions.h"

#include <QString>
#include <QStringList>

// How the puzzle's letters are shown: as the engine keeps them, in capitals, or in small letters.
// Only what is drawn changes; the grid, the list and the file keep their letters.
enum class LetterCase {
    Capitals,
    Small,
};

LetterCase LetterCaseOf(const PuzzleOptions& options);

// A text's letters as the puzzle shows them: the one place that decides how a letter looks.
QString ShownText(const QString& text, LetterCase letters);
QStringList ShownWords(const QStringList& words, LetterCase letters);
// The grid's letters as shown, cell by cell; free cells stay free.
PuzzleCells ShownCells(PuzzleGrid grid, LetterCase letters);
