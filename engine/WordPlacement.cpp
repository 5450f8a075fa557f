#include "engine/PuzzleEngine.h"

#include "engine/Draws.h"

#include <algorithm>

namespace {

constexpr int RejectionsBeforeRestart = 50;
constexpr int PassesPerSide = 6;

} // namespace

PuzzleResult PuzzleEngine::LoadPuzzleArray() {
    Placements.fill({});
    Searched = false;
    // A list the model cannot hold is refused whole, never cut.
    if (!CheckCapacity().WithinCapacity())
        return PuzzleResult::BeyondCapacity;

    LoadLetters();
    SetPuzzleSize();
    int restarts = 0;
    for (;;) {
        if (restarts == PassesPerSide) {
            if (PuzzleSize == MaxSide)
                break;
            ++PuzzleSize;
            restarts = 0;
        }
        if (PlaceEveryWord()) {
            FillPuzzle();
            return PuzzleResult::Complete;
        }
        ++restarts;
        ClearPuzzleArray();
    }

    Searched = true;
    if (!SearchAtLargestSide()) {
        Placements.fill({});
        return PuzzleResult::WordsDoNotFit;
    }
    FillPuzzle();
    return PuzzleResult::Complete;
}

// Each slot's letters as the grid takes them; the words stay the same through a creation.
void PuzzleEngine::LoadLetters() {
    for (int slot = 1; slot <= MaxWords; ++slot) {
        WordLetters& letters = letters_[slot];
        letters = {};
        for (int position = 1; position <= MaxLetters; ++position) {
            const char16_t character = WordsArray[slot][position];
            if (character == EmptyCell)
                break;
            ++letters.Characters;
            if (character != u' ')
                letters.Text[letters.Length++] = character;
        }
    }
}

// One pass: every word in list order; false when one word was rejected too often.
template <typename Source> bool PuzzleEngine::PlaceEveryWordWith(Source& random) {
    const int side = PuzzleSize;
    int slot = 1;
    int direction = Direction;
    int row = CurrentRow;
    int column = CurrentColumn;
    bool placed = true;
    const std::span<const int> directions = AllowedCodes(options_.Directions);
    const int directionCount = static_cast<int>(directions.size());
    for (; placed && slot <= MaxWords; ++slot) {
        const WordLetters& word = letters_[slot];
        if (word.Characters == 0)
            continue;
        for (int rejections = 0;;) {
            do {
                random.Reseed();
                direction =
                    directions[static_cast<std::size_t>(::DrawBelow(random, directionCount))];
                random.Reseed();
                row = ::DrawBelow(random, side) + 1;
                column = ::DrawBelow(random, side) + 1;
            } while (!WordInside(direction, row, column, word.Characters, side));
            if (WordFitsAt(PuzzleArray, word, row, column, direction, EmptyCell))
                break;
            if (++rejections == RejectionsBeforeRestart) {
                placed = false;
                break;
            }
        }
        if (!placed)
            break;
        Placements[slot] = {row, column, direction};
        WriteWordAt(PuzzleArray, word, row, column, direction);
    }
    WordIndex = std::min(slot, MaxWords);
    WordNumber = static_cast<std::int16_t>(WordIndex);
    WordLength = static_cast<std::int16_t>(letters_[WordIndex].Characters);
    Direction = direction;
    CurrentRow = row;
    CurrentColumn = column;
    WordFits = true;
    PlacementOK = placed;
    return placed;
}

bool PuzzleEngine::PlaceEveryWord() {
    return clockRandom_ ? PlaceEveryWordWith(*clockRandom_) : PlaceEveryWordWith(random_);
}

int PuzzleEngine::DrawBelow(int count) {
    return ::DrawBelow(random_, count);
}

char16_t PuzzleEngine::DrawLetter() {
    return fillLetters_.Draw(random_);
}

void PuzzleEngine::TestWordForFit() {
    WordFits = WordInside(Direction, CurrentRow, CurrentColumn, WordLength, PuzzleSize);
}

void PuzzleEngine::PseudoLoadPuzzleArray() {
    LoadLetters();
    PlacementOK = WordFitsAt(PuzzleArray, letters_[PseudoWordIndex], PseudoRow, PseudoColumn,
                             Direction, EmptyCell);
}

void PuzzleEngine::WriteWord() {
    Placements[WordIndex] = {CurrentRow, CurrentColumn, Direction};
    WriteWordAt(PuzzleArray, letters_[WordIndex], CurrentRow, CurrentColumn, Direction);
}
