#pragma once

#include "platform/widgets/PlatformServices.h"

#include <QCoreApplication>

// The title of a command's file dialog: where the interface is translated, the command's name;
// in English, none, so that the dialog keeps the toolkit's title ("Open", "Save As") as the
// puzzle's Open and Save As dialogs do. `command` is marked with QT_TRANSLATE_NOOP in `context`.
inline QString FileDialogTitle(const char* context, const char* command) {
    const QString title = QCoreApplication::translate(context, command);
    return title == QLatin1String(command) ? QString() : title;
}

// The main window's file dialog: Open and Save over the platform's dialog, keeping its file
// name between uses.
class FileDialog {
public:
    FileDialog(PlatformServices& platform, QWidget* owner) : platform_(platform), owner_(owner) {}

    QString FileName;
    QString Filter;
    int FilterIndex = 1;

    // False on Cancel; otherwise FileName holds the chosen path.
    bool ShowOpen() { return Show(FileDialogMode::Open); }
    bool ShowSave() { return Show(FileDialogMode::Save); }

private:
    bool Show(FileDialogMode mode) {
        const auto chosen = platform_.ShowFileDialog(owner_, {mode, Filter, FilterIndex, FileName});
        if (!chosen)
            return false;
        FileName = *chosen;
        return true;
    }

    PlatformServices& platform_;
    QWidget* owner_;
};
