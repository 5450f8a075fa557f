#pragma once

#include "display/PageOptions.h"
#include "engine/EngineOptions.h"

// Every option the user chooses: how the engine makes each puzzle and how the page shows it.
// Each option is a field of one of the two parts alone; a part is handed on as it is, the
// engine's to the engine, the page's to the page.
struct PuzzleOptions : EngineOptions, PageOptions {
    friend bool operator==(const PuzzleOptions&, const PuzzleOptions&) = default;
};

class PuzzleEngine;

// Hands the engine its options, for the window and the command line alike: the one place the
// page's small letters become the grid's rule that ß stays ß.
void HandOptions(PuzzleEngine& engine, const PuzzleOptions& options);
