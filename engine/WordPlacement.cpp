#include "engine/PuzzleEngine.h"

#include "engine/Directions.h"

#include <algorithm>

namespace {

using Directions::ColumnStep;
using Directions::RowStep;
using Directions::StepIndex;

constexpr int RejectionsBeforeRestart = 50;
constexpr int PassesPerSide = 6;

} // namespace

PuzzleResult PuzzleEngine::LoadPuzzleArray() {
    Placements.fill({});
    Searched = false;
    // A list the model cannot hold is refused whole, never cut.
    if (!CheckCapacity().WithinCapacity())
        return PuzzleResult::BeyondCapacity;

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

    const std::uint64_t start = SearchClock();
    if (!MorePassesAtLargestSide(start)) {
        Searched = true;
        if (!SearchAtLargestSide(start)) {
            Placements.fill({});
            return PuzzleResult::WordsDoNotFit;
        }
    }
    FillPuzzle();
    return PuzzleResult::Complete;
}

// The largest side gets no more room, but further passes of the same kind often place what six
// did not.
bool PuzzleEngine::MorePassesAtLargestSide(std::uint64_t start) {
    const std::uint64_t budget =
        static_cast<std::uint64_t>(std::min(PassBudget, SearchBudget).count());
    while (Elapsed(start) < budget) {
        if (PlaceEveryWord())
            return true;
        ClearPuzzleArray();
    }
    return false;
}

std::uint64_t PuzzleEngine::Elapsed(std::uint64_t start) const {
    return SearchClock() - start;
}

// One pass: every word in list order; false when one word was rejected too often.
bool PuzzleEngine::PlaceEveryWord() {
    for (WordIndex = 1; WordIndex <= MaxWords; ++WordIndex) {
        WordNumber = static_cast<std::int16_t>(WordIndex);
        DetermineWordLength();
        if (WordLength == 0)
            continue;
        int rejections = 0;
        for (;;) {
            InsertionPointAndDirection();
            PseudoWordIndex = WordIndex;
            PseudoRow = CurrentRow;
            PseudoColumn = CurrentColumn;
            PseudoLoadPuzzleArray();
            if (PlacementOK)
                break;
            if (++rejections == RejectionsBeforeRestart)
                return false;
        }
        WriteWord();
    }
    return true;
}

void PuzzleEngine::InsertionPointAndDirection() {
    do {
        RandomDirectionSelector();
        RandomStartingPoint();
        TestWordForFit();
    } while (!WordFits);
}

int PuzzleEngine::DrawBelow(int count) {
    // floor(count * r) stays below count for every r < 1, where floor(count * r + 1) - 1 could
    // round up to count.
    return static_cast<int>(count * random_.Draw());
}

char16_t PuzzleEngine::DrawLetter() {
    return static_cast<char16_t>(u'A' + DrawBelow(26));
}

void PuzzleEngine::RandomDirectionSelector() {
    random_.Reseed();
    Direction = DrawBelow(8) + 1;
}

void PuzzleEngine::RandomStartingPoint() {
    random_.Reseed();
    CurrentRow = DrawBelow(PuzzleSize) + 1;
    CurrentColumn = DrawBelow(PuzzleSize) + 1;
}

void PuzzleEngine::TestWordForFit() {
    const int step = StepIndex(Direction);
    const int lastRow = CurrentRow + RowStep[step] * (WordLength - 1);
    const int lastColumn = CurrentColumn + ColumnStep[step] * (WordLength - 1);
    WordFits = step != 0 && lastRow >= 1 && lastRow <= PuzzleSize && lastColumn >= 1 &&
               lastColumn <= PuzzleSize;
}

void PuzzleEngine::CurrentDirection() {
    CurrentRow += RowStep[StepIndex(Direction)];
    CurrentColumn += ColumnStep[StepIndex(Direction)];
}

void PuzzleEngine::PseudoCurrentDirection() {
    PseudoRow += RowStep[StepIndex(Direction)];
    PseudoColumn += ColumnStep[StepIndex(Direction)];
}

void PuzzleEngine::PseudoLoadPuzzleArray() {
    // The walk keeps its place in locals and leaves it in the state at its end: the search runs
    // it for every position of a word.
    const auto& word = WordsArray[PseudoWordIndex];
    const int rowStep = RowStep[StepIndex(Direction)];
    const int columnStep = ColumnStep[StepIndex(Direction)];
    int row = PseudoRow;
    int column = PseudoColumn;
    int position = 1;
    int shared = 0;
    bool first = true;
    PlacementOK = true;
    for (; position <= MaxLetters; ++position) {
        const char16_t letter = word[position];
        if (letter == EmptyCell)
            break;
        if (letter == u' ')
            continue;
        if (!first) {
            row += rowStep;
            column += columnStep;
        }
        first = false;
        const char16_t cell = PuzzleArray[row][column];
        if (cell == letter)
            ++shared;
        if ((cell != letter && cell != EmptyCell) || shared == 2) {
            PlacementOK = false;
            break;
        }
    }
    PseudoLetterIndex = position;
    PseudoRow = row;
    PseudoColumn = column;
}

void PuzzleEngine::WriteWord() {
    Placements[WordIndex] = {CurrentRow, CurrentColumn, Direction};
    bool first = true;
    for (LetterIndex = 1; LetterIndex <= MaxLetters; ++LetterIndex) {
        const char16_t letter = WordsArray[WordIndex][LetterIndex];
        if (letter == EmptyCell)
            return;
        if (letter == u' ')
            continue;
        if (!first)
            CurrentDirection();
        first = false;
        PuzzleArray[CurrentRow][CurrentColumn] = letter;
    }
}
