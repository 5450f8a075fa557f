#include "documents/PuzzleFile.h"

#include "documents/PuzzleFileReader.h"
#include "platform/Cp1252.h"
#include "platform/Version.h"

#include <optional>

namespace {

constexpr std::u16string_view PreviousVersionMarker = u"Quorvalith2.1";
// The reader takes no more entries than this, whatever the file holds.
constexpr int MaxLoadedWords = 101;

PuzzleFileVersion VersionOf(std::u16string_view value) {
    if (value == ProgramVersion) {
        return PuzzleFileVersion::Current;
    }
    if (value == PreviousVersionMarker) {
        return PuzzleFileVersion::Previous;
    }
    return PuzzleFileVersion::Rejected;
}

} // namespace

std::string WritePuzzleFile(std::u16string_view title, const std::vector<std::u16string>& words) {
    std::string bytes;
    const auto writeLine = [&bytes](std::u16string_view value) {
        bytes += '"';
        bytes += EncodeCp1252(value);
        bytes += "\"\r\n";
    };
    writeLine(ProgramVersion);
    writeLine(title);
    for (const auto& word : words) {
        writeLine(word);
    }
    return bytes;
}

PuzzleFileContents ReadPuzzleFile(std::string_view bytes) {
    PuzzleFileContents contents;
    PuzzleFileReader reader(bytes);
    const auto nextValue = [&]() {
        std::optional<std::u16string> value = reader.NextValue();
        contents.EndOfFile = !value;
        return value;
    };

    const auto version = nextValue();
    if (!version) {
        return contents;
    }
    contents.Version = VersionOf(*version);
    if (contents.Version == PuzzleFileVersion::Rejected) {
        return contents;
    }
    auto title = nextValue();
    if (!title) {
        return contents;
    }
    contents.HasTitle = true;
    contents.Title = std::move(*title);
    for (int k = 0; k < MaxLoadedWords; ++k) {
        auto word = nextValue();
        if (!word || word->empty()) {
            break;
        }
        contents.Words.push_back(std::move(*word));
    }
    return contents;
}
