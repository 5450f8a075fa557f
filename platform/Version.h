#pragma once

#include <string_view>

// The program's version: the first line of every puzzle file and the About box's version line.
inline constexpr std::u16string_view ProgramVersion = u"2.2";
