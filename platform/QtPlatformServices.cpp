#include "platform/QtPlatformServices.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPrintDialog>
#include <QSpacerItem>
#include <QUrl>

#include <memory>

namespace {
QMessageBox::StandardButton ToStandard(MsgBoxResult result) {
    switch (result) {
    case MsgBoxResult::OK:
        return QMessageBox::Ok;
    case MsgBoxResult::Yes:
        return QMessageBox::Yes;
    case MsgBoxResult::No:
        return QMessageBox::No;
    case MsgBoxResult::Cancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButtons ButtonsOf(MsgBoxButtons buttons) {
    switch (buttons) {
    case MsgBoxButtons::OK:
        return QMessageBox::Ok;
    case MsgBoxButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgBoxButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}
} // namespace

std::unique_ptr<QMessageBox>
QtPlatformServices::BuildMessageBox(QWidget* owner, const QString& prompt, MsgBoxButtons buttons,
                                    MsgBoxResult defaultButton, const QString& title) {
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::NoIcon, title.isEmpty() ? ProgramTitle : title,
                                      prompt, ButtonsOf(buttons), owner);
    // Plain buttons: the box shows no picture of any kind.
    for (QAbstractButton* button : box->buttons())
        button->setIcon(QIcon());
    box->setDefaultButton(ToStandard(defaultButton));
    if (buttons == MsgBoxButtons::YesNoCancel)
        box->setEscapeButton(QMessageBox::Cancel);
    // A short prompt would make the box too narrow for its own title, which the window
    // manager then cuts. A spacer across the layout widens the box and leaves the prompt's
    // label free to wrap as the box sees fit.
    const int titleRoom = box->fontMetrics().horizontalAdvance(box->windowTitle()) * 3 / 2 + 80;
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

MsgBoxResult QtPlatformServices::MsgBox(QWidget* owner, const QString& prompt,
                                        MsgBoxButtons buttons, MsgBoxResult defaultButton,
                                        const QString& title) {
    const std::unique_ptr<QMessageBox> box =
        BuildMessageBox(owner, prompt, buttons, defaultButton, title);
    switch (box->exec()) {
    case QMessageBox::Yes:
        return MsgBoxResult::Yes;
    case QMessageBox::No:
        return MsgBoxResult::No;
    case QMessageBox::Ok:
        return MsgBoxResult::OK;
    default:
        // Closing the box without an answer.
        return buttons == MsgBoxButtons::OK ? MsgBoxResult::OK : MsgBoxResult::Cancel;
    }
}

QStringList QtPlatformServices::NameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads the patterns from parentheses at the end of the description.
        const QString patterns = QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
        filters << (parts[i].endsWith(patterns) ? parts[i] : parts[i] + patterns);
    }
    return filters;
}

std::optional<QString> QtPlatformServices::ShowFileDialog(QWidget* owner,
                                                          const FileDialogRequest& request) {
    QFileDialog dialog(owner);
    const bool save = request.Mode == FileDialogMode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The file itself need not exist when opening; its folder must.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !save);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setDefaultSuffix(QString());
    const QStringList filters = NameFilters(request.Filter);
    dialog.setNameFilters(filters);
    if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.FilterIndex - 1]);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool QtPlatformServices::ShowPrinterDialog(QWidget* owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

void QtPlatformServices::OpenWebPage(QWidget*, const QUrl& address) {
    QDesktopServices::openUrl(address);
}
