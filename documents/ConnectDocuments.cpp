#include "documents/PuzzleFile.h"
#include "documents/TitleValidator.h"
#include "platform/widgets/DragAndDrop.h"
#include "platform/widgets/EventHook.h"
#include "platform/widgets/KeyText.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {
// Whether a key changes the text of a line box: a printable character, a deletion or a paste.
// Keys that only move the caret, select or copy leave a default title in place.
bool EditsText(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete ||
        key.matches(QKeySequence::Paste))
        return true;
    // A shortcut types nothing, whatever text the platform gives it.
    return !IsControlShortcut(key) && HasPrintable(key.text());
}

bool EditsText(const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return EditsText(*static_cast<const QKeyEvent*>(event));
    case QEvent::InputMethod:
        return !static_cast<const QInputMethodEvent*>(event)->commitString().isEmpty();
    default:
        return false;
    }
}
} // namespace

void frmMain::ConnectDocuments() {
    connect(ui->mnuNewPuzzle, &QAction::triggered, this, &frmMain::mnuNewPuzzle_Click);
    connect(ui->mnuOpen, &QAction::triggered, this, &frmMain::mnuOpen_Click);
    connect(ui->mnuSave, &QAction::triggered, this, &frmMain::mnuSave_Click);
    connect(ui->mnuSaveAs, &QAction::triggered, this, &frmMain::mnuSaveAs_Click);
    connect(ui->mnuImportWords, &QAction::triggered, this, &frmMain::mnuImportWords_Click);
    connect(ui->mnuExportWords, &QAction::triggered, this, &frmMain::mnuExportWords_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);

    // The typing limit is the validator's; the box itself cuts nothing a file can hold.
    ui->txtTitle->setMaxLength(MaxValueLength);
    TitleRule = new TitleValidator(ui->txtTitle);
    connect(ui->txtTitle, &QLineEdit::textChanged, this, &frmMain::txtTitle_Change);
    connect(ui->txtTitle, &QLineEdit::textEdited, this, &frmMain::txtTitle_UserChange);
    EventHook::Install(ui->txtTitle, [this](QEvent* event) {
        // A file is a list of words wherever it is dropped; text dropped is the title's.
        if (QDropEvent* drag = DragEvent(event);
            drag && !DroppedFiles(*drag->mimeData()).isEmpty()) {
            Form_DragEvent(*drag);
            return true;
        }
        if (EventHook::IsClick(event))
            txtTitle_Click();
        if (EditsText(event))
            txtTitle_KeyPress();
        // A context menu or another program taking the focus for a while leaves the box
        // where it was.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                txtTitle_LostFocus();
        }
        return false;
    });
}
