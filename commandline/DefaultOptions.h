#pragma once

#include "display/PuzzleOptions.h"

#include <QStringList>

// The options of a user who has never chosen: the program's own, in the interface language's
// letters (QLocale::uiLanguages(), which follows the desktop's LANGUAGE and LANG). The command
// line starts from them, and the settings give them where they hold nothing.
PuzzleOptions DefaultOptions();
// The letters of the first of the languages, named as QLocale::uiLanguages() names them ("de-AT",
// "pt_BR"), that has an alphabet, English when none has: Norwegian takes Danish's.
Language InterfaceLetters(const QStringList& languages);
