#pragma once

#include "engine/Alphabets.h"

#include <span>
#include <string>
#include <string_view>

// The capital of a Windows-1252 character given in UTF-16: ASCII letters and the Latin letters
// that have a Windows-1252 capital; every other character is its own capital.
char16_t UpperCase1252(char16_t character);

// Whether the character parts a word's letters as a space does: a space, a hyphen, an apostrophe
// (' or ’). It stays in the list as typed, and takes no cell of the grid.
bool IsWordBreak(char16_t character);

// A word in the language's capitals as it is written: ß as SS where ß is one of the language's
// letters, every other character as its capital, hyphens and apostrophes kept.
std::u16string WrittenCapitals(std::u16string_view word, Language language);

// How the words of a language go into the grid: every character as its capital, and ß, where
// it is one of the language's letters, as SS, since the set has no capital of it; with small
// letters on the page it stays ß, which the page shows as it is. A hyphen or an apostrophe goes
// in as a space, which takes no cell. With accents left out, where the language has a rule for
// that, each capital is written by it (Ä as AE, É as E). Loading a word and the check that it
// fits both count its characters this way.
class GridCapitals {
public:
    GridCapitals(Language language, bool smallLetters, bool leaveOutAccents = false);

    // Writes the entry's characters as the grid takes them into the cells, as many as there is
    // room for, and gives how many there are in all.
    int Write(std::u16string_view entry, std::span<char16_t> cells) const;

    // Whether the accents are left out: asked for, and the language has a rule for it.
    bool LeavesOutAccents() const { return leaveOutAccents_; }

private:
    Language language_;
    bool sharpSAsSS_;
    bool leaveOutAccents_;
};
