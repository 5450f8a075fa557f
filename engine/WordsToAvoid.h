#pragma once

#include "engine/Alphabets.h"

#include <span>
#include <string_view>

// The words a school would not print, per language of the letters: offensive and vulgar words
// that random letters may spell by chance. Short on purpose: only words of three letters or
// more, and the words a pupil would read as rude rather than every crude word there is. They are
// written as typed, capitals and accents; the grid's capitals are made of them as of the words.
std::span<const std::u16string_view> WordsToAvoid(Language language);
