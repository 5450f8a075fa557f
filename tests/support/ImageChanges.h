#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>

// How many pixels each of two drawings over the same plain picture changed, and how many both
// changed: marks that keep apart share none. A pixel counts as changed when one of its channels
// moved by more than `atLeast`, so that the faint edges a smooth line leaves do not count.
struct ImageChanges {
    int First = 0;
    int Second = 0;
    int Both = 0;
};

inline ImageChanges ChangesOver(const QImage& plain, const QImage& first, const QImage& second,
                                int atLeast) {
    const auto changed = [&](const QImage& image, int x, int y) {
        const QColor a = plain.pixelColor(x, y);
        const QColor b = image.pixelColor(x, y);
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                         std::abs(a.blue() - b.blue())}) > atLeast;
    };
    ImageChanges changes;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const bool inFirst = changed(first, x, y);
            const bool inSecond = changed(second, x, y);
            changes.First += inFirst;
            changes.Second += inSecond;
            changes.Both += inFirst && inSecond;
        }
    }
    return changes;
}
