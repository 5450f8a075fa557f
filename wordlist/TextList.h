#pragma once

#include "engine/Alphabets.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// A list of words as text, pasted, dropped or read from a file: entries separated by line
// ends, commas, semicolons or tabs.

// What becomes of an entry of such a list.
enum class EntryNote {
    None,              // taken as it stands
    CharactersLeftOut, // taken without the characters that are no letters
    NoLetters,         // left out: no letter in it
    TooLong,           // left out: more characters than a word holds
    TooLongInCapitals, // left out: as few characters as a word holds, but more in capitals (SS)
    AlreadyListed,     // left out: the list holds the same word, letter case and all
    ListFull,          // left out: the list holds as many words as typing allows
};

struct TextEntry {
    QString Text; // the entry, trimmed
    QString Word; // the letters of it, and its inner spaces, hyphens and apostrophes
    EntryNote Note = EntryNote::None;
    qsizetype GridLetters = 0; // how many cells Word takes in the grid

    bool Taken() const { return Note == EntryNote::None || Note == EntryNote::CharactersLeftOut; }
};

// Whether the text holds more than one entry's room: a separator anywhere.
bool HoldsSeparator(QStringView text);

// The entries of the text, one after another, each trimmed; a blank one (an empty line, ",,") is
// no entry. Reads the text in place: a list of any length takes no memory of its own.
class TextEntryReader {
public:
    explicit TextEntryReader(QStringView text) : text_(text) {}
    // The next entry, or none at the end.
    std::optional<QStringView> Next();

private:
    QStringView text_;
    qsizetype at_ = 0;
};

// Every entry of the text, judged by the rules of a list, one after another, to `judged`: of
// its characters it keeps the letters of the puzzle files' character set, whatever the
// language's alphabet (a French "forêt" is FORÊT under English letters too), and the spaces,
// hyphens and apostrophes between them; at most PuzzleEngine::MaxLetters of them as the grid takes
// them in the language's capitals (or with small letters); no word the list holds already (compared
// exactly, as the Enter command compares), and no word once the list holds PuzzleEngine::MaxWords.
// `listed` is what the list holds before; the entries taken go into it in this order.
void JudgeTextList(QStringView text, const QStringList& listed, Language letters, bool smallLetters,
                   const std::function<void(const TextEntry&)>& judged);

// What a list brought in gives, and what is told of it: the words taken in the text's order,
// and the first of the entries left out or changed, as many as a message names.
struct TextListReading {
    QStringList Taken;
    QList<TextEntry> Told; // at most MessageListedEntries
    qsizetype ToldCount = 0;
    qsizetype EntryCount = 0;
};

TextListReading ReadTextList(QStringView text, const QStringList& listed, Language letters,
                             bool smallLetters);

// A list read on its own, as the command line reads a file of words: the words taken, in the
// list's order in the language, as the window's list box shows them, and a line on each entry
// left out or changed, as many as a message names, then how many more there are.
struct SortedTextList {
    QStringList Words;
    QStringList Notes;
};

SortedTextList ReadSortedTextList(QStringView text, Language letters, bool smallLetters);
