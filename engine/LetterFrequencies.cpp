#include "engine/LetterFrequencies.h"

#include "engine/UpperCase.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace {
struct Share {
    char16_t Letter; // small
    double Percent;
};

// Relative frequencies of letters in other languages: the table of the article "Letter
// frequency" of the English Wikipedia, which gathers them from published
// counts of each language's texts. Letters the table gives no figure for are left out: the
// fill draws them only where a word holds them. English uses none beyond A to Z, and Dutch
// texts write theirs too rarely for the table to count them.
constexpr Share French[] = {
    {u'\u00E0', 0.486}, {u'\u00E2', 0.051}, {u'\u0153', 0.018}, {u'\u00E7', 0.085},
    {u'\u00E8', 0.271}, {u'\u00E9', 1.504}, {u'\u00EA', 0.218}, {u'\u00EB', 0.008},
    {u'\u00EE', 0.045}, {u'\u00EF', 0.005}, {u'\u00F4', 0.023}, {u'\u00F9', 0.058},
    {u'\u00FB', 0.060},
};
constexpr Share German[] = {
    {u'\u00E4', 0.578}, {u'\u00F6', 0.443}, {u'\u00FC', 0.995}, {u'\u00DF', 0.307}};
constexpr Share Spanish[] = {
    {u'\u00E1', 0.502}, {u'\u00E9', 0.433}, {u'\u00ED', 0.725}, {u'\u00F1', 0.311},
    {u'\u00F3', 0.827}, {u'\u00FA', 0.168}, {u'\u00FC', 0.012},
};
constexpr Share Italian[] = {
    {u'\u00E0', 0.635}, {u'\u00E8', 0.263}, {u'\u00EC', 0.030},
    {u'\u00F2', 0.002}, {u'\u00F9', 0.166},
};
constexpr Share Portuguese[] = {
    {u'\u00E0', 0.072}, {u'\u00E2', 0.562}, {u'\u00E1', 0.118}, {u'\u00E3', 0.733},
    {u'\u00E7', 0.530}, {u'\u00E9', 0.337}, {u'\u00EA', 0.450}, {u'\u00ED', 0.132},
    {u'\u00F3', 0.296}, {u'\u00F4', 0.635}, {u'\u00F5', 0.040}, {u'\u00FA', 0.207},
};
constexpr Share Swedish[] = {{u'\u00E5', 1.338}, {u'\u00E4', 1.797}, {u'\u00F6', 1.305}};
constexpr Share Danish[] = {{u'\u00E6', 0.872}, {u'\u00F8', 0.939}, {u'\u00E5', 1.190}};
constexpr Share Finnish[] = {{u'\u00E5', 0.003},
                             {u'\u00E4', 3.577},
                             {u'\u00F6', 0.444},
                             {u'\u0161', 0.001},
                             {u'\u017E', 0.001}};

std::span<const Share> SharesOf(Language language) {
    switch (language) {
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
    case Language::Swedish:
        return Swedish;
    case Language::DanishNorwegian:
        return Danish;
    case Language::Finnish:
        return Finnish;
    case Language::English:
    case Language::Dutch:
        break;
    }
    return {};
}
} // namespace

double TextShare(Language language, char16_t capital) {
    const std::span<const Share> shares = SharesOf(language);
    const auto found = std::find_if(shares.begin(), shares.end(), [capital](const Share& share) {
        return UpperCase1252(share.Letter) == capital;
    });
    return found == shares.end() ? 0.0 : found->Percent;
}

double AToZShare(Language language) {
    const std::span<const Share> shares = SharesOf(language);
    return std::accumulate(shares.begin(), shares.end(), 100.0,
                           [](double left, const Share& share) { return left - share.Percent; });
}
