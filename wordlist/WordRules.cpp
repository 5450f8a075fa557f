#include "wordlist/WordRules.h"

#include "engine/PuzzleEngine.h"

namespace {
constexpr int Backspace = 8;
constexpr int Space = 32;
} // namespace

bool WordCharacterRule(int keyAscii, bool wordEmpty, Language letters) {
    return (keyAscii >= 0 && AlphabetOf(letters).Holds(static_cast<char32_t>(keyAscii))) ||
           (keyAscii == Space && !wordEmpty);
}

int WordKeyRule(int keyAscii, qsizetype length, qsizetype selected, Language letters) {
    if (keyAscii == Backspace)
        return keyAscii;
    // Only the empty box is tested, not where the caret is.
    if (!WordCharacterRule(keyAscii, length == 0, letters))
        return 0;
    // The length limit holds for typing only: a longer word put there by the program stays.
    return length - selected < PuzzleEngine::MaxLetters ? keyAscii : 0;
}
