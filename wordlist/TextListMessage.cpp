#include "wordlist/TextListMessage.h"

#include "engine/PuzzleEngine.h"
#include "platform/ShortText.h"

#include <algorithm>

namespace {
QString Shown(const QString& text) {
    return QLatin1Char('"') + ShortText(text, MessageEntryCharacters) + QLatin1Char('"');
}

} // namespace

QString EntryNoteReason(EntryNote note) {
    switch (note) {
    case EntryNote::None:
        break;
    case EntryNote::CharactersLeftOut:
        return QStringLiteral("characters left out");
    case EntryNote::NoLetters:
        return QStringLiteral("no letters");
    case EntryNote::TooLong:
        return QStringLiteral("over %1 characters").arg(PuzzleEngine::MaxLetters);
    case EntryNote::AlreadyListed:
        return QStringLiteral("already in the list");
    case EntryNote::ListFull:
        return QStringLiteral("the list is full");
    }
    return {};
}

namespace {
// The entry, what the key filter made of it where that differs, and why it is told of.
QString Line(const TextEntry& entry) {
    QString line = Shown(entry.Text);
    if (!entry.Word.isEmpty() && entry.Word != entry.Text)
        line += QStringLiteral(" \u2192 ") + Shown(entry.Word);
    return line + QStringLiteral(" (") + EntryNoteReason(entry.Note) + QLatin1Char(')');
}
} // namespace

QString TextListMessage(const QList<TextEntry>& entries) {
    QStringList lines;
    qsizetype told = 0;
    for (const TextEntry& entry : entries) {
        if (entry.Note == EntryNote::None)
            continue;
        if (++told <= MessageListedEntries)
            lines << Line(entry);
    }
    if (told == 0)
        return {};
    if (told > MessageListedEntries)
        lines << QStringLiteral("and %1 more.").arg(told - MessageListedEntries);
    const auto taken = std::count_if(entries.begin(), entries.end(),
                                     [](const TextEntry& entry) { return entry.Taken(); });
    return QStringLiteral("Words added: %1 of %2.\n\n").arg(taken).arg(entries.size()) +
           lines.join(QLatin1Char('\n'));
}

QString EditedWordMessage(qsizetype entriesLeftOut) {
    return QStringLiteral("While a word is being edited, only the first entry goes into it. "
                          "Entries left out: %1.")
        .arg(entriesLeftOut);
}
