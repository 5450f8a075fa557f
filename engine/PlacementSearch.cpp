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

    for (const int slot : slots) {
        WordIndex = slot;
        WordNumber = static_cast<std::int16_t>(slot);
        DetermineWordLength();
        Candidate best;
        int bestContact = -1;
        int ties = 0;
        for (Direction = 1; Direction <= 8; ++Direction) {
            for (CurrentRow = 1; CurrentRow <= PuzzleSize; ++CurrentRow) {
                for (CurrentColumn = 1; CurrentColumn <= PuzzleSize; ++CurrentColumn) {
                    TestWordForFit();
                    if (!WordFits)
                        continue;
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
    }
    return true;
}

// How many sides of the word's cells touch the border or a taken cell.
int PuzzleEngine::Contact() const {
    auto blocked = [this](int row, int column) {
        return row < 1 || row > PuzzleSize || column < 1 || column > PuzzleSize ||
               PuzzleArray[row][column] != EmptyCell;
    };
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
        contact += blocked(row - 1, column) + blocked(row + 1, column) + blocked(row, column - 1) +
                   blocked(row, column + 1);
    }
    return contact;
}
