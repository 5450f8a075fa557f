#pragma once

#include <QString>

// The title of a new puzzle.
inline const QString NewPuzzleTitle = QStringLiteral("New Puzzle");

// The main window's caption once a document has been saved, loaded or reset.
inline QString DocumentCaption(const QString& title) {
    return QStringLiteral("Quorvalith-") + title;
}
