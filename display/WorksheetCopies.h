#pragma once

#include "display/PuzzleDrawing.h"
#include "display/PuzzleOptions.h"
#include "engine/PuzzleGrid.h"
#include "engine/WordSource.h"
#include "engine/WordSpans.h"

#include <QString>
#include <QStringList>

#include <vector>

class PrinterSurface;
class RandomSource;

// One puzzle of the list, with the places of its words for its answer key.
struct Worksheet {
    int Side = 0;
    PuzzleCells Cells{};
    std::vector<WordSpan> Answers;

    PuzzleGrid Grid() const { return {Side, Cells}; }
};

// Different puzzles of one list, or why no more could be made.
struct WorksheetCopies {
    std::vector<Worksheet> Puzzles;
    QString Failure; // one line; empty when every copy was made
};

// Makes `copies` puzzles of the words, each as Create Puzzle makes it with the options, all
// drawing from the one `random`, so that each differs from the others: a copy whose grid's code
// another has is made again. The words are known to fit the model.
WorksheetCopies MakeCopies(const WordSource& words, int copies, const PuzzleOptions& options,
                           RandomSource& random);

// One page of a run: a puzzle, or its answer key, and which of the run's puzzles it is.
struct SheetPage {
    const Worksheet& Sheet;
    bool Key;
    CopyLabel Copy;
};

// How the pages of a run follow each other.
enum class PageOrder {
    KeysLast,     // the puzzles, then their keys in the same order: a PDF's pages
    KeyAfterEach, // each puzzle, then its key: pictures are named in this order
};

// Every puzzle of the run, with `answers` each one's key too. With more than one puzzle, each
// page and its key say which of how many it is.
std::vector<SheetPage> PagesOf(const std::vector<Worksheet>& puzzles, bool answers,
                               PageOrder order);

// The worksheets' title and words, on every page.
struct SheetText {
    QString Title;
    QStringList Words;
};

void DrawSheetPage(PrinterSurface& page, const SheetText& text, const SheetPage& which,
                   const PuzzleOptions& options);
// Every page, one after the other, then the end of the document; false when the printer failed.
bool PrintSheetPages(PrinterSurface& page, const SheetText& text,
                     const std::vector<SheetPage>& pages, const PuzzleOptions& options);
