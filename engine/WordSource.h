#pragma once

#include <string>
#include <utility>
#include <vector>

// Where the engine reads the word list: the entry at a position from 0, and the empty string at
// or beyond the end of the list.
class WordSource {
public:
    virtual ~WordSource() = default;
    virtual std::u16string Entry(int position) const = 0;
};

// A word list held in memory.
class VectorWordSource final : public WordSource {
public:
    VectorWordSource() = default;
    explicit VectorWordSource(std::vector<std::u16string> entries) : entries_(std::move(entries)) {}

    std::u16string Entry(int position) const override {
        if (position < 0 || position >= static_cast<int>(entries_.size()))
            return {};
        return entries_[static_cast<std::size_t>(position)];
    }

private:
    std::vector<std::u16string> entries_;
};
