#include "documents/FileRead.h"

#include <QFile>
#include <QFileInfo>

#include <string_view>
#include <utility>

FileRead ReadFile(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.exists())
        return {ReadPuzzleFile(std::string_view()), {}, true};
    // Only a regular file is read: a pipe or a device could keep the reading waiting forever.
    if (!info.isFile())
        return {{},
                info.isDir() ? QStringLiteral("It is a folder.")
                             : QStringLiteral("It is not a regular file.")};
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
