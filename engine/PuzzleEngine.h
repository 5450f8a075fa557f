#pragma once

#include "engine/Alphabets.h"
#include "engine/CapacityReport.h"
#include "engine/EngineOptions.h"
#include "engine/FillLetters.h"
#include "engine/SlotLetters.h"
#include "engine/UpperCase.h"
#include "engine/WordSource.h"
#include "platform/core/RandomSource.h"

#include <array>
#include <cstdint>
#include <string>

class SlotMasks;

// How a creation ended.
enum class PuzzleResult {
    Complete,       // every word placed and the grid filled
    WordsDoNotFit,  // no placement was found; the grid is left empty
    BeyondCapacity, // the list has more entries or longer entries than the model holds
};

// Where a word of the finished puzzle starts and which way it runs.
struct WordPlacement {
    int Row = 0;
    int Column = 0;
    int Direction = 0; // 0: the slot holds no word
};

// The puzzle model, its sizing, the word placement and the letter fill. The word list is read
// through the WordSource only; every random number comes from the RandomSource.
class PuzzleEngine {
public:
    // The program's limits, which typing, the capacity check and the puzzle window all keep:
    // the words of a list and the letters of a word.
    static constexpr int MaxWords = 40;
    static constexpr int MaxLetters = 20;
    static constexpr int MaxSide = 30;
    // A free cell, and an unused character position; a space is a character like any other.
    static constexpr char16_t EmptyCell = u'\xFFFF';

    PuzzleEngine(const WordSource& words, RandomSource& random);

    // The words as loaded from the list, and the grid. Index 0 of every dimension exists and
    // is never used.
    std::array<std::array<char16_t, MaxLetters + 1>, MaxWords + 1> WordsArray;
    std::array<std::array<char16_t, MaxSide + 1>, MaxSide + 1> PuzzleArray; // [row][column]

    // The sizing: the grid's side, from the letters of all words and the longest word, or from
    // the side the options choose; larger where the longest word needs it.
    int PuzzleSize = 0;
    int TotalLetters = 0;
    int LongestWord = 0;
    // The word being placed, its length, and where and which way it is tried.
    std::int16_t WordNumber = 0;
    std::int16_t WordLength = 0;
    int WordIndex = 0;
    int Direction = 0;
    int CurrentRow = 0;
    int CurrentColumn = 0;
    // The outcome of the bounds test (WordFits) and of the dry run (PlacementOK).
    bool WordFits = false;
    bool PlacementOK = false;
    // The word and start cell the dry run tests.
    int PseudoWordIndex = 0;
    int PseudoRow = 0;
    int PseudoColumn = 0;

    // Each slot's word in the finished puzzle.
    std::array<WordPlacement, MaxWords + 1> Placements;

    // Takes the options puzzles are made with from now on. `smallLetters`: the page shows small
    // letters, so the grid keeps ß as it is, one letter; its other letters are capitals either
    // way, and the page makes them small.
    void TakeOptions(const EngineOptions& options, bool smallLetters);
    // The options taken; with all eight directions, every draw is the program's own.
    const EngineOptions& Options() const { return options_; }
    // How the words go into the grid under the options taken.
    const GridCapitals& Capitals() const { return capitals_; }

    // When six passes at the largest side fail, the search places the words, for at most this
    // many words placed: a count, not a time, so that whether a list fits never depends on how
    // busy the machine is, and the same draws give the same puzzle.
    int SearchSteps = 50000;
    // Whether the last creation needed the search.
    bool Searched = false;

    // Whether the list fits the model; the list itself is never changed.
    CapacityReport CheckCapacity() const;

    void LoadWordsArray();
    void DetermineWordLength();
    void SetPuzzleSize();
    void ClearWordsArray();
    void ClearPuzzleArray();
    // What the main window's activation resets between creations: the word being placed, its
    // position and bounds test, and both arrays (the grid at the side of the last puzzle).
    void ResetWorkingState();

    // The passes draw a direction and a start cell for each word until it lies inside the grid
    // (reseed, direction; reseed, row, column), then dry-run it; they keep their place in
    // locals and leave it in the state above at the end of each pass.
    PuzzleResult LoadPuzzleArray();
    // The bounds test and the dry run of the state's word and position.
    void TestWordForFit();
    void PseudoLoadPuzzleArray();

    void FillPuzzle();
    // After the fill: new letters, drawn as the fill draws them, for the fill cells of every place
    // other than its own where a listed word can be read.
    void RemoveSecondOccurrences();

    // One creation from the word source, on emptied arrays: the words loaded, placed and the
    // grid filled, then each second reading redrawn. One that does not complete leaves both
    // arrays empty, ready for the next.
    PuzzleResult MakePuzzle();

private:
    using WordLetters = SlotLetters<MaxLetters>;

    void LoadLetters();
    bool PlaceEveryWord();
    template <typename Source> bool PlaceEveryWordWith(Source& random);
    void ChooseFillLetters();
    template <typename Source> void FillWith(Source& random);
    void WriteWord();
    bool SearchAtLargestSide();
    WordPlacement DrawSlot(const SlotMasks& masks, int slot, int straightWeight);
    int DrawBelow(int count);
    char16_t DrawLetter();

    const WordSource& words_;
    RandomSource& random_;
    // Set together by TakeOptions only, so that the capitals always follow the options.
    EngineOptions options_;
    GridCapitals capitals_{options_.Letters, false, options_.LeaveOutAccents};
    // The program's own generator, when it is the one given: its draws are then made without a
    // call through the interface.
    ClockRandomSource* const clockRandom_;
    // Each slot's letters, taken from WordsArray at the start of a creation.
    std::array<WordLetters, MaxWords + 1> letters_;
    // What the fill draws from: A to Z, the language's letters and every other character of the
    // loaded words. Chosen by each fill, and kept for the redraws after it.
    FillLetters fillLetters_;
};
