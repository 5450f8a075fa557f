#include "engine/UpperCase.h"

#include "engine/Accents.h"

namespace {
constexpr char16_t SharpS = u'\u00DF';

bool HasSharpS(Language language) {
    return AlphabetOf(language).Letters.find(SharpS) != std::u16string_view::npos;
}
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

bool IsWordBreak(char16_t character) {
    return character == u' ' || character == u'-' || character == u'\'' || character == u'\u2019';
}

std::u16string WrittenCapitals(std::u16string_view word, Language language) {
    const bool sharpSAsSS = HasSharpS(language);
    std::u16string capitals;
    for (const char16_t character : word) {
        if (character == SharpS && sharpSAsSS)
            capitals += u"SS";
        else
            capitals += UpperCase1252(character);
    }
    return capitals;
}

GridCapitals::GridCapitals(Language language, bool smallLetters, bool leaveOutAccents)
    : language_(language), sharpSAsSS_(!smallLetters && HasSharpS(language)),
      leaveOutAccents_(leaveOutAccents && WritesWithoutAccents(language)) {}

int GridCapitals::Write(std::u16string_view entry, std::span<char16_t> cells) const {
    std::size_t count = 0;
    const auto put = [&](char16_t character) {
        if (count < cells.size())
            cells[count] = character;
        ++count;
    };
    for (const char16_t character : entry) {
        if (IsWordBreak(character)) {
            put(u' ');
            continue;
        }
        const char16_t capital = UpperCase1252(character);
        const std::u16string_view written =
            leaveOutAccents_ ? WithoutAccent(capital, language_) : std::u16string_view{};
        if (!written.empty()) {
            for (const char16_t letter : written)
                put(letter);
        } else if (character == SharpS && sharpSAsSS_) {
            put(u'S');
            put(u'S');
        } else {
            put(capital);
        }
    }
    return static_cast<int>(count);
}
