#include "documents/FileFailure.h"
#include "documents/WordListFile.h"
#include "platform/files/SafeFileWriter.h"
#include "platform/files/TitleFileName.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/PlatformServices.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"

#include <QCoreApplication>

namespace {
// A file dialog's filters: a description a translator may change, then the patterns.
QString ImportFilter() {
    return QCoreApplication::translate("WordListFiles", "Text Files (*.txt;*.csv)") +
           QStringLiteral("|*.txt;*.csv|") +
           QCoreApplication::translate("WordListFiles", "All Files (*.*)") + QStringLiteral("|*.*");
}

QString ExportFilter() {
    return QCoreApplication::translate("WordListFiles", "Text Files (*.txt)") +
           QStringLiteral("|*.txt|") +
           QCoreApplication::translate("WordListFiles", "All Files (*.*)") + QStringLiteral("|*.*");
}
} // namespace

void frmMain::mnuImportWords_Click() {
    //: The title of the Import Words dialog.
    const QString title =
        FileDialogTitle("WordListFiles", QT_TRANSLATE_NOOP("WordListFiles", "Import Words"));
    if (const auto fileName = Platform.ShowFileDialog(
            this, {FileDialogMode::Open, ImportFilter(), 1, QString(), title}))
        ImportWords(*fileName);
}

void frmMain::ImportWords(const QString& fileName) {
    const WordListFileRead file = ReadWordListFile(fileName);
    if (const QString failure = ListFailure(file); !failure.isEmpty()) {
        ReportFileFailure(Platform, this, tr("The word list could not be imported."), fileName,
                          failure);
        return;
    }
    // The words join the list there is: a new puzzle starts with New Puzzle.
    AddWordListText(file.Text);
}

void frmMain::mnuExportWords_Click() {
    if (ui->lstWordlist->ListCount() == 0) {
        Platform.MsgBox(this, tr("There are no words to export."), MsgBoxButtons::OK,
                        MsgBoxResult::OK, QString());
        return;
    }
    //: The title of the Export Words dialog.
    const QString title =
        FileDialogTitle("WordListFiles", QT_TRANSLATE_NOOP("WordListFiles", "Export Words"));
    const auto fileName = Platform.ShowFileDialog(
        this, {FileDialogMode::Save, ExportFilter(), 1,
               TitleFileName(ui->txtTitle->text(), QStringLiteral(".txt")), title});
    if (!fileName)
        return;
    QByteArray bytes;
    for (const QString& word : ListedWords())
        bytes += word.toUtf8() + '\n';
    SafeFileWriter file(*fileName);
    if (!file.WriteWhole(bytes.constData(), bytes.size()))
        ReportFileFailure(Platform, this, tr("The word list could not be exported."), *fileName,
                          //: %1 is why, without a full stop ("The file is read-only").
                          tr("%1. Export the words to another folder.").arg(file.Reason()));
}
