#pragma once

#include "engine/Alphabets.h"

#include <span>
#include <string_view>

// The capital of a Windows-1252 character given in UTF-16: ASCII letters and the Latin letters
// that have a Windows-1252 capital; every other character is its own capital.
char16_t UpperCase1252(char16_t character);

// How the words of a language go into the grid: every character as its capital, and ß, where
// it is one of the language's letters, as SS, since the set has no capital of it; with small
// letters on the page it stays ß, which the page shows as it is. Loading a word and the check
// that it fits both count its characters this way.
class GridCapitals {
public:
    GridCapitals(Language language, bool smallLetters);

    // Writes the entry's characters as the grid takes them into the cells, as many as there is
    // room for, and gives how many there are in all.
    int Write(std::u16string_view entry, std::span<char16_t> cells) const;

private:
    bool sharpSAsSS_;
};
