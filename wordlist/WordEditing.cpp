#include "shell/frmMain.h"

#include "ui_frmMain.h"

#include <limits>

void frmMain::lstWordlist_Click() {
    lstWordlist_KeyPick();
    ClearTextbox();
}

// The focus stays in the list, so the next arrow key picks the next word.
void frmMain::lstWordlist_KeyPick() {
    Edit.SelectedWord = ui->lstWordlist->List(ui->lstWordlist->ListIndex());
    ui->cmdDelete->show();
    ui->cmdEditWord->show();
    // Empties the box even in the middle of an edit, which goes on.
    ui->txtNewWords->setText(QString());
}

void frmMain::cmdEditWord_Click() {
    EditWord();
}

void frmMain::EditWord() {
    ui->txtNewWords->setText(Edit.SelectedWord);
    Edit.EditMode = true;
    // A position beyond the index's range counts as no position, like no selection.
    const int selected = ui->lstWordlist->ListIndex();
    Edit.EditIndex = selected <= std::numeric_limits<qint16>::max() ? qint16(selected) : qint16(-1);
    ui->txtNewWords->setFocus();
    //: The Enter button while a listed word is edited; the button is 95 pixels wide.
    ui->cmdEnter->setText(tr("Enter (EditMode)"));
    ui->cmdCreatePuzzle->setEnabled(false);
    HideWordButtons();
}

void frmMain::CompleteEdit() {
    const QString word = ui->txtNewWords->text();
    if (word.isEmpty())
        return;
    // The word being edited is gone (no selection when the edit began, or the list was
    // emptied or replaced since): the edit ends, and the word goes in as a new one.
    if (Edit.EditIndex < 0 || Edit.EditIndex >= ui->lstWordlist->ListCount()) {
        LeaveEditMode();
        cmdEnter_Click();
        return;
    }
    ui->lstWordlist->RemoveItem(Edit.EditIndex);
    // At its old place, not re-sorted.
    ui->lstWordlist->AddItem(word, Edit.EditIndex);
    ClearTextbox();
    LeaveEditMode();
    WordCounter();
    DocumentChanged();
    HideWordButtons();
    ui->cmdCreatePuzzle->setEnabled(true);
}

void frmMain::LeaveEditMode() {
    Edit.EditMode = false;
    ui->cmdEnter->setText(tr("Enter"));
}

void frmMain::HideWordButtons() {
    ui->cmdEditWord->hide();
    ui->cmdDelete->hide();
}

void frmMain::EndEditForNewDocument() {
    LeaveEditMode();
    Edit.EditIndex = 0;
    Edit.SelectedWord.clear();
    HideWordButtons();
}

bool frmMain::DeleteSelectedWord() {
    const int selected = ui->lstWordlist->ListIndex();
    if (selected < 0) {
        ClearTextbox();
        return false;
    }
    ui->lstWordlist->RemoveItem(selected);
    LeaveEditMode();
    ClearTextbox();
    WordCounter();
    DocumentChanged();
    return true;
}

void frmMain::cmdDelete_Click() {
    if (DeleteSelectedWord())
        HideWordButtons();
}

// Leaves the word buttons as they are, so they may stay visible with nothing selected.
void frmMain::ToolbarDelete() {
    DeleteSelectedWord();
}
