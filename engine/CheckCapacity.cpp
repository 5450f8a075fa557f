#include "engine/PuzzleEngine.h"

CapacityReport PuzzleEngine::CheckCapacity() const {
    CapacityReport report;
    for (;; ++report.EntryCount) {
        const std::u16string entry = words_.Entry(report.EntryCount);
        if (entry.empty())
            return report;
        if (report.EntryCount >= MaxWords)
            report.ExtraEntries.push_back({report.EntryCount, entry});
        if (entry.size() > static_cast<std::size_t>(MaxLetters))
            report.LongEntries.push_back({report.EntryCount, entry});
    }
}
