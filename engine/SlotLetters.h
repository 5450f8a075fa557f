#pragma once

#include "engine/Directions.h"

#include <array>

// A slot's word as the grid takes it: its letters in order (a space takes no cell), and its
// characters, spaces too, which the bounds test counts.
template <int MaxLetters> struct SlotLetters {
    std::array<char16_t, MaxLetters> Text{};
    int Length = 0;
    int Characters = 0;
};

// Whether a word of `characters` cells from the start along the direction stays inside the
// grid: the cell characters - 1 steps on does.
inline bool WordInside(int direction, int row, int column, int characters, int side) {
    const int step = Directions::StepIndex(direction);
    const int lastRow = row + Directions::RowStep[step] * (characters - 1);
    const int lastColumn = column + Directions::ColumnStep[step] * (characters - 1);
    return step != 0 && lastRow >= 1 && lastRow <= side && lastColumn >= 1 && lastColumn <= side;
}

// The dry run: no cell of the word holds another letter, and at most one holds its letter.
template <typename Grid, typename Letters>
bool WordFitsAt(const Grid& grid, const Letters& word, int row, int column, int direction,
                char16_t emptyCell) {
    const int step = Directions::StepIndex(direction);
    const int rowStep = Directions::RowStep[step];
    const int columnStep = Directions::ColumnStep[step];
    int shared = 0;
    for (int i = 0; i < word.Length; ++i, row += rowStep, column += columnStep) {
        const char16_t cell = grid[row][column];
        if (cell == word.Text[i]) {
            if (++shared == 2)
                return false;
        } else if (cell != emptyCell) {
            return false;
        }
    }
    return true;
}

// Writes the word's letters into its cells, from the start along the direction (1..8).
template <typename Grid, typename Letters>
void WriteWordAt(Grid& grid, const Letters& word, int row, int column, int direction) {
    const int rowStep = Directions::RowStep[direction];
    const int columnStep = Directions::ColumnStep[direction];
    for (int i = 0; i < word.Length; ++i, row += rowStep, column += columnStep)
        grid[row][column] = word.Text[i];
}
