#include "shell/frmMain.h"

#include "platform/widgets/PlatformServices.h"
#include "platform/widgets/WindowLook.h"
#include "ui_frmMain.h"
#include "wordlist/ListOrder.h"
#include "wordlist/WordRules.h"

void frmMain::txtNewWords_KeyPress(int& keyAscii) {
    const QLineEdit* box = ui->txtNewWords;
    keyAscii = WordKeyRule(keyAscii, box->text(), box->selectedText(), options_.Letters,
                           Engine.Capitals());
}

void frmMain::TypeIntoWordBox(const QString& characters) {
    QLineEdit* box = ui->txtNewWords;
    for (const QChar character : characters) {
        int keyAscii = character.unicode();
        txtNewWords_KeyPress(keyAscii);
        if (keyAscii == 8)
            box->backspace();
        else if (keyAscii != 0)
            box->insert(QString(QChar(keyAscii)));
    }
}

void frmMain::cmdEnter_Click() {
    if (Edit.EditMode) {
        CompleteEdit();
        return;
    }
    const QString word = ui->txtNewWords->text();
    if (word.isEmpty()) {
        ui->txtNewWords->setFocus();
        return;
    }
    // A word listed k times is asked about k times.
    for (int position = 0; position < ui->lstWordlist->ListCount(); ++position) {
        if (ui->lstWordlist->List(position) != word)
            continue;
        const MsgBoxResult answer = Platform.MsgBox(
            this,
            tr("Word already exists in your list! Do you want to put it into your list again?"),
            MsgBoxButtons::YesNo, MsgBoxResult::Yes,
            //: The title of a message box.
            tr("Duplicate warning"));
        if (answer == MsgBoxResult::No) {
            ClearTextbox();
            return;
        }
    }
    if (ui->lstWordlist->ListCount() >= PuzzleEngine::MaxWords) {
        Platform.MsgBox(this, tr("40 word limit reached!"), MsgBoxButtons::OK, MsgBoxResult::OK,
                        //: The title of a message box.
                        tr("Word Limit!"));
        ClearTextbox();
        return;
    }
    ui->lstWordlist->AddItem(word);
    ClearTextbox();
    WordsAdded();
}

void frmMain::WordsAdded() {
    ui->cmdCreatePuzzle->setEnabled(true);
    ui->mnuSaveAs->setEnabled(true);
    WordCounter();
    DocumentChanged();
    HideWordButtons();
}

void frmMain::SortWordList() {
    WordListBox* list = ui->lstWordlist;
    const QStringList before = ListedWords();
    QListWidgetItem* edited = Edit.EditMode ? list->item(Edit.EditIndex) : nullptr;
    list->SetOrder(ListOrder(options_.Letters));
    if (edited)
        Edit.EditIndex = static_cast<qint16>(list->row(edited));
    // The file keeps the list's order, so a new order is a change to save.
    if (ListedWords() != before)
        DocumentChanged();
}

void frmMain::ClearTextbox() {
    ui->txtNewWords->setText(QString());
    ui->txtNewWords->setFocus();
}

void frmMain::WordCounter() {
    const int count = ui->lstWordlist->ListCount();
    SetTextColour(ui->lblWordCount,
                  count < PuzzleEngine::MaxWords ? QColor(Qt::black) : QColor(Qt::red));
    ui->lblWordCount->setText(QString::number(count));
    // The label is sized to its text, which grows with the number.
    ui->lblWordCount->adjustSize();
}
