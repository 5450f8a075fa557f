#pragma once

#include "platform/files/ProgramName.h"

#include <QString>

#include <optional>

class QPrinter;
class QUrl;
class QWidget;

enum class MsgBoxButtons { OK, YesNo, YesNoCancel };
enum class MsgBoxResult { OK, Yes, No, Cancel };

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
    FileDialogMode Mode = FileDialogMode::Open;
    // Pairs of description and pattern, all separated by "|".
    QString Filter;
    // Which pair is selected, counting from 1.
    int FilterIndex = 1;
    // The file name the dialog starts with.
    QString FileName;
    // The dialog's title; empty for the toolkit's own ("Open", "Save As"). Its initializer lets a
    // request that names no title leave it out.
    QString Title = QString();
};

// The dialogs and desktop actions the windows use. The program hands in the real ones;
// tests hand in scripted ones that answer and record what was asked.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // A modal message box without an icon; an empty title shows the program's title.
    // Closing a Yes/No/Cancel box answers Cancel.
    virtual MsgBoxResult MsgBox(QWidget* owner, const QString& prompt, MsgBoxButtons buttons,
                                MsgBoxResult defaultButton, const QString& title) = 0;
    // The chosen full path, or nothing when the user cancelled. A file whose folder does not
    // exist is not accepted. In Save mode a name typed without an extension gets the selected
    // pattern's one ("*.qvl"; none for "*.*"); in Open mode a name stays as typed.
    virtual std::optional<QString> ShowFileDialog(QWidget* owner,
                                                  const FileDialogRequest& request) = 0;
    // False when the user cancelled.
    virtual bool ShowPrinterDialog(QWidget* owner, QPrinter& printer) = 0;
    // The desktop's "open" action; its outcome is not examined.
    virtual void OpenWebPage(QWidget* owner, const QUrl& address) = 0;
};
