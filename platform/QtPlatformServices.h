#pragma once

#include "platform/PlatformServices.h"

// The real dialogs and desktop actions, over Qt.
class QtPlatformServices final : public PlatformServices {
public:
    MsgBoxResult MsgBox(QWidget* owner, const QString& prompt, MsgBoxButtons buttons,
                        MsgBoxResult defaultButton, const QString& title) override;
    std::optional<QString> ShowFileDialog(QWidget* owner,
                                          const FileDialogRequest& request) override;
    bool ShowPrinterDialog(QWidget* owner, QPrinter& printer) override;
    void OpenWebPage(QWidget* owner, const QUrl& address) override;

    // "Description|pattern|..." as Qt's name filters, "Description (pattern)".
    static QStringList NameFilters(const QString& filter);
};
