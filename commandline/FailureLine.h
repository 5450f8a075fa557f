#pragma once

#include <QString>

// Tells the user on the standard error why the program gives up: one line, the program's name
// first. A control character in the text, as a file's name may hold, is written as an escape
// ("\n", "\x1b"), so that it neither ends the line nor reaches the terminal.
void PrintFailure(const QString& text);

// Tells the user why the command line is refused, as PrintFailure does, and where the help is.
void PrintRefusal(const QString& reason);

// From here on Qt's messages, which are for windows and developers, go unheard (without a desktop
// session Qt says at its start that a window would lack a runtime folder): the user is told of a
// failure in one line of the program's own. A message that ends the program is the exception,
// printed as PrintFailure prints: it is the only word of why.
void HearOnlyFatalMessages();
