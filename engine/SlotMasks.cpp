#include "engine/SlotMasks.h"

#include "engine/Directions.h"

#include <algorithm>
#include <bit>

namespace {

using Directions::ColumnStep;
using Directions::RowStep;

// The line along the direction through a cell (rows and columns from 0), and the cell's position
// on it, counted the way the direction runs.
int LineThrough(int direction, int row, int column, int side) {
    const int rowStep = RowStep[direction];
    const int columnStep = ColumnStep[direction];
    if (rowStep == 0)
        return row;
    if (columnStep == 0)
        return column;
    return rowStep == columnStep ? column - row + side - 1 : column + row;
}

int PositionOn(int direction, int row, int column, int side) {
    const int rowStep = RowStep[direction];
    if (rowStep != 0)
        return rowStep > 0 ? row : side - 1 - row;
    return ColumnStep[direction] > 0 ? column : side - 1 - column;
}

// The bits set; the baseline processor has no instruction for it, and the library's call is slow.
int CountBits(std::uint32_t bits) {
    bits -= (bits >> 1) & 0x55555555u;
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((bits * 0x01010101u) >> 24);
}

// Bits first..last.
std::uint32_t Bits(int first, int last) {
    if (last < first)
        return 0;
    const std::uint64_t upTo = (std::uint64_t{2} << last) - 1;
    return static_cast<std::uint32_t>(upTo & ~((std::uint64_t{1} << first) - 1));
}

} // namespace

SlotMasks::SlotMasks(const Words& words, int side, std::span<const int> directions)
    : words_(words) {
    std::array<std::array<int, Lines>, 9> first{};
    std::array<std::array<int, Lines>, 9> last{};
    for (int direction = 1; direction <= 8; ++direction) {
        first[direction].fill(Side);
        last[direction].fill(-1);
        for (auto& line : cellAt_[direction])
            line.fill(-1);
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column) {
                const int line = LineThrough(direction, row, column, side);
                const int position = PositionOn(direction, row, column, side);
                const int cell = row * Side + column;
                lineOf_[direction][cell] = static_cast<std::uint8_t>(line);
                positionOf_[direction][cell] = static_cast<std::uint8_t>(position);
                cellAt_[direction][line][position] = static_cast<std::int16_t>(cell);
                first[direction][line] = std::min(first[direction][line], position);
                last[direction][line] = std::max(last[direction][line], position);
            }
    }

    inside_.resize(PuzzleEngine::MaxWords + 1);
    for (int slot = 1; slot <= PuzzleEngine::MaxWords; ++slot) {
        const auto& word = words[slot];
        if (word.Characters == 0)
            continue;
        for (int i = 0; i < word.Length; ++i) {
            auto known = std::find(alphabet_.begin(), alphabet_.end(), word.Text[i]);
            if (known == alphabet_.end())
                known = alphabet_.insert(known, word.Text[i]);
            letterOf_[slot][i] = static_cast<std::uint16_t>(known - alphabet_.begin());
        }
        every_[slot] = Bits(0, word.Length - 1);
        // The word's last character must stay inside the line too, spaces counted.
        for (const int direction : directions)
            for (int line = 0; line < Lines; ++line) {
                const Line starts =
                    Bits(first[direction][line], last[direction][line] - word.Characters + 1);
                inside_[slot][direction][line] = starts;
                insideCount_[slot][direction] += CountBits(starts);
            }
    }

    const std::size_t letters = alphabet_.size();
    holds_.assign((PuzzleEngine::MaxWords + 1) * letters, 0);
    for (int slot = 1; slot <= PuzzleEngine::MaxWords; ++slot) {
        const auto& word = words[slot];
        for (int i = 0; i < word.Length; ++i)
            holds_[static_cast<std::size_t>(slot) * letters + letterOf_[slot][i]] |=
                Line{1} << (word.Length - 1 - i);
    }
}

void SlotMasks::Reset() {
    open_.clear();
    for (int slot = 1; slot <= PuzzleEngine::MaxWords; ++slot) {
        if (words_[slot].Characters == 0)
            continue;
        open_.push_back(slot);
        for (int direction = 1; direction <= 8; ++direction)
            for (int line = 0; line < Lines; ++line)
                starts_[slot][direction][line] = {inside_[slot][direction][line], 0};
        count_[slot] = insideCount_[slot];
        total_[slot] = 0;
        for (const int count : count_[slot])
            total_[slot] += count;
    }
}

int SlotMasks::FewestSlots() const {
    int fewest = 0;
    for (const int slot : open_)
        if (fewest == 0 || total_[slot] < total_[fewest])
            fewest = slot;
    return fewest;
}

WordPlacement SlotMasks::Start(int slot, int direction, int number) const {
    for (int line = 0; line < Lines; ++line) {
        Line starts = starts_[slot][direction][line].Valid;
        const int here = CountBits(starts);
        if (number >= here) {
            number -= here;
            continue;
        }
        for (; number > 0; --number)
            starts &= starts - 1;
        const int cell = cellAt_[direction][line][std::countr_zero(starts)];
        return {cell / Side + 1, cell % Side + 1, direction};
    }
    return {};
}

void SlotMasks::Take(int slot, WordPlacement at, const PuzzleCells& grid) {
    open_.erase(std::find(open_.begin(), open_.end(), slot));
    // Only the cells the word newly takes change what the open words can do: their letters, and
    // for each direction the line through each and the position on it.
    std::array<int, PuzzleEngine::MaxLetters> letter{};
    std::array<std::array<std::uint8_t, PuzzleEngine::MaxLetters>, 9> line{};
    std::array<std::array<std::uint8_t, PuzzleEngine::MaxLetters>, 9> position{};
    int taken = 0;
    int row = at.Row;
    int column = at.Column;
    const auto& word = words_[slot];
    for (int i = 0; i < word.Length;
         ++i, row += RowStep[at.Direction], column += ColumnStep[at.Direction]) {
        if (grid[row][column] != PuzzleEngine::EmptyCell)
            continue;
        const int cell = CellOf(row, column);
        for (int direction = 1; direction <= 8; ++direction) {
            line[direction][taken] = lineOf_[direction][cell];
            position[direction][taken] = positionOf_[direction][cell];
        }
        letter[taken++] = letterOf_[slot][i];
    }

    const std::size_t letters = alphabet_.size();
    for (const int open : open_) {
        const Line every = every_[open];
        const Line* holds = &holds_[static_cast<std::size_t>(open) * letters];
        const int last = words_[open].Length - 1;
        for (int direction = 1; direction <= 8; ++direction) {
            auto& lines = starts_[open][direction];
            int lost = 0;
            for (int i = 0; i < taken; ++i) {
                Starts& starts = lines[line[direction][i]];
                if (starts.Valid == 0)
                    continue;
                // The start that puts letter j on the cell lies j positions before it; the
                // patterns keep the last letter in bit 0, so one shift lines every letter up with
                // its start.
                const int shift = position[direction][i] - last;
                const auto place = [shift](Line bits) {
                    const std::uint64_t wide = bits;
                    return static_cast<Line>(shift >= 0 ? wide << shift : wide >> -shift);
                };
                const Line same = place(holds[letter[i]]);
                const Line struck = starts.Valid & place(every) & (~same | starts.Shared);
                starts.Shared |= same;
                starts.Valid &= ~struck;
                lost += CountBits(struck);
            }
            count_[open][direction] -= lost;
            total_[open] -= lost;
        }
    }
}
