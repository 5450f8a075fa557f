#include "shell/frmMain.h"

#include "documents/PuzzleFile.h"
#include "platform/EventHook.h"
#include "ui_frmMain.h"
#include "wordlist/ListPicks.h"
#include "wordlist/TypedCharacters.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// Types characters into the word box one by one, each through its key filter.
void TypeIntoWordBox(frmMain& window, QLineEdit* box, const QString& characters) {
    for (const QChar character : characters) {
        int keyAscii = character.unicode();
        window.txtNewWords_KeyPress(keyAscii);
        if (keyAscii == 8)
            box->backspace();
        else if (keyAscii != 0)
            box->insert(QString(QChar(keyAscii)));
    }
}

// The clipboard and undo keys that type no character (Shift+Insert and the like).
bool IsClipboardKey(const QKeyEvent& key) {
    for (const QKeySequence::StandardKey sequence :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Undo,
          QKeySequence::Redo})
        if (key.matches(sequence))
            return true;
    return false;
}

// The word box takes text only through its key filter: every other way in is closed.
bool GuardWordBox(frmMain& window, QLineEdit* box, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = TypedCharacters(*key);
        if (typed.isEmpty())
            return IsClipboardKey(*key);
        TypeIntoWordBox(window, box, typed);
        return true;
    }
    case QEvent::InputMethod:
        TypeIntoWordBox(window, box, static_cast<QInputMethodEvent*>(event)->commitString());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The middle button pastes the X11 selection.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
        return false;
    }
}
} // namespace

void frmMain::ConnectWordList() {
    QLineEdit* box = ui->txtNewWords;
    // The typing limit is the key filter's; the box itself cuts no word a file can hold, so an
    // edit of a long loaded word never shortens it.
    box->setMaxLength(MaxValueLength);
    // Keys come as key presses, not composed by an input method.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Its menu would paste.
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    EventHook::Install(box, [this, box](QEvent* event) { return GuardWordBox(*this, box, event); });

    connect(ui->cmdEnter, &QPushButton::clicked, this, &frmMain::cmdEnter_Click);
    connect(ui->cmdEditWord, &QPushButton::clicked, this, &frmMain::cmdEditWord_Click);
    connect(ui->cmdDelete, &QPushButton::clicked, this, &frmMain::cmdDelete_Click);
    WatchListPicks(
        ui->lstWordlist, [this] { lstWordlist_Click(); }, [this] { lstWordlist_KeyPick(); });
    // Ahead of the list's own keys, which would otherwise take Delete first.
    EventHook::Install(ui->lstWordlist, [this](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Delete || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        cmdDelete_Click();
        return true;
    });
}
