#pragma once

#include <QtGlobal>

// The rules every typed word keeps.
constexpr int MaxWords = 40;      // the Enter command takes no word beyond this many
constexpr int MaxWordLength = 20; // characters that can be typed into the word box

// The word box's rule for one typed character code: the code to type, or 0 to discard it.
// `length` is the length of the box's text, `selected` the part of it the character replaces.
int WordKeyRule(int keyAscii, qsizetype length, qsizetype selected);
