#include "documents/DocumentTitle.h"
#include "documents/FileFailure.h"
#include "documents/FileMessages.h"
#include "documents/FileRead.h"
#include "documents/PuzzleFile.h"
#include "documents/TitleValidator.h"
#include "documents/WordListFile.h"
#include "platform/files/SafeFileWriter.h"
#include "platform/widgets/PlatformServices.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"

#include <QCoreApplication>
#include <QFileInfo>

void frmMain::ResetAll() {
    ClearTextbox();
    TitleRule->SetProgramText(NewPuzzleTitle());
    ui->lstWordlist->Clear();
    WordCounter();
    setWindowTitle(DocumentCaption(NewPuzzleTitle()));
    ui->mnuSave->setEnabled(false);
    ui->mnuSaveAs->setEnabled(false);
    Document.PuzzleSaved = true;
    if (Document.NewPuzzleUsed)
        dlgFileName.FileName.clear();
}

bool frmMain::SaveFile(const QString& fileName) {
    // What the file will hold. A value that it cannot keep as it is changes, and the user hears
    // of it first.
    QList<SavedChange> changes;
    const auto saved = [&changes](const QString& name, const QString& value) {
        std::u16string savedValue = SavedValue(value.toStdU16String());
        if (savedValue != value.toStdU16String())
            changes.append({name, QString::fromStdU16String(savedValue)});
        return savedValue;
    };
    const std::u16string title = saved(tr("Title"), ui->txtTitle->text());
    std::vector<std::u16string> words;
    for (int position = 0; position < ui->lstWordlist->ListCount(); ++position)
        words.push_back(
            //: Names a word by its place in the list, in a message about what a save changes.
            saved(tr("Word %1").arg(position + 1), ui->lstWordlist->List(position)));
    if (!changes.isEmpty()) {
        const FileMessage message = QuotesChangedMessage(changes);
        Platform.MsgBox(this, message.Prompt, MsgBoxButtons::OK, MsgBoxResult::OK, message.Title);
    }
    const std::string bytes = WritePuzzleFile(title, words);

    // The old file is replaced only once the new one is whole, so a failed save destroys nothing.
    SafeFileWriter file(fileName);
    if (!file.WriteWhole(bytes.data(), static_cast<qint64>(bytes.size()))) {
        ReportFileFailure(Platform, this, tr("The puzzle could not be saved."), fileName,
                          SaveFailureReason(file.Reason()));
        return false;
    }
    // The document holds what its file now holds.
    if (!changes.isEmpty()) {
        TitleRule->SetProgramText(QString::fromStdU16String(title));
        for (int position = 0; position < ui->lstWordlist->ListCount(); ++position)
            ui->lstWordlist->item(position)->setText(
                QString::fromStdU16String(words[static_cast<std::size_t>(position)]));
    }
    Document.PuzzleSaved = true;
    setWindowTitle(DocumentCaption(ui->txtTitle->text()));
    return true;
}

void frmMain::LoadFile(const QString& fileName) {
    ResetAll();
    Document.InvalidFile = false;
    Document.ListLoaded = false;
    ui->cmdCreatePuzzle->setEnabled(true);
    ui->mnuSaveAs->setEnabled(true);
    ui->mnuSave->setEnabled(true);

    const FileRead file = ReadFile(fileName);
    if (!file.Failure.isEmpty()) {
        // Counted as a rejected file, so that it does not become the document's file: a later
        // Save would replace what was never read.
        ReportFileFailure(Platform, this, tr("The puzzle file could not be read."), fileName,
                          file.Failure);
        Document.InvalidFile = true;
        return;
    }
    if (file.WordList) {
        LoadWordList(fileName, *file.WordList);
        return;
    }
    const PuzzleFileContents& contents = file.Contents;
    switch (contents.Version) {
    case PuzzleFileVersion::Previous:
        Platform.MsgBox(this,
                        tr("This is a Quorvalith 2.1 file. For maximum performance, saving this "
                           "file will update it to 2.1.1 format."),
                        MsgBoxButtons::OK, MsgBoxResult::OK,
                        //: The title of a message box.
                        tr("Important!"));
        break;
    case PuzzleFileVersion::Rejected:
        Platform.MsgBox(this, RejectedFileMessage(), MsgBoxButtons::OK, MsgBoxResult::OK,
                        //: The title of a message box.
                        tr("WARNING!"));
        Document.InvalidFile = true;
        return;
    case PuzzleFileVersion::Missing:
    case PuzzleFileVersion::Current:
        break;
    }
    if (contents.HasTitle)
        TitleRule->SetProgramText(QString::fromStdU16String(contents.Title));
    // The entries stand in file order, as they are.
    int position = 0;
    for (const std::u16string& word : contents.Words)
        ui->lstWordlist->AddItem(QString::fromStdU16String(word), position++);

    setWindowTitle(DocumentCaption(ui->txtTitle->text()));
    Document.TitleEntered = true;
    WordCounter();
    // Entries the reader left out are lost at the next save: the user hears of them.
    if (contents.EntryCount > contents.Words.size()) {
        const FileMessage message =
            EntriesLeftOutMessage(contents.EntryCount, contents.EntryCountStopped);
        Platform.MsgBox(this, message.Prompt, MsgBoxButtons::OK, MsgBoxResult::OK, message.Title);
    }
}

void frmMain::LoadWordList(const QString& fileName, const WordListFileRead& list) {
    if (const QString failure = ListFailure(list); !failure.isEmpty()) {
        ReportFileFailure(Platform, this, tr("The word list could not be opened."), fileName,
                          failure);
        Document.InvalidFile = true;
        return;
    }
    // A new puzzle, titled as the command line titles it, with no file of its own yet: the
    // words go in as an imported list's do, into an edit of none.
    Document.ListLoaded = true;
    Document.CurrentFileName.clear();
    ui->mnuSave->setEnabled(false);
    EndEditForNewDocument();
    TitleRule->SetProgramText(ListTitle(fileName));
    setWindowTitle(DocumentCaption(ui->txtTitle->text()));
    Document.TitleEntered = true;
    AddWordListText(list.Text);
}

void frmMain::OpenFromCommandLine(const QString& fileName) {
    // Named on the command line, a file that does not exist is a slip, not the name of a puzzle
    // to come: the user hears of it, and the new puzzle stays.
    if (!QFileInfo::exists(fileName)) {
        ReportFileFailure(Platform, this, tr("The puzzle file could not be opened."), fileName,
                          tr("There is no such file."));
        return;
    }
    // Where the Open dialog would have left it.
    dlgFileName.FileName = fileName;
    OpenFile(fileName);
}
