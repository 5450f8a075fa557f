#pragma once

#include "display/PageOptions.h"

#include <QString>
#include <QStringList>

// A word as its first character and a line for each further letter, spaces kept as wider gaps and
// hyphens and apostrophes as they are, since neither takes a cell: "Ice cream" is
// "I _ _   _ _ _ _ _", "aujourd'hui" is "a _ _ _ _ _ _ ' _ _ _".
QString WordHint(const QString& word);
// The words to find as the page and the puzzle window list them for the solver: each whole, each
// as its hint, or, hidden, the one line that says how many there are.
QStringList WordsToFind(const QStringList& words, WordsShown shown);
// How many words a puzzle with hidden words has, as its list says it: "Find 12 words."
QString FindWordsLine(int count);
// The same line once the solver has found some of them: "Find 12 words: 3 found."
QString FoundWordsLine(int count, int found);
