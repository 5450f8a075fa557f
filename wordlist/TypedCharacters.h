#pragma once

#include <QString>

class QKeyEvent;

// The character codes a key types, as a key filter sees them: Backspace types 8, Ctrl with a
// letter types its control character (Ctrl+V is 22), and keys that move the caret, delete,
// or belong to the window (Enter, Tab, Escape) type nothing unless they carry printable text.
QString TypedCharacters(const QKeyEvent& key);
