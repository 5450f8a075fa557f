#pragma once

#include "display/PuzzleOptions.h"
#include "display/WorksheetCopies.h"

#include <QString>
#include <QStringList>

#include <vector>

class RandomSource;
struct CommandLine;

// The puzzles of one file's list, or why it gave none.
struct Worksheets {
    QString Title;
    QStringList Words;
    QStringList Notes; // a text list's entries left out or changed, one line each
    std::vector<Worksheet> Puzzles;
    QString Failure; // one line, without the file's name; empty when the puzzles were made
};

// Makes `copies` puzzles of the file's words (a puzzle file's, or a text list's in the options'
// letters; "-": the standard input's), each as Create Puzzle makes it with the options from the
// list the file loads, all drawing from the one `random`, so that each differs from the others:
// a copy whose grid's code another has is made again.
Worksheets MakeWorksheets(const QString& fileName, int copies, const PuzzleOptions& options,
                          RandomSource& random);

// Writes the puzzles the command line asks for to its PDF file or pictures, with its options on
// its paper, their answer keys after them when it asks for those, and gives the exit status.
// With more than one puzzle, each page and its key say which of how many it is; every key, and
// every puzzle of a run that has several or its key, carries its grid's code, which no two
// puzzles of the run share. The PDF is replaced only once every page went out; pictures take
// their names only once every one is made, each puzzle's just before its key's. A failure is one
// line on the standard error, naming the file and the reason, in the user's language. The
// application object is made here, first, always offscreen.
int WriteWorksheets(const CommandLine& line, int& qtArgc, char* argv[]);
