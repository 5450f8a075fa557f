#pragma once

#include "wordlist/TextList.h"

#include <QString>

// An entry as every message quotes it, in the quotation marks of the interface's language.
QString QuotedEntry(const QString& entry);

// Why an entry is told of: "no letters", "over 20 characters"; empty for one taken as it stood.
QString EntryNoteReason(const TextEntry& entry);

// What the user hears of a list of words brought in: how many went in, and every entry left
// out or changed, with why, in the text's order, as far as a message box shows them. Empty
// when every entry went in as it stood, or the text held none.
QString TextListMessage(const TextListReading& reading);

// After the entries a message or the command line names: how many more there are.
QString MoreEntries(qsizetype more);

// A list brought into a word being edited: the word takes the first entry only.
QString EditedWordMessage(qsizetype entriesLeftOut);
