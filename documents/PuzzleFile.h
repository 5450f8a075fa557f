#pragma once

#include <string>
#include <string_view>
#include <vector>

// The longest value a puzzle file may hold (64 KiB); a longer one rejects the file.
constexpr int MaxValueLength = 65536;

// What the first value of a puzzle file says about it.
enum class PuzzleFileVersion {
    Missing,  // the file ended before its first value
    Current,  // the program's version, exactly and with case
    Previous, // the marker of the previous format; the rest reads the same way
    Rejected, // anything else: not a puzzle file, or corrupted
};

// What a puzzle file holds, as far as it could be read.
struct PuzzleFileContents {
    PuzzleFileVersion Version = PuzzleFileVersion::Missing;
    bool HasTitle = false; // a value followed the version; a rejected file has none
    std::u16string Title;
    // The entries after the title, as they stand: at most 101, up to the first empty one.
    std::vector<std::u16string> Words;
    bool EndOfFile = false; // the reading stopped because the file ended
};

// The exact bytes of a puzzle file: the version, the title and the words, each on its own line
// between double quotes, in Windows-1252, nothing escaped.
std::string WritePuzzleFile(std::u16string_view title, const std::vector<std::u16string>& words);

// Reads a whole puzzle file. A rejected file stops after its first value.
PuzzleFileContents ReadPuzzleFile(std::string_view bytes);
