#include "display/PrintFileName.h"
#include "platform/TitleFileName.h"

#include <QDir>
#include <QStandardPaths>

QString PrintFileName(const QString& title, const QString& extension) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString name = TitleFileName(title, extension);
    if (name.isEmpty())
        name = QStringLiteral("Puzzle") + extension;
    return QDir(folder).filePath(name);
}

QString PrintFailurePrompt(const QString& fileName, const QString& reason) {
    if (fileName.isEmpty())
        return QStringLiteral("The puzzle could not be printed.");
    return QStringLiteral("The puzzle could not be printed to %1: %2.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

QString ImageFailurePrompt(const QString& fileName, const QString& reason) {
    return QStringLiteral("The puzzle could not be saved as a picture to %1: %2.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}
