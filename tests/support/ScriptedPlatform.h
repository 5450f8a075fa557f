#pragma once

#include "platform/widgets/PlatformServices.h"

#include <QList>
#include <QPageSize>
#include <QPrinter>
#include <QQueue>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// Platform services for tests: answers from queues, and a record of what was asked.
// An unscripted message box answers with its default button; an unscripted file or printer
// dialog is cancelled.
class ScriptedPlatform final : public PlatformServices {
public:
    struct MessageAsked {
        QString Prompt;
        QString Title;
        MsgBoxButtons Buttons;
        MsgBoxResult DefaultButton;
    };

    QQueue<MsgBoxResult> MessageAnswers;
    QQueue<std::optional<QString>> FileAnswers;
    QQueue<bool> PrinterAnswers;
    // What the user picks in an accepted printer dialog, made on the printer in turn.
    QQueue<std::function<void(QPrinter&)>> PrinterChoices;

    QList<MessageAsked> Messages;
    QList<FileDialogRequest> FileDialogs;
    int PrinterDialogs = 0;
    // What each printer dialog offered when it opened.
    struct PrinterOffered {
        QString PrinterName;
        QString OutputFileName;
        QPageSize Paper;
    };
    QList<PrinterOffered> PrintersOffered;
    QList<QUrl> OpenedPages;

    MsgBoxResult MsgBox(QWidget*, const QString& prompt, MsgBoxButtons buttons,
                        MsgBoxResult defaultButton, const QString& title) override {
        Messages.append({prompt, title.isEmpty() ? ProgramTitle : title, buttons, defaultButton});
        return MessageAnswers.isEmpty() ? defaultButton : MessageAnswers.dequeue();
    }
    std::optional<QString> ShowFileDialog(QWidget*, const FileDialogRequest& request) override {
        FileDialogs.append(request);
        return FileAnswers.isEmpty() ? std::nullopt : FileAnswers.dequeue();
    }
    bool ShowPrinterDialog(QWidget*, QPrinter& printer) override {
        ++PrinterDialogs;
        PrintersOffered.append(
            {printer.printerName(), printer.outputFileName(), printer.pageLayout().pageSize()});
        const bool accepted = !PrinterAnswers.isEmpty() && PrinterAnswers.dequeue();
        if (accepted && !PrinterChoices.isEmpty())
            PrinterChoices.dequeue()(printer);
        return accepted;
    }
    void OpenWebPage(QWidget*, const QUrl& address) override { OpenedPages.append(address); }

    QStringList Prompts() const {
        QStringList prompts;
        for (const MessageAsked& message : Messages)
            prompts << message.Prompt;
        return prompts;
    }
};
