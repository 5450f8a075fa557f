#include "documents/DocumentTitle.h"
#include "documents/TitleValidator.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"

void frmMain::txtTitle_Change() {
    ui->lblBigTitle->setText(ui->txtTitle->text());
}

void frmMain::txtTitle_UserChange() {
    // Whatever the user does to the title makes it his own, and something to save.
    Document.TitleEntered = true;
    DocumentChanged();
}

void frmMain::txtTitle_Click() {
    // The default title, or one the user has not made his own, makes way for the user's.
    if (ui->txtTitle->text() == NewPuzzleTitle() || !Document.TitleEntered) {
        TitleRule->SetProgramText(QString());
        Document.TitleEntered = true;
    }
    DocumentChanged();
}

void frmMain::txtTitle_KeyPress() {
    // The first key that edits the default title replaces it, as the first click does, so
    // typing into it never appends to "New Puzzle". A title the user edited stays his.
    if (ui->txtTitle->isModified())
        return;
    if (ui->txtTitle->text() == NewPuzzleTitle() || !Document.TitleEntered)
        txtTitle_Click();
}

void frmMain::txtTitle_LostFocus() {
    if (!ui->txtTitle->text().isEmpty())
        return;
    TitleRule->SetProgramText(NewPuzzleTitle());
    Document.TitleEntered = false;
}
