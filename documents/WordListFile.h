#pragma once

#include <QByteArray>
#include <QString>

class ReadableFile;

// The largest list of words a text file may hold, far beyond the list's 40 words: a larger file
// is refused unread.
constexpr qint64 MaxWordListFileBytes = 1024 * 1024;

// A text file of words as read from the disk.
struct WordListFileRead {
    QString Text;
    QString Failure; // why it could not be read; empty when it was
};

// The text of a list of words: UTF-8 or UTF-16 with a byte-order mark, UTF-8 without one, or
// else Windows-1252, the character set of puzzle files.
QString DecodeWordList(const QByteArray& bytes);

// Reads a list of words from an open file, or the standard input, to its end: at most
// MaxWordListFileBytes, without a NUL character, which no text holds.
WordListFileRead ReadWordList(ReadableFile& file);

// Reads the text file of that name: a regular file of at most MaxWordListFileBytes, without a
// NUL character, which no text holds.
WordListFileRead ReadWordListFile(const QString& fileName);

// Why a list that was read brings no words: its reading failed, or it holds no entry at all.
// Empty when it brings some.
QString ListFailure(const WordListFileRead& list);
