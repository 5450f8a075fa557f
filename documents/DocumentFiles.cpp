#include "documents/DocumentTitle.h"
#include "documents/PuzzleFile.h"
#include "documents/TitleValidator.h"
#include "platform/PlatformServices.h"
#include "platform/Version.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <string_view>

namespace {
const QString OldFormatMessage =
    QStringLiteral("This is a Quorvalith 2.1 file. ") +
    QStringLiteral("For maximum performance, saving this file will update it to 2.1.1 format.");

QString RejectedFileMessage() {
    return QStringLiteral("Not a valid Quorvalith ") +
           QString::fromStdU16String(std::u16string(ProgramVersion)) +
           QStringLiteral(" File or file corrupted");
}

struct FileBytes {
    QByteArray Bytes;
    QString Failure; // why an existing file could not be read; empty when it was
};

// A file that does not exist reads as empty: the Open dialog lets the user name a new one.
FileBytes ReadWholeFile(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.exists())
        return {};
    // Only a regular file is read: a pipe or a device could keep the reading waiting forever.
    if (!info.isFile())
        return {{},
                info.isDir() ? QStringLiteral("It is a folder.")
                             : QStringLiteral("It is not a regular file.")};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    return {bytes, {}};
}

// A buffered file would commit a file that the disk took only in part, so every write is
// checked, and a short one is retried until the disk says why it takes no more.
bool WriteAll(QSaveFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The failure, the file and the reason, each on its own line.
void ReportFileFailure(PlatformServices& platform, QWidget* owner, const QString& failure,
                       const QString& fileName, const QString& reason) {
    platform.MsgBox(owner,
                    failure + QStringLiteral("\n\n") + QDir::toNativeSeparators(fileName) +
                        QLatin1Char('\n') + reason,
                    MsgBoxButtons::OK, MsgBoxResult::OK, QString());
}
} // namespace

void frmMain::ResetAll() {
    ClearTextbox();
    TitleRule->SetProgramText(NewPuzzleTitle);
    ui->lstWordlist->Clear();
    WordCounter();
    setWindowTitle(DocumentCaption(NewPuzzleTitle));
    ui->mnuSave->setEnabled(false);
    ui->mnuSaveAs->setEnabled(false);
    Document.PuzzleSaved = true;
    if (Document.NewPuzzleUsed)
        dlgFileName.FileName.clear();
}

bool frmMain::SaveFile(const QString& fileName) {
    std::vector<std::u16string> words;
    for (int position = 0; position < ui->lstWordlist->ListCount(); ++position)
        words.push_back(ui->lstWordlist->List(position).toStdU16String());
    const std::string bytes = WritePuzzleFile(ui->txtTitle->text().toStdU16String(), words);

    // The old file is replaced only once the new one is whole, so a failed save destroys nothing.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, bytes) ||
        !file.commit()) {
        ReportFileFailure(Platform, this, QStringLiteral("The puzzle could not be saved."),
                          fileName, file.errorString());
        return false;
    }
    Document.PuzzleSaved = true;
    setWindowTitle(DocumentCaption(ui->txtTitle->text()));
    return true;
}

void frmMain::LoadFile(const QString& fileName) {
    ResetAll();
    Document.InvalidFile = false;
    ui->cmdCreatePuzzle->setEnabled(true);
    ui->mnuSaveAs->setEnabled(true);
    ui->mnuSave->setEnabled(true);

    const FileBytes file = ReadWholeFile(fileName);
    if (!file.Failure.isEmpty()) {
        // Counted as a rejected file, so that it does not become the document's file: a later
        // Save would replace what was never read.
        ReportFileFailure(Platform, this, QStringLiteral("The puzzle file could not be read."),
                          fileName, file.Failure);
        Document.InvalidFile = true;
        return;
    }
    const PuzzleFileContents contents =
        ReadPuzzleFile(std::string_view(file.Bytes.constData(), file.Bytes.size()));
    switch (contents.Version) {
    case PuzzleFileVersion::Previous:
        Platform.MsgBox(this, OldFormatMessage, MsgBoxButtons::OK, MsgBoxResult::OK,
                        QStringLiteral("Important!"));
        break;
    case PuzzleFileVersion::Rejected:
        Platform.MsgBox(this, RejectedFileMessage(), MsgBoxButtons::OK, MsgBoxResult::OK,
                        QStringLiteral("WARNING!"));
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
}
