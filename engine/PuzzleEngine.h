#pragma once

#include "engine/CapacityReport.h"
#include "engine/SlotLetters.h"
#include "engine/WordSource.h"
#include "platform/RandomSource.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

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

    // The sizing: the grid's side, from the letters of all words and the longest word.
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

    // When six passes at the largest side fail, more passes of the same kind go on for at most
    // PassBudget, then a search of every valid position, until SearchBudget has gone by since
    // the sixth pass failed; read on this clock (nanoseconds). The passes that place a dense list
    // are the rare ones whose words ran along rows and columns, while the search spreads them
    // over every direction in about as little time: by default the search follows at once.
    std::chrono::nanoseconds PassBudget = std::chrono::milliseconds(0);
    std::chrono::nanoseconds SearchBudget = std::chrono::milliseconds(900);
    ClockRandomSource::Clock SearchClock = ClockRandomSource::SystemClock();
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
    // After the fill: new letters for the fill cells of every place other than its own where a
    // listed word can be read.
    void RemoveSecondOccurrences();

    // One creation from the word source, on emptied arrays: the words loaded, placed and the
    // grid filled, then each second reading redrawn. One that does not complete leaves both
    // arrays empty, ready for the next.
    PuzzleResult MakePuzzle();

private:
    using Letters = SlotLetters<MaxLetters>;

    void LoadLetters();
    bool PlaceEveryWord();
    template <typename Source> bool PlaceEveryWordWith(Source& random);
    template <typename Source> void FillWith(Source& random);
    void WriteWord();
    bool MorePassesAtLargestSide(std::uint64_t start);
    bool SearchAtLargestSide(std::uint64_t start);
    bool RandomSearchAttempt(std::vector<int> slots, bool byDirection);
    std::uint64_t Elapsed(std::uint64_t start) const;
    int DrawBelow(int count);
    char16_t DrawLetter();

    const WordSource& words_;
    RandomSource& random_;
    // The program's own generator, when it is the one given: its draws are then made without a
    // call through the interface.
    ClockRandomSource* const clockRandom_;
    // Each slot's letters, taken from WordsArray at the start of a creation.
    std::array<Letters, MaxWords + 1> letters_;
    // The search's list of the valid positions of one word, kept to spare its allocations.
    std::vector<WordPlacement> positions_;
};
