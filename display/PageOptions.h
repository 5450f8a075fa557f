#pragma once

// How the words to find are shown: each whole, as its first letter and length ("L _ _ _"), or
// only how many there are.
enum class WordsShown { Listed, Hints, Hidden };

// What an answer key shows of the grid: every letter, or the placed words' letters alone.
enum class KeyShown { WholeGrid, WordsOnly };

// What the user chooses of how the puzzle's letters and its printed page look. The defaults
// print the program's own page.
struct PageOptions {
    // The grid, the word labels and the printed list in small letters; the grid then keeps ß as
    // it is, which the engine is told where it takes its options.
    bool SmallLetters = false;
    bool LargePrint = false;       // the printed grid as wide as the list's frame, in bold
    bool NameLine = false;         // "Name: ... Date: ..." under the title
    bool InstructionsLine = false; // one sentence under the title on where the words run
    WordsShown WordsToFind = WordsShown::Listed;
    KeyShown Key = KeyShown::WholeGrid;

    friend bool operator==(const PageOptions&, const PageOptions&) = default;
};
