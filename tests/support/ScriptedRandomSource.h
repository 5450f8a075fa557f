#pragma once

#include "platform/core/RandomSource.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// A random source that gives a scripted list of draws, starting over at its end, and records
// every call in order: 'R' for a reseed, 'D' for a draw.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<double> draws = {})
        : draws_(draws.empty() ? std::vector<double>{0.0} : std::move(draws)) {}

    // The draw r for which floor(count * r) + 1 is value: the middle of value's share of [0, 1).
    static double For(int value, int count) { return (value - 0.5) / count; }

    void Reseed() override { Log += 'R'; }
    double Draw() override {
        Log += 'D';
        const double draw = draws_[next_];
        next_ = (next_ + 1) % draws_.size();
        return draw;
    }

    std::string Log;

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};
