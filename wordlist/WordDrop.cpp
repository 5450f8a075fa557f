#include "shell/frmMain.h"

#include "platform/widgets/DragAndDrop.h"
#include "ui_frmMain.h"

#include <functional>

namespace {
enum class Dropped { Nothing, File, Text };

// What a drag brings: one file of this computer, or text. Several files at once are refused, as
// each would be a list of its own.
Dropped WhatIsDropped(const QMimeData& data) {
    const QStringList files = DroppedFiles(data);
    if (!files.isEmpty())
        return files.size() == 1 ? Dropped::File : Dropped::Nothing;
    return data.hasFormat(QStringLiteral("text/plain")) ? Dropped::Text : Dropped::Nothing;
}

// Takes in a drop: what it brought (a file's name, or the text), and where.
using DropHandler = std::function<void(Dropped, const QString& brought, QPoint at)>;

// Takes a drag that brings something to drop, and hands its drop to `drop`.
void TakeDrag(QObject* window, QDropEvent& drag, const DropHandler& drop) {
    const Dropped dropped = WhatIsDropped(*drag.mimeData());
    if (dropped == Dropped::Nothing) {
        drag.ignore();
        return;
    }
    drag.acceptProposedAction();
    if (drag.type() != QEvent::Drop)
        return;
    const QString brought = dropped == Dropped::File ? DroppedFiles(*drag.mimeData()).constFirst()
                                                     : drag.mimeData()->text();
    const QPoint at = drag.position().toPoint();
    // Once the drop has ended: the program the drag came from waits for that, and must not
    // wait for the user to read a message.
    QMetaObject::invokeMethod(
        window, [drop, dropped, brought, at] { drop(dropped, brought, at); }, Qt::QueuedConnection);
}
} // namespace

void frmMain::Form_DragEvent(QDropEvent& drag) {
    TakeDrag(this, drag, [this](Dropped dropped, const QString& brought, QPoint) {
        if (dropped == Dropped::File)
            ImportWords(brought);
        else
            AddWordListText(brought);
    });
}

void frmMain::txtNewWords_DragEvent(QDropEvent& drag) {
    TakeDrag(this, drag, [this](Dropped dropped, const QString& brought, QPoint at) {
        if (dropped == Dropped::File) {
            ImportWords(brought);
            return;
        }
        // Where it was dropped, as a paste at the caret.
        QLineEdit* box = ui->txtNewWords;
        box->setCursorPosition(box->cursorPositionAt(at));
        txtNewWords_Paste(brought);
    });
}
