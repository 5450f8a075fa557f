#pragma once

#include "engine/Draws.h"

#include <algorithm>
#include <string>
#include <vector>

// What the fill draws from: A to Z first, in their order, each alike, then the other letters in
// the order of their codes, each as often as its weight says. A to Z alone are drawn as
// floor(26 r) letters on from A, draw for draw the program's own fill.
struct FillLetters {
    std::u16string Letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The weights of the letters up to and including each, when they are not all alike.
    std::vector<double> Running;

    template <typename Source> char16_t Draw(Source& random) const {
        if (Running.empty())
            return DrawLetter(random, Letters);
        const double at = random.Draw() * Running.back();
        const auto found = std::upper_bound(Running.begin(), Running.end(), at);
        const auto index = std::min<std::size_t>(static_cast<std::size_t>(found - Running.begin()),
                                                 Letters.size() - 1);
        return Letters[index];
    }
};
