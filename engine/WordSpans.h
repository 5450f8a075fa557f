#pragma once

#include "engine/PuzzleEngine.h"

#include <vector>

// A cell of the grid, counted from 1.
struct GridCell {
    int Row = 0;
    int Column = 0;

    bool operator==(const GridCell&) const = default;
};

// The cells a placed word covers, from its first letter to its last, as a solver marks it.
struct WordSpan {
    int Slot = 0; // the word's slot: its place in the list, from 1
    int FirstRow = 0;
    int FirstColumn = 0;
    int LastRow = 0;
    int LastColumn = 0;

    GridCell First() const { return {FirstRow, FirstColumn}; }
    GridCell Last() const { return {LastRow, LastColumn}; }
    // The span of one cell, as a selection starts.
    static WordSpan Of(GridCell cell) { return {0, cell.Row, cell.Column, cell.Row, cell.Column}; }

    bool operator==(const WordSpan&) const = default;
};

// Every word of the finished puzzle in slot order; a space takes no cell, and an entry of
// spaces only covers none and is left out.
std::vector<WordSpan> PlacedWordSpans(const PuzzleEngine& engine);
