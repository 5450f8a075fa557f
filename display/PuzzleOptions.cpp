#include "display/PuzzleOptions.h"

#include "engine/PuzzleEngine.h"

void HandOptions(PuzzleEngine& engine, const PuzzleOptions& options) {
    engine.TakeOptions(options, options.SmallLetters);
}
