#pragma once

// What the user chooses of how the puzzle's letters and its printed page look. The defaults
// print the program's own page.
struct PageOptions {
    // The grid, the word labels and the printed list in small letters; the grid then keeps ß as
    // it is, which the engine is told where it takes its options.
    bool SmallLetters = false;
    bool LargePrint = false;       // the printed grid as wide as the list's frame, in bold
    bool NameLine = false;         // "Name: ... Date: ..." under the title
    bool InstructionsLine = false; // one sentence under the title on where the words run

    friend bool operator==(const PageOptions&, const PageOptions&) = default;
};
