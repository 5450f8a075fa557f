#pragma once

#include "engine/Alphabets.h"

#include <string_view>

// Whether the language has a rule for writing its words without accents. Swedish, Finnish and
// Danish/Norwegian have none: their å ä ö æ ø are letters of their own, not accented ones.
bool WritesWithoutAccents(Language language);

// A capital as the language writes it without accents: German Ä as AE, Ö as OE, Ü as UE; every
// other language the base letter (É as E, Œ as OE, Æ as AE), Spanish keeping its Ñ; ß as SS in
// all. Empty for a character that stays as it is: A to Z, Spanish Ñ, and whatever is no letter.
std::u16string_view WithoutAccent(char16_t capital, Language language);
