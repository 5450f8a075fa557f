#include "wordlist/TextList.h"

#include "engine/PuzzleEngine.h"
#include "engine/UpperCase.h"
#include "platform/core/Cp1252.h"
#include "platform/files/ShortText.h"
#include "wordlist/ListOrder.h"
#include "wordlist/TextListMessage.h"
#include "wordlist/WordRules.h"

#include <QCoreApplication>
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

// The letters of the entry that a puzzle file can keep, and the spaces, hyphens and apostrophes
// between them. One before characters left out would end the word unseen, so it goes too.
QString KeptCharacters(QStringView entry) {
    QString word;
    for (const QChar c : entry)
        if ((c.isLetter() && Cp1252CanEncode(c.unicode())) ||
            (IsWordBreak(c.unicode()) && !word.isEmpty()))
            word += c;
    while (!word.isEmpty() && IsWordBreak(word.back().unicode()))
        word.chop(1);
    return word;
}

EntryNote Judge(const TextEntry& entry, const QSet<QString>& listed, qsizetype count) {
    if (entry.Word.isEmpty())
        return EntryNote::NoLetters;
    if (entry.Word.size() > PuzzleEngine::MaxLetters)
        return EntryNote::TooLong;
    if (entry.GridLetters > PuzzleEngine::MaxLetters)
        return EntryNote::TooLongInCapitals;
    // As the Enter command asks about a listed word before it tests the limit.
    if (listed.contains(entry.Word))
        return EntryNote::AlreadyListed;
    if (count >= PuzzleEngine::MaxWords)
        return EntryNote::ListFull;
    return entry.Word == entry.Text ? EntryNote::None : EntryNote::CharactersLeftOut;
}

// An entry told of, as a line of its own says it.
QString NoteOf(const TextEntry& entry) {
    const QString quoted = QuotedEntry(entry.Text);
    const QString why = EntryNoteReason(entry);
    //: A command-line note on an entry of a text list: %1 is the entry in quotes, %2 what was made
    //: of it, in quotes, %3 why ("characters left out").
    return entry.Taken()
               ? QCoreApplication::translate("TextList", "%1 taken as %2: %3")
                     .arg(quoted, QuotedEntry(entry.Word), why)
               //: A command-line note on an entry of a text list: %1 is the entry in
               //: quotes, %2 why ("no letters").
               : QCoreApplication::translate("TextList", "%1 left out: %2").arg(quoted, why);
}
} // namespace

bool HoldsSeparator(QStringView text) {
    return std::any_of(text.begin(), text.end(), IsSeparator);
}

std::optional<QStringView> TextEntryReader::Next() {
    while (at_ <= text_.size()) {
        const qsizetype start = at_;
        while (at_ < text_.size() && !IsSeparator(text_[at_]))
            ++at_;
        const QStringView entry = text_.sliced(start, at_ - start).trimmed();
        ++at_;
        if (!entry.isEmpty())
            return entry;
    }
    return std::nullopt;
}

void JudgeTextList(QStringView text, const QStringList& listed, Language letters, bool smallLetters,
                   const std::function<void(const TextEntry&)>& judged) {
    QSet<QString> words(listed.begin(), listed.end());
    qsizetype count = listed.size();
    TextEntryReader reader(text);
    while (const std::optional<QStringView> entryText = reader.Next()) {
        TextEntry entry{entryText->toString(), KeptCharacters(*entryText)};
        entry.GridLetters = GridLength(entry.Word, GridCapitals(letters, smallLetters));
        entry.Note = Judge(entry, words, count);
        if (entry.Taken()) {
            words.insert(entry.Word);
            ++count;
        }
        judged(entry);
    }
}

TextListReading ReadTextList(QStringView text, const QStringList& listed, Language letters,
                             bool smallLetters) {
    TextListReading reading;
    JudgeTextList(text, listed, letters, smallLetters, [&reading](const TextEntry& entry) {
        ++reading.EntryCount;
        if (entry.Taken())
            reading.Taken << entry.Word;
        if (entry.Note == EntryNote::None)
            return;
        if (++reading.ToldCount <= MessageListedEntries)
            reading.Told << entry;
    });
    return reading;
}

SortedTextList ReadSortedTextList(QStringView text, Language letters, bool smallLetters) {
    const TextListReading reading = ReadTextList(text, {}, letters, smallLetters);
    SortedTextList list{reading.Taken, {}};
    std::stable_sort(list.Words.begin(), list.Words.end(), ListOrder(letters));
    for (const TextEntry& entry : reading.Told)
        list.Notes << NoteOf(entry);
    if (reading.ToldCount > reading.Told.size())
        list.Notes << MoreEntries(reading.ToldCount - reading.Told.size());
    return list;
}
