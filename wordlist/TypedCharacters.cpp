#include "wordlist/TypedCharacters.h"

#include "platform/widgets/KeyText.h"

QString TypedCharacters(const QKeyEvent& key) {
    const int code = key.key();
    const bool control = IsControlShortcut(key);
    if (code == Qt::Key_Backspace)
        return QString(QChar(control ? 127 : 8));
    // Keys from Escape up move the caret, delete, or belong to the window, and type nothing
    // of their own; but an input method or a synthetic event may give one of them printable
    // text, and that text is typed like any other.
    if (code >= Qt::Key_Escape)
        return HasPrintable(key.text()) ? key.text() : QString();
    // The text of a control key differs between platforms (X11 gives the control character,
    // others the letter), so it is worked out from the key.
    if (control && code >= Qt::Key_A && code <= Qt::Key_Z)
        return QString(QChar(code - Qt::Key_A + 1));
    return key.text();
}
