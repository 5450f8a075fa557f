#include "platform/RandomSource.h"

#include <ctime>
#include <utility>

// splitmix64: a Weyl sequence through a strong output mix. The state is one word, so a draw
// costs little, and any change of the state changes every later draw.

namespace {

constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15u;

} // namespace

ClockRandomSource::ClockRandomSource(Clock clock) : clock_(std::move(clock)), state_(clock_()) {}

ClockRandomSource::Clock ClockRandomSource::SystemClock() {
    // The coarse clock is read many times per puzzle and costs a fraction of the fine one;
    // its resolution does not matter, since a reseed never repeats a sequence.
    return [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
        return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
               static_cast<std::uint64_t>(now.tv_nsec);
    };
}

void ClockRandomSource::Reseed() {
    // The reading is added to the running state, never put in its place: reseeds within one
    // clock tick still lead to different draws. The odd factor spreads the reading's bits.
    state_ += clock_() * Golden;
}

double ClockRandomSource::Draw() {
    // The top 53 bits, scaled by 2^-53: uniform in [0, 1) and never 1.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

std::uint64_t ClockRandomSource::Next() {
    state_ += Golden;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}
