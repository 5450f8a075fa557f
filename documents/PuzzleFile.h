#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The first value of every puzzle file the program writes: the version of the file's format,
// which is not the program's own version.
inline constexpr std::u16string_view PuzzleFileFormatVersion = u"2.2";

// The longest value a puzzle file may hold (64 KiB); a longer one rejects the file.
// A value's length counts everything from the end of the previous value to its own separator
// (leading spaces and text skipped after a closing quote included), its two quotes aside.
constexpr int MaxValueLength = 65536;

// The reader takes no more entries than this, whatever the file holds.
constexpr int MaxLoadedWords = 101;

// Past the loaded entries the reader only counts the file's further entries, and takes no
// more than this many bytes for it, so that a huge file opens at once.
constexpr std::size_t EntryCountBytes = 4 * 1024 * 1024;

// How many bytes the reader asks its source for at a time.
constexpr std::size_t ReadChunkBytes = 64 * 1024;

// The most bytes a reading takes from its source, whatever the source holds: the version,
// the title and the loaded entries, each at most the longest value with its quotes and line
// end, one chunk beyond the last of them, and the count's bytes.
constexpr std::size_t MaxBytesRead(std::size_t chunkBytes = ReadChunkBytes,
                                   std::size_t countBytes = EntryCountBytes) {
    return (2 + MaxLoadedWords) * (std::size_t{MaxValueLength} + 4) + chunkBytes + countBytes;
}

// Copies up to `count` further bytes of a file to `buffer` and says how many; 0 at the end of
// the file, and at every later call.
using PuzzleFileSource = std::function<std::size_t(char* buffer, std::size_t count)>;

// The bytes of a file in memory, which must outlive the source.
PuzzleFileSource MemorySource(std::string_view bytes);

// What the first value of a puzzle file says about it.
enum class PuzzleFileVersion {
    Missing,  // the file ended before its first value
    Current,  // PuzzleFileFormatVersion, exactly and with case
    Previous, // the marker of the previous format; the rest reads the same way
    Rejected, // anything else, or a value longer than MaxValueLength: not a puzzle file, or
              // corrupted
};

// How many of a file's first bytes OpensAsPuzzleFile looks at: a version is short.
constexpr std::size_t PuzzleFileHeadBytes = 256;

// Whether a file's first bytes open a puzzle file: a first value between double quotes that looks
// like a version ("2.1", "Quorvalith2.1", "3.0.1"), of this format or another, or the version of
// a format the reader reads, with or without quotes. A list of words typed up elsewhere starts
// with a word.
bool OpensAsPuzzleFile(std::string_view head);

// What a puzzle file holds, as far as it could be read.
struct PuzzleFileContents {
    PuzzleFileVersion Version = PuzzleFileVersion::Missing;
    bool HasTitle = false; // a value followed the version; a rejected file has none
    std::u16string Title;
    // The entries after the title, as they stand: at most 101, up to the first empty one.
    std::vector<std::u16string> Words;
    bool EndOfFile = false; // the reading stopped because the file ended
    // How many entries the file holds after the title, up to the first empty one. Past the
    // loaded ones they are counted only as far as EntryCountBytes go: when the count stopped
    // there, the file holds at least this many.
    std::size_t EntryCount = 0;
    bool EntryCountStopped = false;
};

// The exact bytes of a puzzle file: the version, the title and the words, each on its own line,
// in Windows-1252, nothing escaped. A value is written between double quotes, unless it holds
// one (see SavedValue).
std::string WritePuzzleFile(std::u16string_view title, const std::vector<std::u16string>& words);

// The value as the file that WritePuzzleFile writes reads it back. A value holding a double
// quote is written without quotes around it, which reads back whole as long as it does not
// start with a space or a double quote and holds no comma or line end. Any other value with a
// double quote cannot be kept as it is: its double quotes are written as single quotes.
std::u16string SavedValue(std::u16string_view value);

// Reads a puzzle file from its source, in chunks of `chunkBytes`, counting the entries past the
// loaded ones within `countBytes`, and so taking no more than MaxBytesRead(chunkBytes,
// countBytes) from it. A rejected file stops after its first value, or at the value that is
// too long.
PuzzleFileContents ReadPuzzleFile(PuzzleFileSource source, std::size_t chunkBytes = ReadChunkBytes,
                                  std::size_t countBytes = EntryCountBytes);
// Reads a puzzle file that is in memory.
PuzzleFileContents ReadPuzzleFile(std::string_view bytes);
