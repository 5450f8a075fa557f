#pragma once

// The capital of a Windows-1252 character given in UTF-16: ASCII letters and the Latin letters
// that have a Windows-1252 capital; every other character is its own capital.
char16_t UpperCase1252(char16_t character);
