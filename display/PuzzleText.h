#pragma once

#include "display/ShownLetters.h"
#include "engine/PuzzleGrid.h"

#include <QString>
#include <QStringList>

// The puzzle as plain text, for a mail or a text document: the title, the grid's rows with a
// space between letters, then the words, one a line, each part after an empty line. The grid and
// the words are in the letter case the window shows them in; the title stays as typed.
QString PuzzleAsText(const QString& title, PuzzleGrid grid, const QStringList& words,
                     LetterCase letters);
