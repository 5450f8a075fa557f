#pragma once

#include "commandline/DefaultOptions.h"
#include "display/PuzzleOptions.h"

// The puzzle options as the user's settings keep them between runs. What the settings hold; the
// defaults where they hold nothing yet, silently, and the defaults with one note on the standard
// error where the file is damaged, cannot be read or holds a value no option has.
PuzzleOptions ReadOptionSettings();
// Keeps the options for the next runs; false when the settings file cannot be written.
bool WriteOptionSettings(const PuzzleOptions& options);
