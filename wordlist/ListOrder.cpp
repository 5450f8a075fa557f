#include "wordlist/ListOrder.h"

#include "platform/widgets/WordListBox.h"

#include <QLocale>

#include <algorithm>

namespace {
bool Plain(const QString& word) {
    return std::all_of(word.begin(), word.end(), [](QChar c) {
        return c == QLatin1Char(' ') || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

QLocale LocaleOf(Language language) {
    const std::string_view code = AlphabetOf(language).Code;
    return QLocale(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
}
} // namespace

ListOrder::ListOrder(Language language)
    : collator_(LocaleOf(language)), plainAsEver_(language != Language::DanishNorwegian) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

bool ListOrder::operator()(const QString& a, const QString& b) const {
    if (plainAsEver_ && Plain(a) && Plain(b))
        return WordListBox::ComesBefore(a, b);
    return collator_.compare(a, b) < 0;
}
