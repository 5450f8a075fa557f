#include "documents/PuzzleFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool holds) {
    if (!holds)
        std::abort();
}

bool SameContents(const PuzzleFileContents& a, const PuzzleFileContents& b) {
    return a.Version == b.Version && a.HasTitle == b.HasTitle && a.Title == b.Title &&
           a.Words == b.Words && a.EndOfFile == b.EndOfFile && a.EntryCount == b.EntryCount &&
           a.EntryCountStopped == b.EntryCountStopped;
}

bool Fits(std::u16string_view value) {
    return value.size() <= static_cast<std::size_t>(MaxValueLength);
}

// The bytes over and over, without end; `given` counts what the reader took.
PuzzleFileSource Repeated(std::string_view bytes, std::size_t& given) {
    return [bytes, &given](char* buffer, std::size_t count) {
        for (std::size_t filled = 0; filled < count;) {
            const std::size_t at = given % bytes.size();
            const std::size_t taken = std::min(count - filled, bytes.size() - at);
            std::copy_n(bytes.data() + at, taken, buffer + filled);
            filled += taken;
            given += taken;
        }
        return count;
    };
}

} // namespace

// Any bytes read without fault, and read the same in chunks of any size. Repeated without end,
// they are read no further than the reader's bound. What was read, written out again, reads
// back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PuzzleFileContents contents = ReadPuzzleFile(bytes);
    Require(contents.Words.size() <= MaxLoadedWords);
    Require(contents.EntryCount >= contents.Words.size());
    Require(contents.EntryCount == contents.Words.size() ||
            contents.Words.size() == MaxLoadedWords);
    Require(Fits(contents.Title) &&
            std::all_of(contents.Words.begin(), contents.Words.end(), Fits));

    const std::size_t chunk = size == 0 ? 1 : 1 + data[0] % 8;
    Require(SameContents(ReadPuzzleFile(MemorySource(bytes), chunk), contents));

    // The program's own chunks and count for some inputs; for the rest, a smaller count keeps
    // the fuzzer fast.
    if (size > 0) {
        const bool asTheProgram = size % 512 == 0;
        const std::size_t readChunk = asTheProgram ? ReadChunkBytes : 256 * chunk;
        const std::size_t countBytes = asTheProgram ? EntryCountBytes : size;
        std::size_t given = 0;
        ReadPuzzleFile(Repeated(bytes, given), readChunk, countBytes);
        Require(given <= MaxBytesRead(readChunk, countBytes));
    }

    if (contents.Version == PuzzleFileVersion::Rejected)
        return 0;
    const PuzzleFileContents reread =
        ReadPuzzleFile(WritePuzzleFile(contents.Title, contents.Words));
    Require(reread.Version == PuzzleFileVersion::Current);
    Require(reread.Title == contents.Title);
    Require(reread.Words == contents.Words);
    return 0;
}
