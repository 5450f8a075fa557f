#include "engine/Alphabets.h"

#include "engine/UpperCase.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<Alphabet, 10> Table = {{
    {Language::English, "en", u"English", u""},
    // à â æ ç é è ê ë î ï ô œ ù û ü ÿ
    {Language::French, "fr", u"Fran\u00E7ais",
     u"\u00E0\u00E2\u00E6\u00E7\u00E9\u00E8\u00EA\u00EB\u00EE\u00EF\u00F4\u0153\u00F9\u00FB\u00FC"
     u"\u00FF"},
    // ä ö ü ß
    {Language::German, "de", u"Deutsch", u"\u00E4\u00F6\u00FC\u00DF"},
    // á é í ñ ó ú ü
    {Language::Spanish, "es", u"Espa\u00F1ol", u"\u00E1\u00E9\u00ED\u00F1\u00F3\u00FA\u00FC"},
    // à è é ì í î ò ó ù ú
    {Language::Italian, "it", u"Italiano",
     u"\u00E0\u00E8\u00E9\u00EC\u00ED\u00EE\u00F2\u00F3\u00F9\u00FA"},
    // á â ã à ç é ê í ó ô õ ú
    {Language::Portuguese, "pt", u"Portugu\u00EAs",
     u"\u00E1\u00E2\u00E3\u00E0\u00E7\u00E9\u00EA\u00ED\u00F3\u00F4\u00F5\u00FA"},
    // á é í ó ú è ë ï ö ü
    {Language::Dutch, "nl", u"Nederlands",
     u"\u00E1\u00E9\u00ED\u00F3\u00FA\u00E8\u00EB\u00EF\u00F6\u00FC"},
    // å ä ö
    {Language::Swedish, "sv", u"Svenska", u"\u00E5\u00E4\u00F6"},
    // æ ø å
    {Language::DanishNorwegian, "da", u"Dansk/Norsk", u"\u00E6\u00F8\u00E5"},
    // å ä ö, and š ž of borrowed words
    {Language::Finnish, "fi", u"Suomi", u"\u00E5\u00E4\u00F6\u0161\u017E"},
}};

// AlphabetOf finds a language's alphabet by its place in the table.
static_assert([] {
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (Table[i].Id != static_cast<Language>(i))
            return false;
    return true;
}());

} // namespace

bool Alphabet::Holds(char32_t character) const {
    if ((character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z'))
        return true;
    return std::any_of(Letters.begin(), Letters.end(), [character](char16_t letter) {
        return character == letter || character == UpperCase1252(letter);
    });
}

std::span<const Alphabet> Alphabets() {
    return Table;
}

const Alphabet& AlphabetOf(Language language) {
    return Table[static_cast<std::size_t>(language)];
}

const Alphabet* FindAlphabet(std::string_view code) {
    const auto found = std::find_if(Table.begin(), Table.end(), [code](const Alphabet& alphabet) {
        return alphabet.Code == code;
    });
    return found == Table.end() ? nullptr : &*found;
}

std::string AlphabetCodes() {
    std::string codes;
    for (const Alphabet& alphabet : Table) {
        if (!codes.empty())
            codes += ", ";
        codes += alphabet.Code;
    }
    return codes;
}
