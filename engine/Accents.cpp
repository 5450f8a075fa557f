#include "engine/Accents.h"

#include <array>
#include <utility>

namespace {
// The Windows-1252 capitals from À (0xC0) to ß (0xDF) by their base letters; × has none.
constexpr std::array<std::u16string_view, 32> LatinOneBase = {
    u"A", u"A", u"A", u"A", u"A", u"A", u"AE", u"C", u"E",  u"E", u"E",
    u"E", u"I", u"I", u"I", u"I", u"D", u"N",  u"O", u"O",  u"O", u"O",
    u"O", u"",  u"O", u"U", u"U", u"U", u"U",  u"Y", u"TH", u"SS"};

constexpr std::array<std::pair<char16_t, std::u16string_view>, 4> German = {{
    {u'\u00C4', u"AE"},
    {u'\u00D6', u"OE"},
    {u'\u00DC', u"UE"},
    {u'\u00DF', u"SS"},
}};
constexpr char16_t CapitalEnye = u'\u00D1';
} // namespace

bool WritesWithoutAccents(Language language) {
    switch (language) {
    case Language::Swedish:
    case Language::DanishNorwegian:
    case Language::Finnish:
        return false;
    default:
        return true;
    }
}

std::u16string_view WithoutAccent(char16_t capital, Language language) {
    if (language == Language::German)
        for (const auto& [letter, written] : German)
            if (capital == letter)
                return written;
    if (language == Language::Spanish && capital == CapitalEnye)
        return {};
    if (capital >= u'\u00C0' && capital <= u'\u00DF' && capital != u'\u00D7')
        return LatinOneBase[capital - u'\u00C0'];
    switch (capital) {
    case u'\u0152': // Œ
        return u"OE";
    case u'\u0160': // Š
        return u"S";
    case u'\u017D': // Ž
        return u"Z";
    case u'\u0178': // Ÿ
        return u"Y";
    default:
        return {};
    }
}
