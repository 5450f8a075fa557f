#pragma once

#include "documents/PuzzleFile.h"

#include <QString>

class QFileInfo;

// A puzzle file as read from the disk.
struct FileRead {
    PuzzleFileContents Contents;
    QString Failure;      // why an existing file could not be read; empty when it was
    bool Missing = false; // no file of that name: it reads as empty
};

// Reads the puzzle file of that name. A file that does not exist reads as empty: the Open
// dialog lets the user name a new one. Only as much of the file is read as the reader takes,
// whatever its size.
FileRead ReadFile(const QString& fileName);

// Why a name that exists is not read: a folder, or not a regular file (a pipe or a device could
// keep the reading waiting forever). Empty for a regular file.
QString NotRegularFileReason(const QFileInfo& info);
