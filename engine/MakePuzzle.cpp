#include "engine/PuzzleEngine.h"

PuzzleResult PuzzleEngine::MakePuzzle() {
    LoadWordsArray();
    const PuzzleResult result = LoadPuzzleArray();
    if (result != PuzzleResult::Complete) {
        // The loaded words would otherwise stand in slots that a shorter list leaves alone.
        ClearWordsArray();
        ClearPuzzleArray();
        return result;
    }
    // Each word is to be found in one place only.
    RemoveSecondOccurrences();
    return result;
}
