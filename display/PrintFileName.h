#pragma once

#include <QString>

// Where a printed puzzle goes when the user prints to a file: the title with ".pdf", in the
// user's documents folder, or the home folder when there is none. The name is always one the
// file system takes and the file is never hidden: no slash, no leading dot, never empty, and
// cut to the longest name a file system allows.
QString PrintFileName(const QString& title);

// What the user is told when the printer cannot start: with the file, when printing to one.
QString PrintFailurePrompt(const QString& fileName);
