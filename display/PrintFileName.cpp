#include "display/PrintFileName.h"
#include "platform/files/TitleFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString PrintFileName(const QString& title, const QString& extension) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString name = TitleFileName(title, extension);
    if (name.isEmpty())
        //: The name of a printed or pictured puzzle's file when its title makes none.
        name = QCoreApplication::translate("PrintFileName", "Puzzle") + extension;
    return QDir(folder).filePath(name);
}

QString PrintFailurePrompt(const QString& fileName, const QString& reason) {
    if (fileName.isEmpty())
        return QCoreApplication::translate("PrintFileName", "The puzzle could not be printed.");
    //: %1 is the file's name, %2 why, without a full stop ("No space left on device").
    return QCoreApplication::translate("PrintFileName",
                                       "The puzzle could not be printed to %1: %2.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

QString ImageFailurePrompt(const QString& fileName, const QString& reason) {
    //: %1 is the file's name, %2 why, without a full stop ("No space left on device").
    return QCoreApplication::translate("PrintFileName",
                                       "The puzzle could not be saved as a picture to %1: %2.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}
