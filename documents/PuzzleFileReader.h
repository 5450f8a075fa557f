#pragma once

#include <cstddef>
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
// Values are decoded from Windows-1252. The bytes must outlive the reader.
class PuzzleFileReader {
public:
    explicit PuzzleFileReader(std::string_view bytes);

    // The next value, or nothing at the end of the file (and at every later call).
    std::optional<std::u16string> NextValue();

private:
    void MoveToNext(std::string_view stops);
    void SkipSeparator();

    std::string_view bytes_;
    std::size_t position_ = 0;
};
