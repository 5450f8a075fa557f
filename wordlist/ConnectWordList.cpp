#include "shell/frmMain.h"

#include "documents/PuzzleFile.h"
#include "platform/widgets/DragAndDrop.h"
#include "platform/widgets/EventHook.h"
#include "ui_frmMain.h"
#include "wordlist/ListPicks.h"
#include "wordlist/TypedCharacters.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {
// The clipboard and undo keys that type no character (Ctrl+Insert, Shift+Delete and the like).
bool IsClipboardKey(const QKeyEvent& key) {
    for (const QKeySequence::StandardKey sequence :
         {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Undo, QKeySequence::Redo})
        if (key.matches(sequence))
            return true;
    return false;
}

// The line box's own Paste, found by the text Qt gives it, in the user's language too.
QAction* PasteAction(const QMenu& menu) {
    // Qt's own translation: the context is named through the class, so that the program's
    // translations do not take the text in.
    const QString paste =
        QCoreApplication::translate(QLineEdit::staticMetaObject.className(), "&Paste");
    for (QAction* action : menu.actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste)
            return action;
    return nullptr;
}

// The box's own menu, whose Paste pastes through the key filter. Without a Paste of its own
// to take over, the menu is not shown: that one would put in what the filter refuses.
void ShowWordBoxMenu(frmMain& window, QLineEdit* box, const QPoint& at) {
    QMenu* menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* paste = PasteAction(*menu);
    if (!paste) {
        delete menu;
        return;
    }
    QObject::disconnect(paste, nullptr, box, nullptr);
    QObject::connect(paste, &QAction::triggered, &window,
                     [&window] { window.txtNewWords_Paste(QGuiApplication::clipboard()->text()); });
    menu->popup(at);
}

// The middle button pastes the X11 selection where it is let go, as a line box does.
void PasteSelection(frmMain& window, QLineEdit* box, const QPoint& at) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection() || !box->rect().contains(at))
        return;
    box->setCursorPosition(box->cursorPositionAt(at));
    window.txtNewWords_Paste(clipboard->text(QClipboard::Selection));
}

// The word box takes text only through its key filter: every way in leads there.
bool GuardWordBox(frmMain& window, QLineEdit* box, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            window.txtNewWords_Paste(QGuiApplication::clipboard()->text());
            return true;
        }
        const QString typed = TypedCharacters(*key);
        if (typed.isEmpty())
            return IsClipboardKey(*key);
        window.TypeIntoWordBox(typed);
        return true;
    }
    case QEvent::InputMethod:
        window.TypeIntoWordBox(static_cast<QInputMethodEvent*>(event)->commitString());
        return true;
    case QEvent::ContextMenu:
        ShowWordBoxMenu(window, box, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton)
            return false;
        PasteSelection(window, box, mouse->position().toPoint());
        return true;
    }
    default:
        break;
    }
    if (QDropEvent* drag = DragEvent(event)) {
        window.txtNewWords_DragEvent(*drag);
        return true;
    }
    return false;
}
} // namespace

void frmMain::ConnectWordList() {
    QLineEdit* box = ui->txtNewWords;
    // The typing limit is the key filter's; the box itself cuts no word a file can hold, so an
    // edit of a long loaded word never shortens it.
    box->setMaxLength(MaxValueLength);
    // Keys come as key presses, not composed by an input method.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    EventHook::Install(box, [this, box](QEvent* event) { return GuardWordBox(*this, box, event); });
    // A drop anywhere else on the window goes into the list.
    setAcceptDrops(true);
    EventHook::Install(this, [this](QEvent* event) {
        QDropEvent* drag = DragEvent(event);
        if (drag)
            Form_DragEvent(*drag);
        return drag != nullptr;
    });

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
        if (key->matches(QKeySequence::Paste)) {
            AddWordListText(QGuiApplication::clipboard()->text());
            return true;
        }
        if (key->key() != Qt::Key_Delete || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        cmdDelete_Click();
        return true;
    });
}
