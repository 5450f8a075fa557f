#pragma once

#include <cstddef>
#include <string_view>

// Whole numbers from the draws of a random source, RandomSource or the generator itself.

// Uniform in 0..count - 1: floor(count * r) stays below count for every r < 1, where
// floor(count * r + 1) - 1 could round up to count.
template <typename Source> int DrawBelow(Source& random, int count) {
    return static_cast<int>(count * random.Draw());
}

// One of the letters, each alike: A to Z alone give floor(26 r) letters on from A.
template <typename Source> char16_t DrawLetter(Source& random, std::u16string_view letters) {
    return letters[static_cast<std::size_t>(DrawBelow(random, static_cast<int>(letters.size())))];
}
