#pragma once

#include "engine/PuzzleGrid.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The slots (start cell, direction) that each word not yet placed can still take: inside the
// grid, every letter on a free cell or on the same letter, at most one cell shared. Writing only
// ever rules slots out, so each is a bit that a written cell clears. A direction's starts are
// kept by the lines of cells that run along it: the starts a written cell rules out for a word
// lie on the line through that cell, and a shift of the word's letter pattern finds them all.
class SlotMasks {
public:
    using Words = std::array<SlotLetters<PuzzleEngine::MaxLetters>, PuzzleEngine::MaxWords + 1>;

    // Slots run only in the given directions.
    SlotMasks(const Words& words, int side, std::span<const int> directions);

    // Every word open again, with every slot inside the grid, as on an empty grid.
    void Reset();
    // The open word with the fewest valid slots, the first in the list among equals; 0 when every
    // word is placed.
    int FewestSlots() const;
    int Count(int slot) const { return total_[slot]; }
    int Count(int slot, int direction) const { return count_[slot][direction]; }
    // The valid start of the given number, from 0, in the direction.
    WordPlacement Start(int slot, int direction, int number) const;
    // The word goes there: it is no longer open, and every open word loses the slots that the
    // cells it newly takes rule out. Called before the word is written into the grid.
    void Take(int slot, WordPlacement at, const PuzzleCells& grid);

private:
    static constexpr int Side = PuzzleEngine::MaxSide;
    static constexpr int Lines = 2 * Side - 1;
    using Line = std::uint32_t; // a bit for each position along the line
    using DirectionLines = std::array<std::array<Line, Lines>, 9>;
    // The valid starts on a line, and those of them that already share a cell.
    struct Starts {
        Line Valid;
        Line Shared;
    };

    // A cell, from 0 row by row.
    static int CellOf(int row, int column) { return (row - 1) * Side + column - 1; }

    const Words& words_;
    // For each direction, the line through each cell, its position along that line, and back.
    std::array<std::array<std::uint8_t, Side * Side>, 9> lineOf_{};
    std::array<std::array<std::uint8_t, Side * Side>, 9> positionOf_{};
    std::array<std::array<std::array<std::int16_t, Side>, Lines>, 9> cellAt_{};
    // The words' letters as numbers into the letters of the list, and for each word and letter
    // the positions that hold it, last letter in bit 0, and all its letters likewise.
    std::vector<char16_t> alphabet_;
    std::array<std::array<std::uint16_t, PuzzleEngine::MaxLetters>, PuzzleEngine::MaxWords + 1>
        letterOf_{};
    std::vector<Line> holds_;
    std::array<Line, PuzzleEngine::MaxWords + 1> every_{};
    // The slots inside the grid, for each slot's word.
    std::vector<DirectionLines> inside_;
    std::array<std::array<int, 9>, PuzzleEngine::MaxWords + 1> insideCount_{};
    std::array<std::array<std::array<Starts, Lines>, 9>, PuzzleEngine::MaxWords + 1> starts_{};
    std::array<std::array<int, 9>, PuzzleEngine::MaxWords + 1> count_{};
    std::array<int, PuzzleEngine::MaxWords + 1> total_{};
    std::vector<int> open_;
};
