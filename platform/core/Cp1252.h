#pragma once

#include <string>
#include <string_view>

// Windows-1252, the 8-bit character set of puzzle files. Its five unassigned bytes (81, 8D, 8F,
// 90 and 9D hex) stand for the C1 control characters of the same value, so every byte decodes
// and encodes back to itself.

// Every byte gives one character.
std::u16string DecodeCp1252(std::string_view bytes);

// Every character the set holds gives its byte; any other character (a surrogate pair counts
// as one) becomes a question mark.
std::string EncodeCp1252(std::u16string_view text);

// Whether the character has a byte of its own in the set.
bool Cp1252CanEncode(char16_t c);
