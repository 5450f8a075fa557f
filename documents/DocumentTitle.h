#pragma once

#include <QString>

// The title of a new puzzle.
inline const QString NewPuzzleTitle = QStringLiteral("New Puzzle");

// A puzzle's caption: the main window's once a document has been saved, loaded or reset, and
// the puzzle window's.
inline QString DocumentCaption(const QString& title) {
    return QStringLiteral("Quorvalith-") + title;
}
