#include "platform/core/Cp1252.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The characters of bytes 80 to 9F hex; every other byte is the Latin-1 character of its value.
constexpr std::array<char16_t, 32> Bytes80To9F = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

constexpr char16_t RangeStart = 0x80;
constexpr char16_t RangeEnd = 0x9F;
constexpr char Replacement = '?';

std::optional<char> EncodeChar(char16_t c) {
    if (c < RangeStart || (c > RangeEnd && c <= 0xFF))
        return static_cast<char>(c);
    const auto found = std::find(Bytes80To9F.begin(), Bytes80To9F.end(), c);
    if (found == Bytes80To9F.end())
        return std::nullopt;
    return static_cast<char>(RangeStart + (found - Bytes80To9F.begin()));
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::u16string DecodeCp1252(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text.push_back(value >= RangeStart && value <= RangeEnd ? Bytes80To9F[value - RangeStart]
                                                                : static_cast<char16_t>(value));
    }
    return text;
}

std::string EncodeCp1252(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes.push_back(EncodeChar(text[i]).value_or(Replacement));
        // One character beyond the 16-bit range gets one replacement, not two.
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            ++i;
    }
    return bytes;
}

bool Cp1252CanEncode(char16_t c) {
    return EncodeChar(c).has_value();
}
