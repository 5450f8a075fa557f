#include "documents/FileRead.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <string_view>
#include <utility>

QString NotRegularFileReason(const QFileInfo& info) {
    if (info.isFile())
        return {};
    return info.isDir() ? QCoreApplication::translate("FileRead", "It is a folder.")
                        : QCoreApplication::translate("FileRead", "It is not a regular file.");
}

FileRead ReadFile(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.exists())
        return {ReadPuzzleFile(std::string_view()), {}, true};
    if (const QString reason = NotRegularFileReason(info); !reason.isEmpty())
        return {{}, reason};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    PuzzleFileContents contents = ReadPuzzleFile([&file](char* buffer, std::size_t count) {
        const qint64 read = file.read(buffer, static_cast<qint64>(count));
        return read > 0 ? static_cast<std::size_t>(read) : std::size_t{0};
    });
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    return {std::move(contents), {}};
}
