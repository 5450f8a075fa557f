#pragma once

#include <QKeyEvent>
#include <QString>

#include <algorithm>

// What a key event types, as the program's text boxes judge it.

// A character that prints, not a control character.
inline bool HasPrintable(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// Ctrl held makes a key a shortcut, but Ctrl with Alt is AltGr on some keyboards, which types.
inline bool IsControlShortcut(const QKeyEvent& key) {
    return key.modifiers().testFlag(Qt::ControlModifier) &&
           !key.modifiers().testFlag(Qt::AltModifier);
}
