#include "documents/TitleValidator.h"
#include "platform/EventHook.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"

#include <QFocusEvent>

void frmMain::ConnectDocuments() {
    connect(ui->mnuNewPuzzle, &QAction::triggered, this, &frmMain::mnuNewPuzzle_Click);
    connect(ui->mnuOpen, &QAction::triggered, this, &frmMain::mnuOpen_Click);
    connect(ui->mnuSave, &QAction::triggered, this, &frmMain::mnuSave_Click);
    connect(ui->mnuSaveAs, &QAction::triggered, this, &frmMain::mnuSaveAs_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);

    TitleRule = new TitleValidator(ui->txtTitle);
    connect(ui->txtTitle, &QLineEdit::textChanged, this, &frmMain::txtTitle_Change);
    EventHook::Install(ui->txtTitle, [this](QEvent* event) {
        if (EventHook::IsClick(event))
            txtTitle_Click();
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
