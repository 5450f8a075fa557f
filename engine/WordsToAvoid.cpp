#include "engine/WordsToAvoid.h"

#include <array>

// A word goes in when a pupil would read it as rude wherever it stands; a word that is mostly
// harmless in the language stays out, since the fill would lose it for nothing. A word of the
// puzzle's own list is never refused, so a biology list may hold SEX.

namespace {

using namespace std::string_view_literals;

constexpr std::array English = {
    u"ARSE"sv,  u"ASS"sv,  u"BASTARD"sv, u"BITCH"sv,  u"BOLLOCKS"sv, u"COCK"sv,   u"CRAP"sv,
    u"CUM"sv,   u"CUNT"sv, u"DICK"sv,    u"DILDO"sv,  u"FAG"sv,      u"FAGGOT"sv, u"FUCK"sv,
    u"JIZZ"sv,  u"KIKE"sv, u"NIGGA"sv,   u"NIGGER"sv, u"PISS"sv,     u"PORN"sv,   u"PRICK"sv,
    u"PUSSY"sv, u"RAPE"sv, u"SEX"sv,     u"SHAG"sv,   u"SHIT"sv,     u"SLUT"sv,   u"SPIC"sv,
    u"TITS"sv,  u"TURD"sv, u"TWAT"sv,    u"WANK"sv,   u"WHORE"sv,
};

constexpr std::array French = {
    u"BITE"sv,   u"BRANLE"sv, u"CHATTE"sv,     u"CHIER"sv, u"CONNARD"sv,
    u"CONNE"sv,  u"CON"sv,    u"COUILLE"sv,    u"CUL"sv,   u"ENCUL\u00C9"sv,
    u"FOUTRE"sv, u"MERDE"sv,  u"N\u00C8GRE"sv, u"NIQUE"sv, u"P\u00C9D\u00C9"sv,
    u"PUTAIN"sv, u"PUTE"sv,   u"SALOPE"sv,     u"ZOB"sv,
};

// ß is written both ways: the grid holds SS, or ß itself with small letters on the page.
constexpr std::array German = {
    u"ARSCH"sv,        u"FICK"sv,     u"FOTZE"sv,      u"HURE"sv,   u"KACKE"sv,
    u"NEGER"sv,        u"NUTTE"sv,    u"PIMMEL"sv,     u"PISSE"sv,  u"SCHEISSE"sv,
    u"SCHEI\u00DFE"sv, u"SCHLAMPE"sv, u"SCHWUCHTEL"sv, u"TITTEN"sv, u"WICHSER"sv,
};

constexpr std::array Spanish = {
    u"CABR\u00D3N"sv, u"CAGAR"sv,        u"CHINGAR"sv, u"CO\u00D1O"sv, u"CULO"sv,
    u"JODER"sv,       u"MARIC\u00D3N"sv, u"MIERDA"sv,  u"PENDEJO"sv,   u"PICHA"sv,
    u"POLLA"sv,       u"PUTA"sv,         u"PUTO"sv,    u"VERGA"sv,
};

constexpr std::array Italian = {
    u"BASTARDO"sv, u"CAZZO"sv,   u"COGLIONE"sv, u"CULO"sv,    u"FICA"sv,
    u"FIGA"sv,     u"FROCIO"sv,  u"MERDA"sv,    u"MINCHIA"sv, u"POMPINO"sv,
    u"PUTTANA"sv,  u"STRONZO"sv, u"TETTE"sv,    u"TROIA"sv,   u"VAFFANCULO"sv,
};

constexpr std::array Portuguese = {
    u"BOSTA"sv, u"BUCETA"sv, u"CABR\u00C3O"sv, u"CACETE"sv, u"CARALHO"sv, u"FODA"sv,   u"FODER"sv,
    u"MERDA"sv, u"PORRA"sv,  u"PUNHETA"sv,     u"PUTA"sv,   u"VIADO"sv,   u"XOXOTA"sv,
};

constexpr std::array Dutch = {
    u"FLIKKER"sv, u"HOER"sv, u"KANKER"sv, u"KLOOTZAK"sv, u"KLOTE"sv,  u"KUT"sv,   u"LUL"sv,
    u"NEUKEN"sv,  u"PIK"sv,  u"SHIT"sv,   u"TERING"sv,   u"TIETEN"sv, u"TYFUS"sv,
};

constexpr std::array Swedish = {
    u"B\u00D6G"sv, u"FITTA"sv, u"HELVETE"sv, u"HORA"sv,   u"J\u00C4VEL"sv, u"J\u00C4VLA"sv,
    u"KNULLA"sv,   u"KUK"sv,   u"NEGER"sv,   u"PATTAR"sv, u"R\u00D6V"sv,   u"SKIT"sv,
};

// Danish and Norwegian share the choice of letters, so the list holds the words of both.
constexpr std::array DanishNorwegian = {
    u"DRIT"sv, u"FAEN"sv,  u"FISSE"sv, u"FITTE"sv, u"HORE"sv, u"KNEPPE"sv, u"KNULLE"sv,   u"KUK"sv,
    u"LORT"sv, u"LUDER"sv, u"NEGER"sv, u"PIKK"sv,  u"PIK"sv,  u"PULE"sv,   u"R\u00D8V"sv,
};

constexpr std::array Finnish = {
    u"HUORA"sv, u"KULLI"sv,   u"KUSI"sv,  u"KYRP\u00C4"sv, u"MULKKU"sv,  u"NEEKERI"sv, u"NUSSIA"sv,
    u"PASKA"sv, u"PERKELE"sv, u"PERSE"sv, u"PILLU"sv,      u"SAATANA"sv, u"VITTU"sv,
};

} // namespace

std::span<const std::u16string_view> WordsToAvoid(Language language) {
    switch (language) {
    case Language::English:
        return English;
    case Language::French:
        return French;
    case Language::German:
        return German;
    case Language::Spanish:
        return Spanish;
    case Language::Italian:
        return Italian;
    case Language::Portuguese:
        return Portuguese;
    case Language::Dutch:
        return Dutch;
    case Language::Swedish:
        return Swedish;
    case Language::DanishNorwegian:
        return DanishNorwegian;
    case Language::Finnish:
        return Finnish;
    }
    return English;
}
