#pragma once

#include "commandline/DirectionWords.h"
#include "display/PageOptions.h"

// The words for how the words to find are shown, the default first: the command line takes them
// and the settings keep them.
inline constexpr std::array<NamedChoice<WordsShown>, 3> WordsShownWords = {{
    {QLatin1String("listed"), WordsShown::Listed},
    {QLatin1String("hints"), WordsShown::Hints},
    {QLatin1String("hidden"), WordsShown::Hidden},
}};

// The words for what an answer key shows of the grid, the default first.
inline constexpr std::array<NamedChoice<KeyShown>, 2> KeyWords = {{
    {QLatin1String("grid"), KeyShown::WholeGrid},
    {QLatin1String("words"), KeyShown::WordsOnly},
}};

// The least side a chosen grid size takes, and the most.
inline constexpr int SmallestGridSide = 10;
inline constexpr int LargestGridSide = 30;
