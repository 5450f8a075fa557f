#pragma once

#include "engine/Alphabets.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// A list of words as text, pasted, dropped or read from a file: entries separated by line
// ends, commas, semicolons or tabs.

// What becomes of an entry of such a list.
enum class EntryNote {
    None,              // taken as it stands
    CharactersLeftOut, // taken without the characters the word box refuses
    NoLetters,         // left out: nothing in it that the word box takes
    TooLong,           // left out: more characters than a word holds
    AlreadyListed,     // left out: the list holds the same word, letter case and all
    ListFull,          // left out: the list holds as many words as typing allows
};

struct TextEntry {
    QString Text; // the entry, trimmed
    QString Word; // what the word box's key filter keeps of it
    EntryNote Note = EntryNote::None;

    bool Taken() const { return Note == EntryNote::None || Note == EntryNote::CharactersLeftOut; }
};

// Whether the text holds more than one entry's room: a separator anywhere.
bool HoldsSeparator(QStringView text);

// The entries of the text in its order, each trimmed; a blank one (an empty line, ",,") is no
// entry.
QStringList TextEntries(QStringView text);

// Every entry of the text, judged by the rules a typed word meets: its characters filtered as
// the key filter filters them for the language's letters, at most PuzzleEngine::MaxLetters of them
// as the grid takes them (with or without small letters), no word the list holds already (compared
// exactly, as the Enter command compares), and no word once the list holds PuzzleEngine::MaxWords.
// `listed` is what the list holds before; the entries taken go into it in this order.
QList<TextEntry> TextListEntries(QStringView text, const QStringList& listed,
                                 Language letters = Language::English, bool smallLetters = false);
