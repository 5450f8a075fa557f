#include "shell/frmMain.h"

#include "documents/WordListFile.h"
#include "platform/widgets/PlatformServices.h"
#include "ui_frmMain.h"
#include "wordlist/TextList.h"
#include "wordlist/TextListMessage.h"

namespace {
// How many bytes the text takes in UTF-8, as a file of it would, counted only as far as one past
// `most`.
qint64 Utf8Size(QStringView text, qint64 most) {
    qint64 size = 0;
    for (qsizetype i = 0; i < text.size() && size <= most; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            size += 1;
        else if (c < 0x800)
            size += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                 QChar::isLowSurrogate(text[i + 1].unicode())) {
            size += 4;
            ++i;
        } else
            size += 3;
    }
    return size;
}
} // namespace

bool frmMain::TakesBroughtText(const QString& text) {
    if (Utf8Size(text, MaxWordListFileBytes) <= MaxWordListFileBytes)
        return true;
    Platform.MsgBox(this,
                    tr("The words could not be added.") + QStringLiteral("\n\n") +
                        tr("The text is larger than 1 MiB, too large for a list of words."),
                    MsgBoxButtons::OK, MsgBoxResult::OK, QString());
    return false;
}

void frmMain::txtNewWords_Paste(const QString& text) {
    if (!TakesBroughtText(text))
        return;
    if (HoldsSeparator(text))
        AddWordListText(text);
    else
        PasteCharacters(text);
}

void frmMain::AddWordListText(const QString& text) {
    if (!TakesBroughtText(text))
        return;
    if (Edit.EditMode) {
        PasteIntoEditedWord(text);
        return;
    }
    const TextListReading reading =
        ReadTextList(text, ListedWords(), options_.Letters, options_.SmallLetters);
    for (const QString& word : reading.Taken)
        ui->lstWordlist->AddItem(word);
    if (!reading.Taken.isEmpty())
        WordsAdded();
    // Told of once, all together, not asked about one by one.
    const QString message = TextListMessage(reading);
    if (!message.isEmpty())
        Platform.MsgBox(this, message, MsgBoxButtons::OK, MsgBoxResult::OK, QString());
}

// As typing would: the edit changes one word, so the list's other entries stay out.
void frmMain::PasteIntoEditedWord(const QString& text) {
    TextEntryReader entries(text);
    const std::optional<QStringView> first = entries.Next();
    if (!first)
        return;
    qsizetype leftOut = 0;
    while (entries.Next())
        ++leftOut;
    ui->txtNewWords->setFocus();
    PasteCharacters(first->toString());
    if (leftOut > 0)
        Platform.MsgBox(this, EditedWordMessage(leftOut), MsgBoxButtons::OK, MsgBoxResult::OK,
                        QString());
}

void frmMain::PasteCharacters(QString text) {
    // A pasted text is characters, not keys: a backspace in it deletes nothing.
    text.remove(QChar(8));
    TypeIntoWordBox(text);
}
