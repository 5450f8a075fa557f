#include "engine/PuzzleEngine.h"

#include "engine/Draws.h"
#include "engine/UpperCase.h"

#include <algorithm>

// A character of a word that the fill never draws would point at the word wherever it stands,
// so the fill takes every one the loaded words hold besides the language's own letters.
void PuzzleEngine::ChooseFillLetters() {
    constexpr std::size_t AToZ = 26;
    fillLetters_.resize(AToZ);
    const auto add = [this](char16_t character) {
        if (character != u' ' && (character < u'A' || character > u'Z'))
            fillLetters_.push_back(character);
    };
    // A letter the grid holds as two (ß as SS) brings nothing new.
    const GridCapitals capitals(Letters, SmallLetters);
    for (char16_t letter : AlphabetOf(Letters).Letters) {
        char16_t cell = 0;
        if (capitals.Write({&letter, 1}, {&cell, 1}) == 1)
            add(cell);
    }
    for (int slot = 1; slot <= MaxWords; ++slot)
        for (int position = 1; position <= MaxLetters && WordsArray[slot][position] != EmptyCell;
             ++position)
            add(WordsArray[slot][position]);
    const auto others = fillLetters_.begin() + AToZ;
    std::sort(others, fillLetters_.end());
    fillLetters_.erase(std::unique(others, fillLetters_.end()), fillLetters_.end());
}

template <typename Source> void PuzzleEngine::FillWith(Source& random) {
    // Continues the sequence of the placement's last reseed: one draw per free cell.
    const std::u16string_view letters = fillLetters_;
    for (int row = 1; row <= PuzzleSize; ++row)
        for (int column = 1; column <= PuzzleSize; ++column)
            if (PuzzleArray[row][column] == EmptyCell)
                PuzzleArray[row][column] = ::DrawLetter(random, letters);
}

void PuzzleEngine::FillPuzzle() {
    ChooseFillLetters();
    if (clockRandom_)
        FillWith(*clockRandom_);
    else
        FillWith(random_);
}
