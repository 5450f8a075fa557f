#pragma once

#include "documents/PuzzleFile.h"
#include "engine/Alphabets.h"

#include <QString>
#include <QStringList>

// The words a command-line run makes its puzzles of, from the file named or with "-" the standard
// input: a puzzle file's as Open loads them, or a text list's, taken by the rules a pasted list
// meets in the language's letters. Which of the two a file is, Open decides too (IsPuzzleFile).
struct WorksheetWords {
    QString Title;
    // The words, with the count of a puzzle file's entries, which may be more than it loaded.
    PuzzleFileContents Contents;
    // A text list's entries left out or changed, one line each, without the file's name: as
    // many as the window's message names, then how many more there are.
    QStringList Notes;
    QString Failure; // one line, without the file's name; empty when there are words
};

WorksheetWords ReadWorksheetWords(const QString& fileName, Language letters, bool smallLetters);
