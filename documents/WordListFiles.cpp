#include "documents/FileFailure.h"
#include "documents/WordListFile.h"
#include "platform/PlatformServices.h"
#include "platform/SafeFileWriter.h"
#include "platform/TitleFileName.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"
#include "wordlist/TextList.h"

namespace {
const QString ImportFilter =
    QStringLiteral("Text Files (*.txt;*.csv)|*.txt;*.csv|All Files (*.*)|*.*");
const QString ExportFilter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
} // namespace

void frmMain::mnuImportWords_Click() {
    if (const auto fileName =
            Platform.ShowFileDialog(this, {FileDialogMode::Open, ImportFilter, 1, QString()}))
        ImportWords(*fileName);
}

void frmMain::ImportWords(const QString& fileName) {
    const WordListFileRead file = ReadWordListFile(fileName);
    QString failure = file.Failure;
    if (failure.isEmpty() && TextEntries(file.Text).isEmpty())
        failure = QStringLiteral("It holds no words.");
    if (!failure.isEmpty()) {
        ReportFileFailure(Platform, this, QStringLiteral("The word list could not be imported."),
                          fileName, failure);
        return;
    }
    // The words join the list there is: a new puzzle starts with New Puzzle.
    AddWordListText(file.Text);
}

void frmMain::mnuExportWords_Click() {
    if (ui->lstWordlist->ListCount() == 0) {
        Platform.MsgBox(this, QStringLiteral("There are no words to export."), MsgBoxButtons::OK,
                        MsgBoxResult::OK, QString());
        return;
    }
    const auto fileName = Platform.ShowFileDialog(
        this, {FileDialogMode::Save, ExportFilter, 1,
               TitleFileName(ui->txtTitle->text(), QStringLiteral(".txt"))});
    if (!fileName)
        return;
    QByteArray bytes;
    for (const QString& word : ListedWords())
        bytes += word.toUtf8() + '\n';
    SafeFileWriter file(*fileName);
    if (!file.WriteWhole(bytes.constData(), bytes.size()))
        ReportFileFailure(Platform, this, QStringLiteral("The word list could not be exported."),
                          *fileName,
                          file.Reason() + QStringLiteral(". Export the words to another folder."));
}
