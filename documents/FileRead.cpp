#include "documents/FileRead.h"

#include "documents/ReadableFile.h"

#include <utility>

namespace {
FileRead ReadOpened(ReadableFile& file, const QString& fileName) {
    if (!file.Failure().isEmpty())
        return {{}, {}, file.Failure()};
    if (!IsPuzzleFile(fileName, file.Peek(PuzzleFileHeadBytes)))
        return {{}, ReadWordList(file), {}};
    PuzzleFileContents contents = ReadPuzzleFile(
        [&file](char* buffer, std::size_t count) { return file.Read(buffer, count); });
    if (!file.Failure().isEmpty())
        return {{}, {}, file.Failure()};
    return {std::move(contents), {}, {}};
}
} // namespace

bool IsPuzzleFile(const QString& fileName, std::string_view head) {
    return fileName.endsWith(QLatin1String(".qvl"), Qt::CaseInsensitive) || OpensAsPuzzleFile(head);
}

FileRead ReadFile(const QString& fileName) {
    ReadableFile file(fileName);
    if (file.Missing())
        return {ReadPuzzleFile(std::string_view()), {}, {}, true};
    return ReadOpened(file, fileName);
}

FileRead ReadStandardInput() {
    ReadableFile input = ReadableFile::StandardInput();
    return ReadOpened(input, QString());
}
