#pragma once

#include "display/PuzzleOptions.h"

#include <QStringList>

// The puzzle options as the user's settings keep them between runs. What the settings hold; the
// defaults where they hold nothing yet, silently, and the defaults with one note on the standard
// error where the file is damaged, cannot be read or holds a value no option has.
PuzzleOptions ReadOptionSettings();
// The options of a user who has never chosen: the program's own, in the interface language's
// letters (QLocale::uiLanguages(), which follows the desktop's LANGUAGE and LANG).
PuzzleOptions DefaultOptions();
// The letters of the first of the languages, named as QLocale::uiLanguages() names them ("de-AT",
// "pt_BR"), that has an alphabet, English when none has: Norwegian takes Danish's.
Language InterfaceLetters(const QStringList& languages);
// Keeps the options for the next runs; false when the settings file cannot be written.
bool WriteOptionSettings(const PuzzleOptions& options);
