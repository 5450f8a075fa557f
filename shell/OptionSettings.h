#pragma once

#include "commandline/DefaultOptions.h"
#include "display/PuzzleOptions.h"

#include <QString>

#include <string>
#include <vector>

// The puzzle options as the user's settings keep them between runs. What the settings hold; the
// defaults where they hold nothing yet, silently, and the defaults with one note on the standard
// error where the file is damaged, cannot be read or holds a value no option has.
PuzzleOptions ReadOptionSettings();
// Keeps the options for the next runs; false when the settings file cannot be written.
bool WriteOptionSettings(const PuzzleOptions& options);

// The words never to spell that a line of them gives: split at the commas, each trimmed, the
// empty ones left out, the others as the user wrote them.
std::vector<std::u16string> NeverSpellWords(const QString& line);
// The line that shows the words, as the dialog and the settings keep it.
QString NeverSpellLine(const std::vector<std::u16string>& words);
