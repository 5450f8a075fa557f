#pragma once

#include "platform/widgets/PlatformServices.h"

#include <memory>

class QMessageBox;

// The real dialogs and desktop actions, over Qt.
class QtPlatformServices final : public PlatformServices {
public:
    MsgBoxResult MsgBox(QWidget* owner, const QString& prompt, MsgBoxButtons buttons,
                        MsgBoxResult defaultButton, const QString& title) override;
    std::optional<QString> ShowFileDialog(QWidget* owner,
                                          const FileDialogRequest& request) override;
    bool ShowPrinterDialog(QWidget* owner, QPrinter& printer) override;
    void OpenWebPage(QWidget* owner, const QUrl& address) override;

    // The box that MsgBox shows, made ready but not yet shown.
    static std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const QString& prompt,
                                                        MsgBoxButtons buttons,
                                                        MsgBoxResult defaultButton,
                                                        const QString& title);
    // "Description|pattern;pattern|..." as Qt's name filters, "Description (pattern pattern)".
    static QStringList NameFilters(const QString& filter);
    // What the file dialog says when the chosen file's folder does not exist.
    static QString MissingFolderPrompt(const QString& folder);
};
