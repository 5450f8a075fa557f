#pragma once

#include "engine/WordSource.h"
#include "platform/widgets/WordListBox.h"

// The engine reads the word list box through this: each item's text whole, the empty string at
// or beyond the count, as the list box gives it.
class ListWordSource final : public WordSource {
public:
    explicit ListWordSource(const WordListBox& list) : list_(list) {}

    std::u16string Entry(int position) const override {
        return list_.List(position).toStdU16String();
    }

private:
    const WordListBox& list_;
};
