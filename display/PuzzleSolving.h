#pragma once

#include "display/PuzzleDrawing.h"
#include "engine/PuzzleGrid.h"
#include "engine/WordSpans.h"

#include <QPointF>

#include <optional>
#include <vector>

// The cell a selection from `start` reaches toward a point given in cells (x columns, y rows):
// along the nearest of the eight directions, as far as the point goes along it, and no farther
// than the grid of `side` cells.
GridCell SelectionEnd(GridCell start, QPointF towards, int side);

// A puzzle being solved on screen: the words found, the cells being selected and the keyboard's
// cell. Nothing of it reaches the printed page.
class PuzzleSolving {
public:
    explicit PuzzleSolving(std::vector<WordSpan> spans = {});

    const std::vector<WordSpan>& Spans() const { return spans_; }

    // The cells from `start` to `end`, which should lie in a line (see SelectionEnd).
    void BeginSelection(GridCell start);
    void MoveSelection(GridCell end);
    bool Selecting() const { return selection_.has_value(); }
    GridCell SelectionStart() const { return selection_->First(); }
    // Ends the selection: a word not yet found whose letters the grid spells there, from either
    // end, is found where it was selected, and its index among the spans returned; the word
    // placed there comes first. A selection that spells no word not yet found vanishes.
    std::optional<std::size_t> EndSelection(PuzzleGrid grid);
    void CancelSelection() { selection_.reset(); }

    std::size_t FoundCount() const;
    bool AllFound() const;
    // Whether the word of the slot (its place in the list, from 1) is found.
    bool SlotFound(int slot) const;

    // The keyboard's cell, shown while the grid has the focus.
    GridCell Cursor{1, 1};
    bool CursorShown = false;

    // What the grid shows round its letters, from the bottom up; and its answers.
    std::vector<GridMark> Marks() const;
    std::vector<GridMark> AnswerMarks() const;

private:
    std::vector<WordSpan> spans_;
    // Where each word was found, once it is.
    std::vector<std::optional<WordSpan>> found_;
    std::optional<WordSpan> selection_;
};
