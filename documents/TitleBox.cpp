#include "documents/DocumentTitle.h"
#include "documents/TitleValidator.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"

void frmMain::txtTitle_Change() {
    ui->lblBigTitle->setText(ui->txtTitle->text());
}

void frmMain::txtTitle_Click() {
    // The default title, or one the user has not made his own, makes way for the user's.
    if (ui->txtTitle->text() == NewPuzzleTitle || !Document.TitleEntered) {
        TitleRule->SetProgramText(QString());
        Document.TitleEntered = true;
    }
    Document.PuzzleSaved = false;
}

void frmMain::txtTitle_LostFocus() {
    if (!ui->txtTitle->text().isEmpty())
        return;
    TitleRule->SetProgramText(NewPuzzleTitle);
    Document.TitleEntered = false;
}
