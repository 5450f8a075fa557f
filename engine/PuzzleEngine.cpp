#include "engine/PuzzleEngine.h"

#include "engine/UpperCase.h"

#include <algorithm>
#include <span>

namespace {

template <typename Grid> void Empty(Grid& grid) {
    for (auto& line : grid)
        line.fill(PuzzleEngine::EmptyCell);
}

} // namespace

PuzzleEngine::PuzzleEngine(const WordSource& words, RandomSource& random)
    : words_(words), random_(random), clockRandom_(dynamic_cast<ClockRandomSource*>(&random)) {
    Empty(WordsArray);
    Empty(PuzzleArray);
}

void PuzzleEngine::TakeOptions(const EngineOptions& options, bool smallLetters) {
    options_ = options;
    capitals_ = GridCapitals(options.Letters, smallLetters, options.LeaveOutAccents);
}

void PuzzleEngine::LoadWordsArray() {
    TotalLetters = 0;
    LongestWord = 0;
    for (int slot = 1; slot <= MaxWords; ++slot) {
        const std::u16string entry = words_.Entry(slot - 1);
        if (entry.empty())
            return;
        // Characters after the 20th are not copied.
        const int copied =
            std::min(capitals_.Write(entry, std::span(WordsArray[slot]).subspan(1)), MaxLetters);
        LongestWord = std::max(LongestWord, copied);
        TotalLetters += copied;
    }
}

void PuzzleEngine::DetermineWordLength() {
    // Within the capacity a slot holds its whole entry, so counting the slot is counting the
    // entry, and the bounds test then covers exactly the cells the walk will visit.
    const auto& slot = WordsArray[WordNumber];
    WordLength = static_cast<std::int16_t>(std::find(slot.begin() + 1, slot.end(), EmptyCell) -
                                           (slot.begin() + 1));
}

void PuzzleEngine::SetPuzzleSize() {
    // 1.75 cells per character, rounded with an exact half going to the even neighbour.
    const int sevenQuarters = TotalLetters * 7;
    int cells = sevenQuarters / 4;
    const int remainder = sevenQuarters % 4;
    if (remainder == 3 || (remainder == 2 && cells % 2 == 1))
        ++cells;

    // A side the user chose is the one the placement starts from; the passes grow it as they
    // grow the program's own.
    PuzzleSize = options_.GridSide;
    if (PuzzleSize == 0) {
        PuzzleSize = 10;
        while (PuzzleSize < MaxSide && PuzzleSize * PuzzleSize < cells)
            ++PuzzleSize;
    }
    if (PuzzleSize < LongestWord)
        PuzzleSize = LongestWord + 2;
}

void PuzzleEngine::ClearWordsArray() {
    for (int slot = 1; slot <= MaxWords; ++slot)
        for (int position = 1; position <= MaxLetters; ++position)
            WordsArray[slot][position] = EmptyCell;
}

void PuzzleEngine::ClearPuzzleArray() {
    for (int row = 1; row <= PuzzleSize; ++row)
        for (int column = 1; column <= PuzzleSize; ++column)
            PuzzleArray[row][column] = EmptyCell;
}

void PuzzleEngine::ResetWorkingState() {
    WordNumber = 0;
    WordLength = 0;
    CurrentRow = 0;
    CurrentColumn = 0;
    Direction = 0;
    WordFits = true;
    ClearWordsArray();
    ClearPuzzleArray();
}
