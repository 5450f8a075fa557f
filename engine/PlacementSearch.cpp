#include "engine/PuzzleEngine.h"

#include "engine/Directions.h"

#include <algorithm>
#include <utility>

// The random passes rarely pack a nearly full grid. The search keeps their rule (eight
// directions, wholly inside the grid, at most one shared cell where the letters agree) but
// looks at every position of a word and takes the one that fits tightest against the border
// and the words already placed, longest words first, starting over in a new random order
// until the time is up.

namespace {

struct Candidate {
    int Direction = 0;
    int Row = 0;
    int Column = 0;
};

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

bool PuzzleEngine::SearchAtLargestSide() {
    std::vector<int> slots;
    for (int slot = 1; slot <= MaxWords; ++slot) {
        WordNumber = static_cast<std::int16_t>(slot);
        DetermineWordLength();
        if (WordLength > 0)
            slots.push_back(slot);
    }
    const std::uint64_t start = SearchClock();
    while (SearchClock() - start < static_cast<std::uint64_t>(SearchBudget.count())) {
        ClearPuzzleArray();
        if (SearchAttempt(slots))
            return true;
    }
    ClearPuzzleArray();
    return false;
}

bool PuzzleEngine::SearchAttempt(std::vector<int> slots) {
    for (std::size_t i = slots.size(); i > 1; --i)
        std::swap(slots[i - 1], slots[static_cast<std::size_t>(DrawBelow(static_cast<int>(i)))]);
    auto letters = [this](int slot) {
        return std::count_if(WordsArray[slot].begin() + 1, WordsArray[slot].end(),
                             [](char16_t c) { return c != EmptyCell && c != u' '; });
    };
    std::stable_sort(slots.begin(), slots.end(),
                     [&](int a, int b) { return letters(a) > letters(b); });

    CountBlockedAround();
    for (const int slot : slots) {
        WordIndex = slot;
        WordNumber = static_cast<std::int16_t>(slot);
        DetermineWordLength();
        Candidate best;
        int bestContact = -1;
        int ties = 0;
        for (Direction = 1; Direction <= 8; ++Direction) {
            // Only the start cells that keep the word inside the grid, in the order the bounds
            // test would have let them through.
            const Span rows = StartsInside(Directions::RowStep[Direction], WordLength, PuzzleSize);
            const Span columns =
                StartsInside(Directions::ColumnStep[Direction], WordLength, PuzzleSize);
            for (CurrentRow = rows.First; CurrentRow <= rows.Last; ++CurrentRow) {
                for (CurrentColumn = columns.First; CurrentColumn <= columns.Last;
                     ++CurrentColumn) {
                    PseudoWordIndex = WordIndex;
                    PseudoRow = CurrentRow;
                    PseudoColumn = CurrentColumn;
                    PseudoLoadPuzzleArray();
                    if (!PlacementOK)
                        continue;
                    const int contact = Contact();
                    if (contact > bestContact) {
                        bestContact = contact;
                        ties = 0;
                    }
                    // Among equally tight positions each is taken with the same chance.
                    if (contact == bestContact && DrawBelow(++ties) == 0)
                        best = {Direction, CurrentRow, CurrentColumn};
                }
            }
        }
        if (bestContact < 0)
            return false;
        Direction = best.Direction;
        CurrentRow = best.Row;
        CurrentColumn = best.Column;
        WriteWord();
        CountBlockedAround();
    }
    return true;
}

void PuzzleEngine::CountBlockedAround() {
    auto blocked = [this](int row, int column) {
        return row < 1 || row > PuzzleSize || column < 1 || column > PuzzleSize ||
               PuzzleArray[row][column] != EmptyCell;
    };
    for (int row = 1; row <= PuzzleSize; ++row)
        for (int column = 1; column <= PuzzleSize; ++column)
            blockedAround_[row][column] =
                static_cast<std::int8_t>(blocked(row - 1, column) + blocked(row + 1, column) +
                                         blocked(row, column - 1) + blocked(row, column + 1));
}

// How many sides of the word's cells touch the border or a taken cell: counted once per
// placed word, since every position of the next word is weighed against the same grid.
int PuzzleEngine::Contact() const {
    int contact = 0;
    int row = CurrentRow;
    int column = CurrentColumn;
    bool first = true;
    for (int position = 1; position <= MaxLetters; ++position) {
        const char16_t letter = WordsArray[WordIndex][position];
        if (letter == EmptyCell)
            break;
        if (letter == u' ')
            continue;
        if (!first) {
            row += Directions::RowStep[Direction];
            column += Directions::ColumnStep[Direction];
        }
        first = false;
        contact += blockedAround_[row][column];
    }
    return contact;
}
