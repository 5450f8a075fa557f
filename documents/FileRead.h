#pragma once

#include "documents/PuzzleFile.h"
#include "documents/WordListFile.h"

#include <QString>

#include <optional>

// A file opened as a document, as read from the disk: a puzzle file, or a text list of words.
struct FileRead {
    PuzzleFileContents Contents; // a puzzle file's
    // A text list's text, or why it could not be read; none for a puzzle file.
    std::optional<WordListFileRead> WordList;
    QString Failure;      // why an existing file could not be opened or read; empty when it was
    bool Missing = false; // no file of that name: it reads as an empty puzzle file
};

// Whether a file is a puzzle file, not a text list of words: its name ends in .qvl, in any case,
// or its first bytes open one (see OpensAsPuzzleFile). A file the puzzle reader then rejects is
// another version's or a damaged one, never a list.
bool IsPuzzleFile(const QString& fileName, std::string_view head);

// Reads the file of that name, a puzzle file or a text list. A file that does not exist reads as
// an empty puzzle file: the Open dialog lets the user name a new one. Only as much of a puzzle
// file is read as the reader takes, whatever its size.
FileRead ReadFile(const QString& fileName);

// Reads the standard input to its end, as a file without a name.
FileRead ReadStandardInput();
