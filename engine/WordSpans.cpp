#include "engine/WordSpans.h"

#include "engine/Directions.h"

#include <algorithm>

std::vector<WordSpan> PlacedWordSpans(const PuzzleEngine& engine) {
    std::vector<WordSpan> spans;
    for (int slot = 1; slot <= PuzzleEngine::MaxWords; ++slot) {
        const WordPlacement at = engine.Placements[slot];
        if (at.Direction < 1 || at.Direction > 8)
            continue;
        const auto& word = engine.WordsArray[slot];
        const auto end = std::find(word.begin() + 1, word.end(), PuzzleEngine::EmptyCell);
        const int letters =
            static_cast<int>(end - (word.begin() + 1) - std::count(word.begin() + 1, end, u' '));
        if (letters == 0)
            continue;
        const int steps = letters - 1;
        spans.push_back({slot, at.Row, at.Column,
                         at.Row + Directions::RowStep[at.Direction] * steps,
                         at.Column + Directions::ColumnStep[at.Direction] * steps});
    }
    return spans;
}
