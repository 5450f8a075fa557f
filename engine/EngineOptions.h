#pragma once

#include "engine/Alphabets.h"

#include <span>
#include <string>
#include <vector>

// Which ways the words of a puzzle may run.
enum class DirectionChoice {
    All,        // all eight
    Forward,    // right, down, down-right and up-right: every word reads left to right or downwards
    AcrossDown, // right and down
};

// The direction codes a choice allows, in code order: a word's direction is drawn among them
// alike.
std::span<const int> AllowedCodes(DirectionChoice choice);

// What the user chooses of how every puzzle is made: the ways its words run, the language they
// are written in, and their accents in the grid. The defaults make the program's own puzzle.
struct EngineOptions {
    DirectionChoice Directions = DirectionChoice::All;
    // The letters the word box takes, the capitals the words go into the grid in, and the fill's.
    Language Letters = Language::English;
    // Each word hidden as its language writes it without accents, where the language has a rule
    // for it; the list keeps the words as typed.
    bool LeaveOutAccents = false;
    // The least side of the grid, 10 to 30; 0 sizes it as the words need.
    int GridSide = 0;
    // The teacher's own words the fill must never spell, beside the language's list.
    std::vector<std::u16string> NeverSpell = {};

    friend bool operator==(const EngineOptions&, const EngineOptions&) = default;
};
