#include "wordlist/TextListMessage.h"

#include "engine/PuzzleEngine.h"
#include "platform/files/ShortText.h"

#include <QCoreApplication>

QString QuotedEntry(const QString& entry) {
    //: An entry of a list or a word, quoted in a message: put the language's own quotation marks
    //: round %1.
    return QCoreApplication::translate("TextListMessage", "\"%1\"").arg(entry);
}

namespace {
QString Shown(const QString& text) {
    return QuotedEntry(ShortText(text, MessageEntryCharacters));
}
} // namespace

QString EntryNoteReason(const TextEntry& entry) {
    switch (entry.Note) {
    case EntryNote::None:
        break;
    case EntryNote::CharactersLeftOut:
        //: Why an entry of a pasted or imported list is named in the message that follows.
        return QCoreApplication::translate("TextListMessage", "characters left out");
    case EntryNote::NoLetters:
        return QCoreApplication::translate("TextListMessage", "no letters");
    case EntryNote::TooLong:
        //: %1 is the most characters a word has (20).
        return QCoreApplication::translate("TextListMessage", "over %1 characters")
            .arg(PuzzleEngine::MaxLetters);
    case EntryNote::TooLongInCapitals:
        //: %1 is how many letters a word with ß has in German capitals (21 or more).
        return QCoreApplication::translate("TextListMessage",
                                           "%1 letters in capitals, as \u00DF becomes SS")
            .arg(entry.GridLetters);
    case EntryNote::AlreadyListed:
        return QCoreApplication::translate("TextListMessage", "already in the list");
    case EntryNote::ListFull:
        return QCoreApplication::translate("TextListMessage", "the list is full");
    }
    return {};
}

namespace {
// The entry, what the key filter made of it where that differs, and why it is told of.
QString Line(const TextEntry& entry) {
    if (!entry.Word.isEmpty() && entry.Word != entry.Text)
        //: An entry of a list as it was given (%1, in quotes), what was made of it (%2) and why
        //: it is named (%3, "characters left out").
        return QCoreApplication::translate("TextListMessage", "%1 \u2192 %2 (%3)")
            .arg(Shown(entry.Text), Shown(entry.Word), EntryNoteReason(entry));
    //: An entry of a list (%1, in quotes) and why it is named (%2, "already in the list").
    return QCoreApplication::translate("TextListMessage", "%1 (%2)")
        .arg(Shown(entry.Text), EntryNoteReason(entry));
}
} // namespace

QString TextListMessage(const TextListReading& reading) {
    if (reading.ToldCount == 0)
        return {};
    QStringList lines;
    for (const TextEntry& entry : reading.Told)
        lines << Line(entry);
    if (reading.ToldCount > reading.Told.size())
        lines << MoreEntries(reading.ToldCount - reading.Told.size());
    //: %1 is how many entries of a pasted or imported list joined the list, %2 how many it had.
    return QCoreApplication::translate("TextListMessage", "Words added: %1 of %2.")
               .arg(reading.Taken.size())
               .arg(reading.EntryCount) +
           QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}

QString MoreEntries(qsizetype more) {
    //: After the ten entries a message names: how many more there are.
    return QCoreApplication::translate("TextListMessage", "and %1 more.").arg(more);
}

QString EditedWordMessage(qsizetype entriesLeftOut) {
    //: %1 is how many entries of a pasted or dropped list were left out.
    return QCoreApplication::translate("TextListMessage",
                                       "While a word is being edited, only the first entry goes "
                                       "into it. Entries left out: %1.")
        .arg(entriesLeftOut);
}
