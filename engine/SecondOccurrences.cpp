#include "engine/PuzzleEngine.h"

#include "engine/Directions.h"

#include <array>

// A listed word that can be read in a second place gives the puzzle two answers for it. Where
// such a reading takes a cell of the fill, that cell gets a new letter; a reading made of
// placed words alone (CAT inside CATERPILLAR, a word and its reverse) cannot change and stays.
// A one-letter word reads wherever its letter stands: the fill cannot do without the letter,
// and a fill without it would point at every cell that holds it. Such words are not looked for.

namespace {

using Directions::ColumnStep;
using Directions::RowStep;

// A new letter can make a new reading elsewhere; the search for them stops after this many
// rounds so that no list can keep it going.
constexpr int MostRounds = 100;

// The words as placed: each slot's letters (spaces take no cell; none for a slot that was not
// placed), the cells they took, and the slots of two letters or more chained by their first
// letter, so that each cell is tried only against the words that can begin there.
struct PlacedWords {
    std::array<std::array<char16_t, PuzzleEngine::MaxLetters>, PuzzleEngine::MaxWords + 1>
        Letters{};
    std::array<int, PuzzleEngine::MaxWords + 1> Length{};
    std::array<std::array<bool, PuzzleEngine::MaxSide + 1>, PuzzleEngine::MaxSide + 1> Taken{};
    std::array<int, 64> FirstSlot{};
    std::array<int, PuzzleEngine::MaxWords + 1> NextSlot{};
};

PlacedWords FindPlacedWords(const PuzzleEngine& engine) {
    PlacedWords words;
    for (int slot = PuzzleEngine::MaxWords; slot >= 1; --slot) {
        const WordPlacement at = engine.Placements[slot];
        if (at.Direction == 0)
            continue;
        int& length = words.Length[slot];
        for (int position = 1; position <= PuzzleEngine::MaxLetters; ++position) {
            const char16_t letter = engine.WordsArray[slot][position];
            if (letter == PuzzleEngine::EmptyCell)
                break;
            if (letter == u' ')
                continue;
            words.Taken[at.Row + RowStep[at.Direction] * length]
                       [at.Column + ColumnStep[at.Direction] * length] = true;
            words.Letters[slot][length++] = letter;
        }
        if (length < 2)
            continue;
        const int key = words.Letters[slot][0] % 64;
        words.NextSlot[slot] = words.FirstSlot[key];
        words.FirstSlot[key] = slot;
    }
    return words;
}

// Whether the word in the slot reads from the cell along the direction, wholly inside the
// grid; its first letter is known to agree.
bool ReadsAt(const PuzzleEngine& engine, const PlacedWords& words, int slot, int row, int column,
             int direction) {
    const int last = words.Length[slot] - 1;
    const int lastRow = row + RowStep[direction] * last;
    const int lastColumn = column + ColumnStep[direction] * last;
    if (lastRow < 1 || lastRow > engine.PuzzleSize || lastColumn < 1 ||
        lastColumn > engine.PuzzleSize)
        return false;
    for (int i = 1; i <= last; ++i)
        if (engine.PuzzleArray[row + RowStep[direction] * i][column + ColumnStep[direction] * i] !=
            words.Letters[slot][i])
            return false;
    return true;
}

} // namespace

void PuzzleEngine::RemoveSecondOccurrences() {
    const PlacedWords words = FindPlacedWords(*this);

    // New letters for the fill cells of the first second reading that starts at the cell; one
    // redraw per start cell and round, since the next round looks again.
    auto redrawAt = [&](int row, int column) {
        const char16_t first = PuzzleArray[row][column];
        for (int slot = words.FirstSlot[first % 64]; slot != 0; slot = words.NextSlot[slot]) {
            if (words.Letters[slot][0] != first)
                continue;
            const WordPlacement own = Placements[slot];
            for (int direction = 1; direction <= 8; ++direction) {
                const bool ownPlace =
                    row == own.Row && column == own.Column && direction == own.Direction;
                if (ownPlace || !ReadsAt(*this, words, slot, row, column, direction))
                    continue;
                bool redrawn = false;
                for (int i = 0; i < words.Length[slot]; ++i) {
                    const int r = row + RowStep[direction] * i;
                    const int c = column + ColumnStep[direction] * i;
                    if (!words.Taken[r][c]) {
                        PuzzleArray[r][c] = DrawLetter();
                        redrawn = true;
                    }
                }
                if (redrawn)
                    return true;
            }
        }
        return false;
    };

    for (int round = 0; round < MostRounds; ++round) {
        bool changed = false;
        for (int row = 1; row <= PuzzleSize; ++row)
            for (int column = 1; column <= PuzzleSize; ++column)
                changed = redrawAt(row, column) || changed;
        if (!changed)
            return;
    }
}
