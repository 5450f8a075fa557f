#include "documents/PuzzleFileReader.h"

#include "platform/core/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

// A set of bytes at which a value stops, with a table to look each byte up at once.
struct StopBytes {
    std::string_view Bytes;
    std::array<bool, 256> Table{};

    constexpr explicit StopBytes(std::string_view bytes) : Bytes(bytes) {
        for (const char byte : bytes)
            Table[static_cast<unsigned char>(byte)] = true;
    }
    bool Holds(char byte) const { return Table[static_cast<unsigned char>(byte)]; }
};

constexpr StopBytes Separators(",\r\n");
constexpr StopBytes QuotedValueEnds("\"\r\n");

// The first byte in [begin, end) that is not a space, or end.
struct PastSpaces {
    const char* operator()(const char* begin, const char* end) const {
        return std::find_if(begin, end, [](char c) { return c != ' '; });
    }
};

// The first of the stop bytes in [begin, end), or end. A short value is looked through byte by
// byte; past that memchr keeps a long one quick, over a growing window, so that a stop byte
// that is far away costs nothing for a value that is near its end.
const char* FirstOf(const StopBytes& stops, const char* begin, const char* end) {
    constexpr std::ptrdiff_t Near = 64;
    const char* nearEnd = end - begin > Near ? begin + Near : end;
    while (begin != nearEnd && !stops.Holds(*begin))
        ++begin;
    for (std::ptrdiff_t window = Near; begin == nearEnd && begin != end; window *= 2) {
        nearEnd = end - begin > window ? begin + window : end;
        const char* found = nearEnd;
        for (const char stop : stops.Bytes) {
            if (const void* at =
                    std::memchr(begin, stop, static_cast<std::size_t>(found - begin))) {
                found = static_cast<const char*>(at);
            }
        }
        begin = found;
    }
    return begin;
}

struct ToSeparator {
    const char* operator()(const char* begin, const char* end) const {
        return FirstOf(Separators, begin, end);
    }
};

struct ToQuotedValueEnd {
    const char* operator()(const char* begin, const char* end) const {
        return FirstOf(QuotedValueEnds, begin, end);
    }
};

} // namespace

PuzzleFileReader::PuzzleFileReader(PuzzleFileSource source, std::size_t chunkBytes)
    : source_(std::move(source)), chunkBytes_(std::max<std::size_t>(chunkBytes, 1)) {}

PuzzleFileReader::PuzzleFileReader(std::string_view bytes)
    : PuzzleFileReader(MemorySource(bytes)) {}

std::optional<std::u16string> PuzzleFileReader::NextValue() {
    if (finished_)
        return std::nullopt;
    std::string value;
    std::size_t length = 0;
    switch (ScanValue(&value, MaxValueLength, length)) {
    case Scan::Value:
        return DecodeCp1252(value);
    case Scan::TooLong:
        tooLong_ = true;
        finished_ = true;
        return std::nullopt;
    case Scan::End:
    case Scan::OutOfBytes:
        break;
    }
    return std::nullopt;
}

PuzzleFileReader::Count PuzzleFileReader::CountValues(std::size_t bytes) {
    Count count;
    if (finished_)
        return count;
    pullLimit_ = pulled_ + std::min(bytes, std::numeric_limits<std::size_t>::max() - pulled_);
    for (;;) {
        std::size_t length = 0;
        const Scan scan = ScanValue(nullptr, std::numeric_limits<std::size_t>::max(), length);
        if (scan == Scan::Value && length > 0) {
            ++count.Values;
            continue;
        }
        if (scan == Scan::OutOfBytes) {
            count.Stopped = true;
            count.Values += length > 0 ? 1 : 0;
        }
        break;
    }
    finished_ = true;
    return count;
}

PuzzleFileReader::Scan PuzzleFileReader::ScanValue(std::string* value, std::size_t maxSpan,
                                                   std::size_t& length) {
    // The span runs from the end of the previous value to this one's separator.
    std::size_t span = 0;
    length = 0;
    switch (MoveTo(PastSpaces(), nullptr, span, maxSpan)) {
    case Move::AtStop:
        break;
    case Move::NoMoreBytes:
        return Exhausted(); // nothing but spaces was left
    case Move::PastSpan:
        return Scan::TooLong;
    }
    const bool quoted = chunk_[position_] == '"';
    if (quoted)
        ++position_;
    const std::size_t start = span;
    Move move = quoted ? MoveTo(ToQuotedValueEnd(), value, span, maxSpan)
                       : MoveTo(ToSeparator(), value, span, maxSpan);
    length = span - start;
    if (move == Move::AtStop && quoted && chunk_[position_] == '"') {
        ++position_;
        move = MoveTo(ToSeparator(), nullptr, span, maxSpan);
    }
    switch (move) {
    case Move::AtStop:
        SkipSeparator();
        return Scan::Value;
    case Move::NoMoreBytes:
        // A last line without a line end is still a value.
        return sourceEnded_ ? Scan::Value : Scan::OutOfBytes;
    case Move::PastSpan:
        break;
    }
    return Scan::TooLong;
}

template <typename FindStop>
PuzzleFileReader::Move PuzzleFileReader::MoveTo(FindStop findStop, std::string* value,
                                                std::size_t& span, std::size_t maxSpan) {
    while (Available()) {
        const char* begin = chunk_.data() + position_;
        const char* end = chunk_.data() + chunk_.size();
        const char* stop = findStop(begin, end);
        const auto moved = static_cast<std::size_t>(stop - begin);
        if (moved > maxSpan - span)
            return Move::PastSpan;
        if (value) {
            value->append(begin, moved);
        }
        span += moved;
        position_ += moved;
        if (stop != end)
            return Move::AtStop;
    }
    return Move::NoMoreBytes;
}

bool PuzzleFileReader::Available() {
    if (position_ < chunk_.size())
        return true;
    if (sourceEnded_ || pulled_ >= pullLimit_) {
        return false;
    }
    // The chunk before is used up: it is dropped for the next one.
    const std::size_t wanted = std::min(chunkBytes_, pullLimit_ - pulled_);
    chunk_.resize(wanted);
    chunk_.resize(std::min(source_(chunk_.data(), wanted), wanted));
    position_ = 0;
    pulled_ += chunk_.size();
    sourceEnded_ = chunk_.empty();
    return !sourceEnded_;
}

void PuzzleFileReader::SkipSeparator() {
    const char separator = chunk_[position_++];
    if (separator == '\r' && Available() && chunk_[position_] == '\n')
        ++position_;
}
