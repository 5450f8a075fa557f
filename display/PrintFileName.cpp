#include "display/PrintFileName.h"

#include <QDir>
#include <QStandardPaths>

QString PrintFileName(const QString& title) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // A slash would name a folder that is not there; an empty title would hide the file.
    QString name = title.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty())
        name = QStringLiteral("Puzzle");
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}
