#include "documents/PuzzleFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool HoldsQuote(std::u16string_view value) {
    return value.find(u'"') != value.npos;
}

} // namespace

// Any bytes must read without fault. What was read, written out again, must read back the same,
// unless it holds a double quote, which the format cannot carry inside a value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PuzzleFileContents contents = ReadPuzzleFile(bytes);
    if (contents.Words.size() > 101) {
        std::abort();
    }
    if (!contents.HasTitle || HoldsQuote(contents.Title) ||
        std::any_of(contents.Words.begin(), contents.Words.end(), HoldsQuote)) {
        return 0;
    }
    const PuzzleFileContents reread =
        ReadPuzzleFile(WritePuzzleFile(contents.Title, contents.Words));
    if (reread.Version != PuzzleFileVersion::Current || reread.Title != contents.Title ||
        reread.Words != contents.Words) {
        std::abort();
    }
    return 0;
}
