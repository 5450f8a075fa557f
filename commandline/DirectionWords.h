#pragma once

#include "engine/EngineOptions.h"

#include <QLatin1String>

#include <array>

// A value as a word names it, on the command line or in the settings.
template <typename T> struct NamedChoice {
    QLatin1String Name;
    T Value;
};

// The words for the ways the words run, the default first: the command line takes them and the
// settings keep them.
inline constexpr std::array<NamedChoice<DirectionChoice>, 3> DirectionWords = {{
    {QLatin1String("all"), DirectionChoice::All},
    {QLatin1String("forward"), DirectionChoice::Forward},
    {QLatin1String("across-down"), DirectionChoice::AcrossDown},
}};
