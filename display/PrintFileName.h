#pragma once

#include <QString>

// Where a printed puzzle goes when the user prints to a file, or saves its page as a picture:
// the title with `extension`, in the user's documents folder, or the home folder when there is
// none. The name is always one the file system takes and the file is never hidden: no slash,
// no leading dot, never empty, and cut to the longest name a file system allows.
QString PrintFileName(const QString& title, const QString& extension = QStringLiteral(".pdf"));

// What the user is told when the puzzle could not be printed: with the file and the reason
// ("No space left on device"), when printing to one.
QString PrintFailurePrompt(const QString& fileName, const QString& reason);
// What the user is told when the page could not be saved as a picture.
QString ImageFailurePrompt(const QString& fileName, const QString& reason);
