#include "engine/PuzzleEngine.h"

#include "engine/Directions.h"

#include <algorithm>
#include <utility>

// When the passes fail at the largest side, the search keeps their rule (eight directions,
// wholly inside the grid, at most one shared cell where the letters agree) but looks at every
// position of a word and takes one of the valid ones, each with the same chance. The longest
// words go first, since they have the fewest positions; a dead end starts over in a new order.

namespace {

struct Span {
    int First;
    int Last;
};

// The first and last start, along one axis, from which a word of `length` cells stepping by
// `step` stays within 1..side.
Span StartsInside(int step, int length, int side) {
    if (step > 0)
        return {1, side - length + 1};
    if (step < 0)
        return {length, side};
    return {1, side};
}

} // namespace

bool PuzzleEngine::SearchAtLargestSide(std::uint64_t start) {
    std::vector<int> slots;
    for (int slot = 1; slot <= MaxWords; ++slot) {
        WordNumber = static_cast<std::int16_t>(slot);
        DetermineWordLength();
        if (WordLength > 0)
            slots.push_back(slot);
    }
    while (Elapsed(start) < static_cast<std::uint64_t>(SearchBudget.count())) {
        ClearPuzzleArray();
        if (RandomSearchAttempt(slots))
            return true;
    }
    ClearPuzzleArray();
    return false;
}

bool PuzzleEngine::RandomSearchAttempt(std::vector<int> slots) {
    for (std::size_t i = slots.size(); i > 1; --i)
        std::swap(slots[i - 1], slots[static_cast<std::size_t>(DrawBelow(static_cast<int>(i)))]);
    auto letters = [this](int slot) {
        return std::count_if(WordsArray[slot].begin() + 1, WordsArray[slot].end(),
                             [](char16_t c) { return c != EmptyCell && c != u' '; });
    };
    std::stable_sort(slots.begin(), slots.end(),
                     [&](int a, int b) { return letters(a) > letters(b); });

    for (const int slot : slots) {
        WordIndex = slot;
        WordNumber = static_cast<std::int16_t>(slot);
        DetermineWordLength();
        ValidPositions(positions_);
        if (positions_.empty())
            return false;
        const WordPlacement at =
            positions_[static_cast<std::size_t>(DrawBelow(static_cast<int>(positions_.size())))];
        Direction = at.Direction;
        CurrentRow = at.Row;
        CurrentColumn = at.Column;
        WriteWord();
    }
    return true;
}

// Every position of the word in slot WordIndex that the bounds test and the dry run accept.
void PuzzleEngine::ValidPositions(std::vector<WordPlacement>& positions) {
    positions.clear();
    for (Direction = 1; Direction <= 8; ++Direction) {
        const Span rows = StartsInside(Directions::RowStep[Direction], WordLength, PuzzleSize);
        const Span columns =
            StartsInside(Directions::ColumnStep[Direction], WordLength, PuzzleSize);
        for (int row = rows.First; row <= rows.Last; ++row)
            for (int column = columns.First; column <= columns.Last; ++column) {
                PseudoWordIndex = WordIndex;
                PseudoRow = row;
                PseudoColumn = column;
                PseudoLoadPuzzleArray();
                if (PlacementOK)
                    positions.push_back({row, column, Direction});
            }
    }
}
