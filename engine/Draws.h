#pragma once

// Whole numbers from the draws of a random source, RandomSource or the generator itself.

// Uniform in 0..count - 1: floor(count * r) stays below count for every r < 1, where
// floor(count * r + 1) - 1 could round up to count.
template <typename Source> int DrawBelow(Source& random, int count) {
    return static_cast<int>(count * random.Draw());
}

// A capital A to Z, each alike.
template <typename Source> char16_t DrawLetter(Source& random) {
    return static_cast<char16_t>(u'A' + DrawBelow(random, 26));
}
