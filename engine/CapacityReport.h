#pragma once

#include <string>
#include <vector>

// One list entry that the puzzle model has no room for.
struct CapacityEntry {
    int Position = 0; // in the list, from 0
    std::u16string Text;
    int Length = 0; // its characters as the grid takes them: a German ß in capitals is two

    // Whether only the capitals make it longer than `most`: as written, it is not.
    bool LongOnlyInCapitals(int most) const {
        return Length > most && static_cast<int>(Text.size()) <= most;
    }
};

// Whether a word list fits the puzzle model, and if not, which entries break which limit.
struct CapacityReport {
    int EntryCount = 0;                      // entries before the first empty one
    std::vector<CapacityEntry> ExtraEntries; // the entries after the 40th
    std::vector<CapacityEntry> LongEntries;  // the entries of more than 20 characters

    bool TooManyEntries() const { return !ExtraEntries.empty(); }
    bool EntriesTooLong() const { return !LongEntries.empty(); }
    bool WithinCapacity() const { return !TooManyEntries() && !EntriesTooLong(); }
};
