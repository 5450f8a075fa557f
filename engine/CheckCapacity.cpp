#include "engine/PuzzleEngine.h"

#include "engine/UpperCase.h"

CapacityReport PuzzleEngine::CheckCapacity() const {
    CapacityReport report;
    // An entry is as long as the grid takes it: a German ß takes two cells.
    for (;; ++report.EntryCount) {
        const std::u16string entry = words_.Entry(report.EntryCount);
        if (entry.empty())
            return report;
        const int length = capitals_.Write(entry, {});
        if (report.EntryCount >= MaxWords)
            report.ExtraEntries.push_back({report.EntryCount, entry, length});
        if (length > MaxLetters)
            report.LongEntries.push_back({report.EntryCount, entry, length});
    }
}
