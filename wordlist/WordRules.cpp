#include "wordlist/WordRules.h"

#include "engine/PuzzleEngine.h"
#include "engine/UpperCase.h"

namespace {
constexpr int Backspace = 8;
constexpr int Space = 32;
} // namespace

bool WordCharacterRule(int keyAscii, bool wordEmpty, Language letters) {
    return (keyAscii >= 0 && AlphabetOf(letters).Holds(static_cast<char32_t>(keyAscii))) ||
           (keyAscii == Space && !wordEmpty);
}

qsizetype GridLength(QStringView word, Language letters, bool smallLetters) {
    return GridCapitals(letters, smallLetters)
        .Write({word.utf16(), static_cast<std::size_t>(word.size())}, {});
}

int WordKeyRule(int keyAscii, QStringView text, QStringView selected, Language letters,
                bool smallLetters) {
    if (keyAscii == Backspace)
        return keyAscii;
    // Only the empty box is tested, not where the caret is.
    if (!WordCharacterRule(keyAscii, text.isEmpty(), letters))
        return 0;
    // The length limit holds for typing only: a longer word put there by the program stays.
    const char16_t typed = static_cast<char16_t>(keyAscii);
    const qsizetype length = GridLength(text, letters, smallLetters) -
                             GridLength(selected, letters, smallLetters) +
                             GridLength({&typed, 1}, letters, smallLetters);
    return length <= PuzzleEngine::MaxLetters ? keyAscii : 0;
}
