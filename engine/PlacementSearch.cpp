#include "engine/PuzzleEngine.h"

#include "engine/Directions.h"

#include <algorithm>
#include <utility>

// When the passes fail at the largest side, the search keeps their rule (eight directions,
// wholly inside the grid, at most one shared cell where the letters agree) but looks at every
// position of a word and takes one of the valid ones at random. The longest words go first,
// since they have the fewest positions; a dead end starts over in a new order.
//
// Its first tries take each direction that has room alike, then each of its positions alike:
// a diagonal word needs room both ways and has fewer positions, so taking every position alike
// would make few of them. A list too dense for diagonal words (800 letters in 900 cells fit only
// as rows and columns) dead-ends there, and the later tries take every position alike.

namespace {

using Directions::ColumnStep;
using Directions::RowStep;

constexpr int DirectionFirstTries = 4;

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

// Every position of the word that the bounds test and the dry run accept, in direction order,
// and how many each direction has.
template <typename Letters>
void ValidPositions(const PuzzleEngine& engine, const Letters& letters,
                    std::vector<WordPlacement>& positions, std::array<int, 9>& counts) {
    positions.clear();
    for (int direction = 1; direction <= 8; ++direction) {
        const Span rows = StartsInside(RowStep[direction], engine.WordLength, engine.PuzzleSize);
        const Span columns =
            StartsInside(ColumnStep[direction], engine.WordLength, engine.PuzzleSize);
        const std::size_t before = positions.size();
        for (int row = rows.First; row <= rows.Last; ++row)
            for (int column = columns.First; column <= columns.Last; ++column)
                if (WordFitsAt(engine.PuzzleArray, letters, row, column, direction,
                               PuzzleEngine::EmptyCell))
                    positions.push_back({row, column, direction});
        counts[direction] = static_cast<int>(positions.size() - before);
    }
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
    for (int attempt = 0; Elapsed(start) < static_cast<std::uint64_t>(SearchBudget.count());
         ++attempt) {
        ClearPuzzleArray();
        if (RandomSearchAttempt(slots, attempt < DirectionFirstTries))
            return true;
    }
    ClearPuzzleArray();
    return false;
}

bool PuzzleEngine::RandomSearchAttempt(std::vector<int> slots, bool byDirection) {
    for (std::size_t i = slots.size(); i > 1; --i)
        std::swap(slots[i - 1], slots[static_cast<std::size_t>(DrawBelow(static_cast<int>(i)))]);
    std::stable_sort(slots.begin(), slots.end(),
                     [this](int a, int b) { return letters_[a].Length > letters_[b].Length; });

    std::array<int, 9> counts{};
    for (const int slot : slots) {
        WordIndex = slot;
        WordNumber = static_cast<std::int16_t>(slot);
        DetermineWordLength();
        ValidPositions(*this, letters_[slot], positions_, counts);
        if (positions_.empty())
            return false;
        std::size_t pick = 0;
        if (byDirection) {
            int directions = 0;
            for (int d = 1; d <= 8; ++d)
                directions += counts[d] > 0;
            int chosen = DrawBelow(directions);
            int d = 1;
            for (;; ++d) {
                if (counts[d] == 0)
                    continue;
                if (chosen-- == 0)
                    break;
                pick += static_cast<std::size_t>(counts[d]);
            }
            pick += static_cast<std::size_t>(DrawBelow(counts[d]));
        } else {
            pick = static_cast<std::size_t>(DrawBelow(static_cast<int>(positions_.size())));
        }
        const WordPlacement at = positions_[pick];
        Direction = at.Direction;
        CurrentRow = at.Row;
        CurrentColumn = at.Column;
        WriteWord();
    }
    return true;
}
