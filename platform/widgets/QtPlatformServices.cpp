#include "platform/widgets/QtPlatformServices.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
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

// The extension a name filter such as "Files (*.qvl)" gives a name typed without one; none
// for "*.*" or for more than one pattern.
QString DefaultSuffix(const QString& nameFilter) {
    const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
    if (open < 0 || !nameFilter.endsWith(QLatin1Char(')')))
        return {};
    const QString pattern = nameFilter.mid(open + 1, nameFilter.size() - open - 2);
    if (!pattern.startsWith(QLatin1String("*.")))
        return {};
    const QString suffix = pattern.mid(2);
    for (const QChar c : suffix)
        if (!c.isLetterOrNumber())
            return {};
    return suffix;
}

// Qt's own file dialog, which refuses a file whose folder does not exist and stays open.
// A native dialog has already closed when it reports its choice, so it could not stay.
class FileDialogWindow final : public QFileDialog {
public:
    FileDialogWindow(PlatformServices& platform, QWidget* owner)
        : QFileDialog(owner), platform_(platform) {
        setOption(QFileDialog::DontUseNativeDialog);
    }

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo chosen(files.constFirst());
            if (!chosen.isDir() && !chosen.absoluteDir().exists()) {
                platform_.MsgBox(this,
                                 QtPlatformServices::MissingFolderPrompt(chosen.absolutePath()),
                                 MsgBoxButtons::OK, MsgBoxResult::OK, QString());
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    PlatformServices& platform_;
};

// A saved name follows the selected filter, so that the Open dialog lists it again: a name
// typed without an extension gets the filter's one. Qt's dialog also gives a typed extension
// the newly picked filter's one, and for "All File (*.*)" that is "*"; under a filter without
// an extension of its own the name stays as it was typed.
void FollowSelectedFilter(QFileDialog& dialog) {
    dialog.setDefaultSuffix(DefaultSuffix(dialog.selectedNameFilter()));
    auto* filters = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto typed = std::make_shared<QString>();
    // The combo box reports the new index before the dialog changes the name.
    if (filters && nameBox)
        QObject::connect(filters, &QComboBox::currentIndexChanged, nameBox,
                         [typed, nameBox] { *typed = nameBox->text(); });
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, typed, nameBox](const QString& nameFilter) {
                         const QString suffix = DefaultSuffix(nameFilter);
                         dialog.setDefaultSuffix(suffix);
                         if (suffix.isEmpty() && nameBox)
                             nameBox->setText(*typed);
                     });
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
        const QString shown = QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
        const QString description =
            parts[i].endsWith(shown) ? parts[i].chopped(shown.size()) : parts[i];
        // Qt reads the patterns from parentheses at the end of the description, apart by
        // spaces where the filter parts them by semicolons.
        filters << description + QStringLiteral(" (") +
                       QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

QString QtPlatformServices::MissingFolderPrompt(const QString& folder) {
    //: %1 is the folder's name, on a line of its own.
    return QCoreApplication::translate("QtPlatformServices",
                                       "This folder does not exist:\n\n%1\n\nChoose a folder "
                                       "that exists.")
        .arg(QDir::toNativeSeparators(folder));
}

std::optional<QString> QtPlatformServices::ShowFileDialog(QWidget* owner,
                                                          const FileDialogRequest& request) {
    FileDialogWindow dialog(*this, owner);
    const bool save = request.Mode == FileDialogMode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!request.Title.isEmpty())
        dialog.setWindowTitle(request.Title);
    // The file itself need not exist when opening; its folder must.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !save);
    dialog.setOption(QFileDialog::ReadOnly, false);
    const QStringList filters = NameFilters(request.Filter);
    dialog.setNameFilters(filters);
    if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.FilterIndex - 1]);
    // An opened name stays as typed: a file saved without an extension still opens.
    if (save)
        FollowSelectedFilter(dialog);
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
