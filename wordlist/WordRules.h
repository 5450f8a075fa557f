#pragma once

#include "engine/Alphabets.h"
#include "engine/UpperCase.h"

#include <QStringView>
#include <QtGlobal>

// Whether a word takes the character, its length aside: a letter of the language's alphabet,
// small or capital (A-Z and a-z in every one), or a space once the word has begun; in a language
// other than English a hyphen or an apostrophe (' or ’) too, as a space ("là-bas",
// "aujourd'hui"). Backspace is a key, not a character of a word.
bool WordCharacterRule(int keyAscii, bool wordEmpty, Language letters);

// How many of the grid's characters the word takes: under German capitals a ß is SS, two.
qsizetype GridLength(QStringView word, const GridCapitals& capitals);

// The word box's rule for one typed character code: the code to type, or 0 to discard it. No
// more than a puzzle's longest word (PuzzleEngine::MaxLetters) can be typed, counted as the grid
// takes it, so that every word typed is one Create Puzzle takes. `text` is the box's text,
// `selected` the part of it the character replaces.
int WordKeyRule(int keyAscii, QStringView text, QStringView selected, Language letters,
                const GridCapitals& capitals);
