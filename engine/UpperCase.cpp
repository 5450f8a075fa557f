#include "engine/UpperCase.h"

namespace {
constexpr char16_t SharpS = u'\u00DF';
} // namespace

char16_t UpperCase1252(char16_t character) {
    if (character >= u'a' && character <= u'z')
        return static_cast<char16_t>(character - 0x20);
    // à..þ sit 0x20 above their capitals; ÷ has none.
    if (character >= u'\u00E0' && character <= u'\u00FE' && character != u'\u00F7')
        return static_cast<char16_t>(character - 0x20);
    switch (character) {
    case u'\u00FF': // ÿ
        return u'\u0178';
    case u'\u0161': // š
        return u'\u0160';
    case u'\u0153': // œ
        return u'\u0152';
    case u'\u017E': // ž
        return u'\u017D';
    default:
        return character;
    }
}

GridCapitals::GridCapitals(Language language, bool smallLetters)
    : sharpSAsSS_(!smallLetters &&
                  AlphabetOf(language).Letters.find(SharpS) != std::u16string_view::npos) {}

int GridCapitals::Write(std::u16string_view entry, std::span<char16_t> cells) const {
    std::size_t count = 0;
    const auto put = [&](char16_t character) {
        if (count < cells.size())
            cells[count] = character;
        ++count;
    };
    for (const char16_t character : entry) {
        if (character == SharpS && sharpSAsSS_) {
            put(u'S');
            put(u'S');
        } else {
            put(UpperCase1252(character));
        }
    }
    return static_cast<int>(count);
}
