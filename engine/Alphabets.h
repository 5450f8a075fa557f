#pragma once

#include <span>
#include <string>
#include <string_view>

// The languages whose letters a puzzle can be made of. Each alphabet lies within Windows-1252,
// the character set of puzzle files, so that every word typed in it saves and reopens as it was.
enum class Language {
    English, // A to Z alone: the program's own puzzle
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Dutch,
    Swedish,
    DanishNorwegian,
    Finnish,
};

struct Alphabet {
    Language Id;
    std::string_view Code;       // as the command line names it: "en", "fr", ...
    std::u16string_view Name;    // in the language itself: "Français"
    std::u16string_view Letters; // the small letters beyond a to z, in a fixed order

    // Whether the character is one of the alphabet's letters, small or capital: A to Z and a to
    // z in every alphabet, and each of its own letters with its capital where the set has one.
    bool Holds(char32_t character) const;
};

// Every alphabet, English first, in the order the choice offers them.
std::span<const Alphabet> Alphabets();
const Alphabet& AlphabetOf(Language language);
// The alphabet of the code, or none.
const Alphabet* FindAlphabet(std::string_view code);
// The codes in the order of Alphabets(), one after another: "en, fr, de, ...".
std::string AlphabetCodes();
