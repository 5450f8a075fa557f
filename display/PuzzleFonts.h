#pragma once

#include <QString>

// Whether the puzzle's letters can be drawn: the fonts of the grid and the page, or the fallback
// the system finds for them, hold every capital. Without them every letter is an empty box.
// Needs the application object.
bool PuzzleFontsInstalled();

// Why the puzzle cannot be drawn, naming the package that brings its fonts: for the command line,
// in the words of a command's message, and for the window.
QString MissingFontsFailure();
QString MissingFontsPrompt();
