#pragma once

#include "engine/Alphabets.h"

// How often a letter beyond A to Z stands in the language's text, in percent of its letters,
// given as a capital (or ß); 0 for a letter its text does not use.
double TextShare(Language language, char16_t capital);
// The share of A to Z together: what the language's own letters leave.
double AToZShare(Language language);
