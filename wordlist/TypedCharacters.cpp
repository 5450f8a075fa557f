#include "wordlist/TypedCharacters.h"

#include <QKeyEvent>

QString TypedCharacters(const QKeyEvent& key) {
    const int code = key.key();
    // Ctrl with AltGr held types the AltGr character on some keyboards.
    const bool control =
        key.modifiers().testFlag(Qt::ControlModifier) && !key.modifiers().testFlag(Qt::AltModifier);
    if (code == Qt::Key_Backspace)
        return QString(QChar(control ? 127 : 8));
    // Every key from Escape up is a function key, not a character.
    if (code >= Qt::Key_Escape)
        return {};
    // The text of a control key differs between platforms (X11 gives the control character,
    // others the letter), so it is worked out from the key.
    if (control && code >= Qt::Key_A && code <= Qt::Key_Z)
        return QString(QChar(code - Qt::Key_A + 1));
    return key.text();
}
