#include "wordlist/WordRules.h"

#include "engine/PuzzleEngine.h"
#include "engine/UpperCase.h"

namespace {
constexpr int Backspace = 8;
constexpr int Space = 32;
} // namespace

bool WordCharacterRule(int keyAscii, bool wordEmpty, Language letters) {
    if (keyAscii >= 0 && AlphabetOf(letters).Holds(static_cast<char32_t>(keyAscii)))
        return true;
    if (wordEmpty || keyAscii < 0 || keyAscii > 0xFFFF ||
        !IsWordBreak(static_cast<char16_t>(keyAscii)))
        return false;
    // The English word box stays the program's own: letters and spaces.
    return keyAscii == Space || letters != Language::English;
}

qsizetype GridLength(QStringView word, const GridCapitals& capitals) {
    return capitals.Write({word.utf16(), static_cast<std::size_t>(word.size())}, {});
}

int WordKeyRule(int keyAscii, QStringView text, QStringView selected, Language letters,
                const GridCapitals& capitals) {
    if (keyAscii == Backspace)
        return keyAscii;
    // Only the empty box is tested, not where the caret is.
    if (!WordCharacterRule(keyAscii, text.isEmpty(), letters))
        return 0;
    // The length limit holds for typing only: a longer word put there by the program stays.
    const char16_t typed = static_cast<char16_t>(keyAscii);
    const qsizetype length = GridLength(text, capitals) - GridLength(selected, capitals) +
                             GridLength({&typed, 1}, capitals);
    return length <= PuzzleEngine::MaxLetters ? keyAscii : 0;
}
