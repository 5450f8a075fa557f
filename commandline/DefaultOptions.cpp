#include "commandline/DefaultOptions.h"

#include <QLocale>

#include <optional>

namespace {
// The language of a locale's name ("de-AT", "pt_BR"), where it has an alphabet.
std::optional<Language> LanguageOfLocale(const QString& name) {
    QString code = QLocale::languageToCode(QLocale(name).language());
    // Norwegian is written in the Danish letters.
    if (code == QLatin1String("nb") || code == QLatin1String("nn"))
        code = QStringLiteral("da");
    const Alphabet* alphabet = FindAlphabet(code.toStdString());
    return alphabet ? std::optional(alphabet->Id) : std::nullopt;
}
} // namespace

PuzzleOptions DefaultOptions() {
    PuzzleOptions options;
    options.Letters = InterfaceLetters(QLocale().uiLanguages());
    return options;
}

Language InterfaceLetters(const QStringList& languages) {
    for (const QString& name : languages)
        if (const std::optional<Language> language = LanguageOfLocale(name))
            return *language;
    return Language::English;
}
