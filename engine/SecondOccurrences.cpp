#include "engine/PuzzleEngine.h"

#include "engine/Directions.h"
#include "engine/WordsToAvoid.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// A listed word that can be read in a second place gives the puzzle two answers for it. Where
// such a reading takes a cell of the fill, that cell gets a new letter; a reading made of
// placed words alone (CAT inside CATERPILLAR, a word and its reverse) cannot change and stays.
// A one-letter word reads wherever its letter stands: the fill cannot do without the letter,
// and a fill without it would point at every cell that holds it. Such words are not looked for.
// A word to avoid (the language's list and the teacher's own) that the fill spells is redrawn the
// same way; one that lies on placed words alone is the puzzle's own and stays.

namespace {

using Directions::ColumnStep;
using Directions::RowStep;

// A new letter can make a new reading elsewhere; the search for them stops after this many
// rounds so that no list can keep it going. The grid is then the one of all rounds that spelled
// the fewest words to avoid: a rude word is worse than a word that reads twice.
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

// The words to avoid as the grid takes them, spaces left out, each of two letters or more (a
// single letter is no word the fill can avoid spelling).
std::vector<std::u16string> FindAvoidedWords(const EngineOptions& options,
                                             const GridCapitals& capitals) {
    std::vector<std::u16string> avoided;
    const auto add = [&](std::u16string_view word) {
        std::u16string cells(word.size() * 2, PuzzleEngine::EmptyCell);
        cells.resize(static_cast<std::size_t>(
            std::min<int>(capitals.Write(word, cells), static_cast<int>(cells.size()))));
        std::erase(cells, u' ');
        if (cells.size() >= 2 && cells.size() <= PuzzleEngine::MaxSide)
            avoided.push_back(std::move(cells));
    };
    for (const std::u16string_view word : WordsToAvoid(options.Letters))
        add(word);
    for (const std::u16string& word : options.NeverSpell)
        add(word);
    return avoided;
}

// Whether the letters read from the cell along the direction, wholly inside the grid; the first
// letter is known to agree.
bool ReadsAt(const PuzzleEngine& engine, std::u16string_view letters, int row, int column,
             int direction) {
    const int last = static_cast<int>(letters.size()) - 1;
    const int lastRow = row + RowStep[direction] * last;
    const int lastColumn = column + ColumnStep[direction] * last;
    if (lastRow < 1 || lastRow > engine.PuzzleSize || lastColumn < 1 ||
        lastColumn > engine.PuzzleSize)
        return false;
    for (int i = 1; i <= last; ++i)
        if (engine.PuzzleArray[row + RowStep[direction] * i][column + ColumnStep[direction] * i] !=
            letters[static_cast<std::size_t>(i)])
            return false;
    return true;
}

std::u16string_view SlotWord(const PlacedWords& words, int slot) {
    return {words.Letters[slot].data(), static_cast<std::size_t>(words.Length[slot])};
}

// Whether a reading of the letters from the cell along the direction takes a cell of the fill.
bool TakesFill(const PlacedWords& words, std::size_t length, int row, int column, int direction) {
    for (std::size_t i = 0; i < length; ++i)
        if (!words.Taken[row + RowStep[direction] * static_cast<int>(i)]
                        [column + ColumnStep[direction] * static_cast<int>(i)])
            return true;
    return false;
}

// How many readings of the words to avoid take a cell of the fill.
int CountAvoided(const PuzzleEngine& engine, const PlacedWords& words,
                 const std::vector<std::u16string>& avoided) {
    int count = 0;
    for (int row = 1; row <= engine.PuzzleSize; ++row)
        for (int column = 1; column <= engine.PuzzleSize; ++column)
            for (const std::u16string& word : avoided)
                if (word[0] == engine.PuzzleArray[row][column])
                    for (int direction = 1; direction <= 8; ++direction)
                        count += ReadsAt(engine, word, row, column, direction) &&
                                 TakesFill(words, word.size(), row, column, direction);
    return count;
}

} // namespace

void PuzzleEngine::RemoveSecondOccurrences() {
    const PlacedWords words = FindPlacedWords(*this);
    const std::vector<std::u16string> avoided = FindAvoidedWords(options_, capitals_);

    // New letters for the fill cells of a reading; whether there were any.
    auto redraw = [&](std::size_t length, int row, int column, int direction) {
        bool redrawn = false;
        for (std::size_t i = 0; i < length; ++i) {
            const int r = row + RowStep[direction] * static_cast<int>(i);
            const int c = column + ColumnStep[direction] * static_cast<int>(i);
            if (!words.Taken[r][c]) {
                PuzzleArray[r][c] = DrawLetter();
                redrawn = true;
            }
        }
        return redrawn;
    };

    // New letters for the fill cells of the first second reading that starts at the cell, or
    // else of the first word to avoid; one redraw per start cell and round, since the next round
    // looks again.
    auto redrawAt = [&](int row, int column) {
        const char16_t first = PuzzleArray[row][column];
        for (int slot = words.FirstSlot[first % 64]; slot != 0; slot = words.NextSlot[slot]) {
            if (words.Letters[slot][0] != first)
                continue;
            const WordPlacement own = Placements[slot];
            for (int direction = 1; direction <= 8; ++direction) {
                const bool ownPlace =
                    row == own.Row && column == own.Column && direction == own.Direction;
                if (!ownPlace && ReadsAt(*this, SlotWord(words, slot), row, column, direction) &&
                    redraw(static_cast<std::size_t>(words.Length[slot]), row, column, direction))
                    return true;
            }
        }
        for (const std::u16string& word : avoided) {
            if (word[0] != first)
                continue;
            for (int direction = 1; direction <= 8; ++direction)
                if (ReadsAt(*this, word, row, column, direction) &&
                    redraw(word.size(), row, column, direction))
                    return true;
        }
        return false;
    };

    auto best = PuzzleArray;
    int fewestAvoided = std::numeric_limits<int>::max();
    for (int round = 0; round < MostRounds; ++round) {
        const int spelled = CountAvoided(*this, words, avoided);
        if (spelled < fewestAvoided) {
            fewestAvoided = spelled;
            best = PuzzleArray;
        }
        bool changed = false;
        for (int row = 1; row <= PuzzleSize; ++row)
            for (int column = 1; column <= PuzzleSize; ++column)
                changed = redrawAt(row, column) || changed;
        if (!changed)
            return;
    }
    if (CountAvoided(*this, words, avoided) > fewestAvoided)
        PuzzleArray = best;
}
