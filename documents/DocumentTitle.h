#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

// The title of a new puzzle, in the user's language: made when asked for, once the translation
// is installed.
inline QString NewPuzzleTitle() {
    return QCoreApplication::translate("DocumentTitle", "New Puzzle");
}

// The title of a puzzle made of a text list of words: the file's name without its folder and its
// last suffix, "Farm Animals" for "Farm Animals.txt".
inline QString ListTitle(const QString& fileName) {
    return QFileInfo(fileName).completeBaseName();
}

// A puzzle's caption: the main window's once a document has been saved, loaded or reset, and
// the puzzle window's.
inline QString DocumentCaption(const QString& title) {
    //: The caption of a window showing a puzzle: %1 is its title. Quorvalith is the program's
    //: name.
    return QCoreApplication::translate("DocumentTitle", "Quorvalith-%1").arg(title);
}
