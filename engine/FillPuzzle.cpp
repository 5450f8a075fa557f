#include "engine/PuzzleEngine.h"

#include "engine/LetterFrequencies.h"
#include "engine/UpperCase.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {
constexpr std::size_t AToZ = 26;

bool BeyondAToZ(char16_t character) {
    return character != u' ' && (character < u'A' || character > u'Z');
}
} // namespace

// The fill draws a letter of the language about as often as the language's text holds it, so a
// grid looks like the language's, and A to Z alike among themselves. A character of a word that
// the fill never draws would point at the word wherever it stands, so every one the loaded words
// hold is drawn too, at least half as often as each of A to Z.
void PuzzleEngine::ChooseFillLetters() {
    fillLetters_.Letters.resize(AToZ);
    fillLetters_.Running.clear();
    std::set<char16_t> ofWords;
    for (int slot = 1; slot <= MaxWords; ++slot)
        for (int position = 1; position <= MaxLetters && WordsArray[slot][position] != EmptyCell;
             ++position)
            if (BeyondAToZ(WordsArray[slot][position]))
                ofWords.insert(WordsArray[slot][position]);
    std::set<char16_t> others = ofWords;
    // A letter the grid holds as two (ß as SS, or Ä as AE without accents) brings nothing new.
    for (char16_t letter : AlphabetOf(options_.Letters).Letters) {
        char16_t cell = 0;
        if (capitals_.Write({&letter, 1}, {&cell, 1}) == 1 && BeyondAToZ(cell))
            others.insert(cell);
    }
    const double eachOfAToZ = AToZShare(options_.Letters) / AToZ;
    std::vector<std::pair<char16_t, double>> weighed;
    for (const char16_t letter : others) {
        double weight = TextShare(options_.Letters, letter);
        if (ofWords.count(letter))
            weight = std::max(weight, eachOfAToZ / 2);
        if (weight > 0)
            weighed.push_back({letter, weight});
    }
    if (weighed.empty())
        return;
    double running = 0;
    for (std::size_t i = 0; i < AToZ; ++i)
        fillLetters_.Running.push_back(running += eachOfAToZ);
    for (const auto& [letter, weight] : weighed) {
        fillLetters_.Letters += letter;
        fillLetters_.Running.push_back(running += weight);
    }
}

template <typename Source> void PuzzleEngine::FillWith(Source& random) {
    // Continues the sequence of the placement's last reseed: one draw per free cell.
    for (int row = 1; row <= PuzzleSize; ++row)
        for (int column = 1; column <= PuzzleSize; ++column)
            if (PuzzleArray[row][column] == EmptyCell)
                PuzzleArray[row][column] = fillLetters_.Draw(random);
}

void PuzzleEngine::FillPuzzle() {
    ChooseFillLetters();
    if (clockRandom_)
        FillWith(*clockRandom_);
    else
        FillWith(random_);
}
