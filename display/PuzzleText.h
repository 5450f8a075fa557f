#pragma once

#include "engine/PuzzleGrid.h"

#include <QString>
#include <QStringList>

// The puzzle as plain text, for a mail or a text document: the title, the grid's rows with a
// space between letters, then the words, one a line, each part after an empty line.
QString PuzzleAsText(const QString& title, PuzzleGrid grid, const QStringList& words);
