#pragma once

#include <QString>

// Why the main window has no display to open on: the X platform, named or Qt's default, with no
// DISPLAY to connect to. Qt would abort there with lines meant for developers; the user is told in
// one line of the program's own instead. Empty where a display may be there.
QString MissingDisplay();
