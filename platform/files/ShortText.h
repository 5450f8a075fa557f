#pragma once

#include <QString>

// A text cut to its first `length` characters and an ellipsis, for a control or a message
// that cannot show more; a shorter text stays as it is.
inline QString ShortText(const QString& text, qsizetype length) {
    return text.size() <= length ? text : text.left(length) + QChar(0x2026);
}

// A message box that lists entries lists this many at most, each cut to this many characters,
// so that it fits the screen whatever the entries are.
constexpr qsizetype MessageListedEntries = 10;
constexpr qsizetype MessageEntryCharacters = 30;
