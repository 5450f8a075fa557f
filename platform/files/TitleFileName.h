#pragma once

#include <QString>

// The file name a title gives, with `extension` (".pdf", ".qvl"): a name the file system takes
// that is never hidden. A slash or a zero becomes '-', leading dots and spaces go, and the name
// is cut between whole characters to the longest a file system allows, then trimmed. Empty when
// nothing of the title is left.
QString TitleFileName(const QString& title, const QString& extension);
