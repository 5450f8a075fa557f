#pragma once

#include "documents/PuzzleFile.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Divides the bytes of a puzzle file into values, the way the format's files have always been
// read, so that hand-edited and older files load too:
// - a comma or a line end (CR LF, a lone CR or a lone LF) ends a value;
// - spaces in front of a value are skipped;
// - a value opened by a double quote runs to the next double quote, and whatever follows it up
//   to the next comma or line end is skipped; a line end also ends it, so a forgotten closing
//   quote costs one line and not the rest of the file;
// - any other value runs to the next comma or line end, its own trailing spaces included;
// - an empty line is an empty value, and so is a line of spaces;
// - a last line without a line end is still a value;
// - once nothing but spaces is left, the file has ended.
// Values are decoded from Windows-1252.
//
// The bytes are pulled from the source a chunk at a time, and only the value being read and
// one chunk are kept, so a file of any size reads in little memory. A value longer than
// MaxValueLength is not read: the reading ends there.
class PuzzleFileReader {
public:
    PuzzleFileReader(PuzzleFileSource source, std::size_t chunkBytes = ReadChunkBytes);
    // Over bytes in memory, which must outlive the reader.
    explicit PuzzleFileReader(std::string_view bytes);

    // The next value, or nothing at the end of the file or at a value that is too long (and at
    // every later call).
    std::optional<std::u16string> NextValue();
    // The reading ended at a value longer than MaxValueLength.
    bool TooLong() const { return tooLong_; }

    struct Count {
        std::size_t Values = 0;
        bool Stopped = false; // the bytes ran out first: there are at least Values
    };
    // Counts the values up to the first empty one or the end of the file, keeping none and
    // taking no more than `bytes` further bytes from the source. A value cut short by that
    // limit counts once it is known not to be empty. Values of any length count. The reading
    // ends with the count.
    Count CountValues(std::size_t bytes);

private:
    enum class Scan { Value, End, TooLong, OutOfBytes };
    enum class Move { AtStop, NoMoreBytes, PastSpan };

    // Reads the next value, into `value` when one is given, and its length.
    Scan ScanValue(std::string* value, std::size_t maxSpan, std::size_t& length);
    // Moves to the byte that `findStop` finds, over chunks, adding the bytes passed to `value`
    // when one is given and to `span`, but not beyond `maxSpan`.
    template <typename FindStop>
    Move MoveTo(FindStop findStop, std::string* value, std::size_t& span, std::size_t maxSpan);
    // Why the bytes ran out.
    Scan Exhausted() const { return sourceEnded_ ? Scan::End : Scan::OutOfBytes; }
    // Whether a byte is at hand, pulling a chunk when the last one is used up.
    bool Available();
    void SkipSeparator();

    PuzzleFileSource source_;
    std::size_t chunkBytes_;
    std::string chunk_;
    std::size_t position_ = 0; // in the chunk
    std::size_t pulled_ = 0;   // from the source, in all
    // The count's limit on pulled_.
    std::size_t pullLimit_ = std::numeric_limits<std::size_t>::max();
    bool sourceEnded_ = false;
    bool finished_ = false; // a value too long, or a count, ended the reading
    bool tooLong_ = false;
};
