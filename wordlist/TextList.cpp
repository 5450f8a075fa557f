#include "wordlist/TextList.h"

#include "engine/PuzzleEngine.h"
#include "wordlist/WordRules.h"

#include <QSet>

#include <algorithm>

namespace {
bool IsSeparator(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\t':
    case u',':
    case u';':
    case u'\u2028': // line and paragraph separators, which some programs copy for line ends
    case u'\u2029':
        return true;
    default:
        return false;
    }
}

// What the key filter lets through of the entry, typed into an empty box. A space it kept
// before characters it refused would end the word unseen, so it goes too.
QString KeptCharacters(const QString& entry, Language letters) {
    QString word;
    for (const QChar c : entry)
        if (WordCharacterRule(c.unicode(), word.isEmpty(), letters))
            word += c;
    while (word.endsWith(QLatin1Char(' ')))
        word.chop(1);
    return word;
}

EntryNote Judge(const TextEntry& entry, qsizetype length, const QSet<QString>& listed,
                qsizetype count) {
    if (entry.Word.isEmpty())
        return EntryNote::NoLetters;
    if (length > PuzzleEngine::MaxLetters)
        return EntryNote::TooLong;
    // As the Enter command asks about a listed word before it tests the limit.
    if (listed.contains(entry.Word))
        return EntryNote::AlreadyListed;
    if (count >= PuzzleEngine::MaxWords)
        return EntryNote::ListFull;
    return entry.Word == entry.Text ? EntryNote::None : EntryNote::CharactersLeftOut;
}
} // namespace

bool HoldsSeparator(QStringView text) {
    return std::any_of(text.begin(), text.end(), IsSeparator);
}

QStringList TextEntries(QStringView text) {
    QStringList entries;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !IsSeparator(text[at]))
            continue;
        const QStringView entry = text.sliced(start, at - start).trimmed();
        if (!entry.isEmpty())
            entries << entry.toString();
        start = at + 1;
    }
    return entries;
}

QList<TextEntry> TextListEntries(QStringView text, const QStringList& listed, Language letters,
                                 bool smallLetters) {
    QSet<QString> words(listed.begin(), listed.end());
    qsizetype count = listed.size();
    QList<TextEntry> entries;
    for (const QString& entryText : TextEntries(text)) {
        TextEntry entry{entryText, KeptCharacters(entryText, letters)};
        entry.Note = Judge(entry, GridLength(entry.Word, letters, smallLetters), words, count);
        if (entry.Taken()) {
            words.insert(entry.Word);
            ++count;
        }
        entries << entry;
    }
    return entries;
}
