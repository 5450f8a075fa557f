#include "engine/PuzzleEngine.h"

#include "engine/SlotMasks.h"

#include <algorithm>
#include <memory>

// When the passes fail at the largest side, the search keeps their rule (the allowed directions,
// wholly inside the grid, at most one shared cell where the letters agree) but knows every valid
// slot of every word. It places the word with the fewest valid slots next, in a direction drawn
// among those that still have one, then at one of that direction's valid starts, each alike; a
// word left without a slot is a dead end, and the search starts over with fresh draws.
//
// Its first try takes the directions alike. A diagonal word needs room both ways, so a list with
// little room dead-ends when too many of its words run diagonally (800 letters in 900 cells fit
// only as rows and columns): each try after a dead end gives the diagonals half the weight they
// had, and the list gets as many diagonal words as it has room for.

namespace {

// After this many dead ends the diagonals weigh next to nothing, and their weight stays there.
constexpr int MostHalvings = 20;

bool Diagonal(int direction) {
    return direction >= 5;
}

} // namespace

bool PuzzleEngine::SearchAtLargestSide() {
    const auto masks =
        std::make_unique<SlotMasks>(letters_, PuzzleSize, AllowedCodes(options_.Directions));
    int steps = 0;
    for (int deadEnds = 0; steps < SearchSteps; ++deadEnds) {
        ClearPuzzleArray();
        masks->Reset();
        const int straightWeight = 1 << std::min(deadEnds, MostHalvings);
        for (;;) {
            const int slot = masks->FewestSlots();
            if (slot == 0)
                return true;
            if (masks->Count(slot) == 0 || steps == SearchSteps)
                break;
            ++steps;
            const WordPlacement at = DrawSlot(*masks, slot, straightWeight);
            masks->Take(slot, at, PuzzleArray);
            WordIndex = slot;
            WordNumber = static_cast<std::int16_t>(slot);
            DetermineWordLength();
            Direction = at.Direction;
            CurrentRow = at.Row;
            CurrentColumn = at.Column;
            WriteWord();
        }
    }
    ClearPuzzleArray();
    return false;
}

WordPlacement PuzzleEngine::DrawSlot(const SlotMasks& masks, int slot, int straightWeight) {
    const auto weight = [&](int direction) {
        if (masks.Count(slot, direction) == 0)
            return 0;
        return Diagonal(direction) ? 1 : straightWeight;
    };
    int total = 0;
    for (int direction = 1; direction <= 8; ++direction)
        total += weight(direction);
    int drawn = DrawBelow(total);
    int direction = 1;
    while (drawn >= weight(direction))
        drawn -= weight(direction++);
    return masks.Start(slot, direction, DrawBelow(masks.Count(slot, direction)));
}
