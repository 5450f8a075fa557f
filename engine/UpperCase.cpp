#include "engine/UpperCase.h"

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
