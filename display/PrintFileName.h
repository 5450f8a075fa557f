#pragma once

#include <QString>

// Where a printed puzzle goes when the user prints to a file: the title with ".pdf", in the
// user's documents folder, or the home folder when there is none.
QString PrintFileName(const QString& title);
