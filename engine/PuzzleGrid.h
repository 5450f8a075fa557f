#pragma once

#include "engine/PuzzleEngine.h"

// The letters of a puzzle, counted from 1 in both directions: [row][column].
using PuzzleCells = decltype(PuzzleEngine::PuzzleArray);

// A finished grid as drawing and printing read it: Side rows of Side cells. It holds no letters
// of its own, so whoever made the cells keeps them while it is in use.
struct PuzzleGrid {
    int Side;
    const PuzzleCells& Cells;
};

inline PuzzleGrid GridOf(const PuzzleEngine& engine) {
    return {engine.PuzzleSize, engine.PuzzleArray};
}
