#include "platform/files/TitleFileName.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/PlatformServices.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {
// A file dialog's filters: a description a translator may change, then the patterns.
QString PuzzleFilter() {
    return QCoreApplication::translate("DocumentCommands", "Quorvalith Files (*.qvl)") +
           QStringLiteral("|*.qvl");
}

// A text list opens too, as a new puzzle.
QString OpenFilter() {
    return PuzzleFilter() + QLatin1Char('|') +
           QCoreApplication::translate("DocumentCommands", "Word lists (*.txt;*.csv)") +
           QStringLiteral("|*.txt;*.csv");
}

QString SaveFilter() {
    return PuzzleFilter() + QLatin1Char('|') +
           QCoreApplication::translate("DocumentCommands", "All File (*.*)") +
           QStringLiteral("|*.*");
}
} // namespace

void frmMain::CheckForSave() {
    Document.SaveCancelled = false;
    if (Document.PuzzleSaved)
        return;
    switch (Platform.MsgBox(this,
                            //: "your Quorvalith": the user's puzzle, named after the program.
                            tr("Do you want to save the changes you made to your Quorvalith?"),
                            MsgBoxButtons::YesNoCancel, MsgBoxResult::Yes,
                            //: The title of a message box.
                            tr("Important"))) {
    case MsgBoxResult::Yes:
        if (ui->mnuSave->isEnabled())
            mnuSave_Click();
        else
            mnuSaveAs_Click();
        // A save that did not happen (dialog cancelled, write failed) must not let the caller
        // drop the changes.
        Document.SaveCancelled = !Document.PuzzleSaved;
        break;
    case MsgBoxResult::No:
        Document.PuzzleSaved = true;
        break;
    case MsgBoxResult::Cancel:
    case MsgBoxResult::OK:
        Document.SaveCancelled = true;
        break;
    }
}

void frmMain::mnuNewPuzzle_Click() {
    CheckForSave();
    if (Document.SaveCancelled)
        return;
    Document.NewPuzzleUsed = true;
    Document.CurrentFileName.clear();
    ResetAll();
    EndEditForNewDocument();
}

void frmMain::mnuOpen_Click() {
    CheckForSave();
    if (Document.SaveCancelled)
        return;
    dlgFileName.Filter = OpenFilter();
    dlgFileName.FilterIndex = 1;
    if (!dlgFileName.ShowOpen())
        return;
    // A copy: loading resets the dialog's file name after New Puzzle.
    const QString fileName = dlgFileName.FileName;
    OpenFile(fileName);
}

void frmMain::OpenFile(const QString& fileName) {
    LoadFile(fileName);
    EndEditForNewDocument();
    // A puzzle made of a list is saved to a puzzle file the user names, never to the list.
    if (!Document.InvalidFile && !Document.ListLoaded) {
        Document.CurrentFileName = fileName;
        return;
    }
    Document.CurrentFileName.clear();
    ui->mnuSave->setEnabled(false);
}

void frmMain::mnuSave_Click() {
    SaveFile(Document.CurrentFileName);
}

void frmMain::mnuSaveAs_Click() {
    dlgFileName.Filter = SaveFilter();
    dlgFileName.FilterIndex = 1;
    // A bare name, so the dialog stays in its folder; with the extension, so that the Open
    // dialog, which lists puzzle files only, finds it again.
    dlgFileName.FileName = TitleFileName(ui->txtTitle->text(), QStringLiteral(".qvl"));
    if (!dlgFileName.ShowSave())
        return;
    const QString fileName = dlgFileName.FileName;
    if (SaveFile(fileName))
        Document.CurrentFileName = fileName;
}

void frmMain::DocumentChanged() {
    Document.PuzzleSaved = false;
    // After Save As the document has a file but Save is still off; whatever changes next may go
    // there, not only a new word.
    if (!Document.CurrentFileName.isEmpty())
        ui->mnuSave->setEnabled(true);
}

void frmMain::mnuExit_Click() {
    Terminate();
}

void frmMain::Toolbar1_ButtonClick(int index) {
    switch (index) {
    case 1:
        mnuNewPuzzle_Click();
        break;
    case 2:
        mnuOpen_Click();
        break;
    case 3:
        if (ui->mnuSave->isEnabled())
            mnuSave_Click();
        else if (ui->mnuSaveAs->isEnabled())
            mnuSaveAs_Click();
        else
            Platform.MsgBox(this, tr("You must have at least one word to save the puzzle."),
                            MsgBoxButtons::OK, MsgBoxResult::OK, ProgramTitle);
        break;
    case 4:
        ToolbarDelete();
        break;
    default:
        break;
    }
}

void frmMain::Terminate() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : Forms::Loaded())
        windows.append(window);
    // The most recently loaded first; the main window, loaded first, closes last. A window
    // already closed gets no second close request, so the main window's unloading, which
    // comes back here, closes nothing twice.
    std::for_each(windows.rbegin(), windows.rend(), [](const QPointer<QWidget>& window) {
        if (window)
            window->close();
    });
}

void frmMain::Form_QueryUnload(bool& cancel) {
    if (!Document.PuzzleSaved) {
        CheckForSave();
        if (Document.SaveCancelled)
            cancel = true;
    }
    Document.SaveCancelled = false;
}

void frmMain::Form_Unload() {
    Terminate();
}
