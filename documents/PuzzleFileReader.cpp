#include "documents/PuzzleFileReader.h"

#include "platform/Cp1252.h"

namespace {

constexpr std::string_view Separators = ",\r\n";
constexpr std::string_view QuotedValueEnds = "\"\r\n";

} // namespace

PuzzleFileReader::PuzzleFileReader(std::string_view bytes) : bytes_(bytes) {}

std::optional<std::u16string> PuzzleFileReader::NextValue() {
    while (position_ < bytes_.size() && bytes_[position_] == ' ') {
        ++position_;
    }
    if (position_ >= bytes_.size()) {
        return std::nullopt;
    }
    const bool quoted = bytes_[position_] == '"';
    if (quoted) {
        ++position_;
    }
    const std::size_t start = position_;
    MoveToNext(quoted ? QuotedValueEnds : Separators);
    const std::string_view value = bytes_.substr(start, position_ - start);
    if (quoted && position_ < bytes_.size() && bytes_[position_] == '"') {
        MoveToNext(Separators);
    }
    SkipSeparator();
    return DecodeCp1252(value);
}

// Moves to the next of the stop bytes, or to the end of the file.
void PuzzleFileReader::MoveToNext(std::string_view stops) {
    const std::size_t next = bytes_.find_first_of(stops, position_);
    position_ = next == std::string_view::npos ? bytes_.size() : next;
}

void PuzzleFileReader::SkipSeparator() {
    if (position_ >= bytes_.size()) {
        return;
    }
    const char separator = bytes_[position_++];
    if (separator == '\r' && position_ < bytes_.size() && bytes_[position_] == '\n') {
        ++position_;
    }
}
