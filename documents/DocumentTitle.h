#pragma once

#include <QCoreApplication>
#include <QString>

// The title of a new puzzle, in the user's language: made when asked for, once the translation
// is installed.
inline QString NewPuzzleTitle() {
    return QCoreApplication::translate("DocumentTitle", "New Puzzle");
}

// A puzzle's caption: the main window's once a document has been saved, loaded or reset, and
// the puzzle window's.
inline QString DocumentCaption(const QString& title) {
    //: The caption of a window showing a puzzle: %1 is its title. Quorvalith is the program's
    //: name.
    return QCoreApplication::translate("DocumentTitle", "Quorvalith-%1").arg(title);
}
