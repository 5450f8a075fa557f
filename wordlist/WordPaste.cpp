#include "shell/frmMain.h"

#include "platform/PlatformServices.h"
#include "ui_frmMain.h"
#include "wordlist/TextList.h"
#include "wordlist/TextListMessage.h"

void frmMain::txtNewWords_Paste(const QString& text) {
    if (HoldsSeparator(text))
        AddWordListText(text);
    else
        PasteCharacters(text);
}

void frmMain::AddWordListText(const QString& text) {
    if (Edit.EditMode) {
        PasteIntoEditedWord(text);
        return;
    }
    const QList<TextEntry> entries =
        TextListEntries(text, ListedWords(), Engine.Letters, Engine.SmallLetters);
    bool added = false;
    for (const TextEntry& entry : entries) {
        if (!entry.Taken())
            continue;
        ui->lstWordlist->AddItem(entry.Word);
        added = true;
    }
    if (added)
        WordsAdded();
    // Told of once, all together, not asked about one by one.
    const QString message = TextListMessage(entries);
    if (!message.isEmpty())
        Platform.MsgBox(this, message, MsgBoxButtons::OK, MsgBoxResult::OK, QString());
}

// As typing would: the edit changes one word, so the list's other entries stay out.
void frmMain::PasteIntoEditedWord(const QString& text) {
    const QStringList entries = TextEntries(text);
    if (entries.isEmpty())
        return;
    ui->txtNewWords->setFocus();
    PasteCharacters(entries.constFirst());
    if (entries.size() > 1)
        Platform.MsgBox(this, EditedWordMessage(entries.size() - 1), MsgBoxButtons::OK,
                        MsgBoxResult::OK, QString());
}

void frmMain::PasteCharacters(QString text) {
    // A pasted text is characters, not keys: a backspace in it deletes nothing.
    text.remove(QChar(8));
    TypeIntoWordBox(text);
}
