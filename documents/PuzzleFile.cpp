#include "documents/PuzzleFile.h"

#include "documents/PuzzleFileReader.h"
#include "platform/core/Cp1252.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr std::u16string_view PreviousVersionMarker = u"Quorvalith2.1";

PuzzleFileVersion VersionOf(std::u16string_view value) {
    if (value == PuzzleFileFormatVersion)
        return PuzzleFileVersion::Current;
    if (value == PreviousVersionMarker) {
        return PuzzleFileVersion::Previous;
    }
    return PuzzleFileVersion::Rejected;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A name, if any, then numbers parted by dots: "2.1", "Quorvalith2.1", "Quorvalith 3.0.1".
bool LooksLikeVersion(std::string_view value) {
    constexpr std::size_t Longest = 40;
    if (value.size() > Longest)
        return false;
    const auto letters = static_cast<std::size_t>(
        std::find_if_not(value.begin(), value.end(), IsLetter) - value.begin());
    value.remove_prefix(letters);
    if (letters > 0 && value.starts_with(' '))
        value.remove_prefix(1);
    int numbers = 0;
    for (;;) {
        const auto pastDigits = std::find_if_not(value.begin(), value.end(), IsDigit);
        if (pastDigits == value.begin())
            return false;
        ++numbers;
        value.remove_prefix(static_cast<std::size_t>(pastDigits - value.begin()));
        if (value.empty())
            return numbers > 1;
        if (value.front() != '.')
            return false;
        value.remove_prefix(1);
    }
}

bool HoldsQuote(std::u16string_view value) {
    return value.find(u'"') != std::u16string_view::npos;
}

// The reader takes a value that does not open with a double quote up to the next comma or line
// end, its leading spaces skipped; an empty one would end the words.
bool ReadsBackUnquoted(std::u16string_view value) {
    return !value.empty() && value.front() != u' ' && value.front() != u'"' &&
           value.find_first_of(u",\r\n") == std::u16string_view::npos;
}

PuzzleFileContents RejectedFile() {
    PuzzleFileContents contents;
    contents.Version = PuzzleFileVersion::Rejected;
    return contents;
}

} // namespace

PuzzleFileSource MemorySource(std::string_view bytes) {
    return [bytes](char* buffer, std::size_t count) mutable {
        const std::size_t taken = std::min(count, bytes.size());
        std::copy_n(bytes.data(), taken, buffer);
        bytes.remove_prefix(taken);
        return taken;
    };
}

std::u16string SavedValue(std::u16string_view value) {
    std::u16string saved(value);
    if (HoldsQuote(value) && !ReadsBackUnquoted(value))
        std::replace(saved.begin(), saved.end(), u'"', u'\'');
    return saved;
}

std::string WritePuzzleFile(std::u16string_view title, const std::vector<std::u16string>& words) {
    std::string bytes;
    const auto writeLine = [&bytes](std::u16string_view value) {
        // Between quotes a double quote would end the value, so a value holding one goes
        // without them where it reads back so.
        if (HoldsQuote(value) && ReadsBackUnquoted(value)) {
            bytes += EncodeCp1252(value);
        } else {
            bytes += '"';
            bytes += EncodeCp1252(SavedValue(value));
            bytes += '"';
        }
        bytes += "\r\n";
    };
    writeLine(PuzzleFileFormatVersion);
    writeLine(title);
    for (const auto& word : words)
        writeLine(word);
    return bytes;
}

bool OpensAsPuzzleFile(std::string_view head) {
    head.remove_prefix(std::min(head.find_first_not_of(' '), head.size()));
    const bool quoted = head.starts_with('"');
    if (quoted)
        head.remove_prefix(1);
    // The first value's end, as the reader finds it.
    const std::string_view value =
        head.substr(0, head.find_first_of(quoted ? std::string_view("\"\r\n") : ",\r\n"));
    return quoted ? LooksLikeVersion(value)
                  : VersionOf(DecodeCp1252(value)) != PuzzleFileVersion::Rejected;
}

PuzzleFileContents ReadPuzzleFile(std::string_view bytes) {
    return ReadPuzzleFile(MemorySource(bytes));
}

PuzzleFileContents ReadPuzzleFile(PuzzleFileSource source, std::size_t chunkBytes,
                                  std::size_t countBytes) {
    PuzzleFileContents contents;
    PuzzleFileReader reader(std::move(source), chunkBytes);
    const auto nextValue = [&]() {
        std::optional<std::u16string> value = reader.NextValue();
        contents.EndOfFile = !value && !reader.TooLong();
        return value;
    };

    const auto version = nextValue();
    if (!version)
        return reader.TooLong() ? RejectedFile() : contents;
    contents.Version = VersionOf(*version);
    if (contents.Version == PuzzleFileVersion::Rejected)
        return contents;
    auto title = nextValue();
    if (!title)
        return reader.TooLong() ? RejectedFile() : contents;
    contents.HasTitle = true;
    contents.Title = std::move(*title);
    for (int k = 0; k < MaxLoadedWords; ++k) {
        auto word = nextValue();
        if (reader.TooLong())
            return RejectedFile();
        if (!word || word->empty()) {
            break;
        }
        contents.Words.push_back(std::move(*word));
    }
    contents.EntryCount = contents.Words.size();
    if (contents.Words.size() == MaxLoadedWords) {
        const PuzzleFileReader::Count further = reader.CountValues(countBytes);
        contents.EntryCount += further.Values;
        contents.EntryCountStopped = further.Stopped;
    }
    return contents;
}
