#include "platform/core/RandomSource.h"

#include <ctime>
#include <utility>

namespace {

// The coarse clock is read many times per puzzle and costs a fraction of the fine one; its
// resolution does not matter, since a reseed never repeats a sequence.
std::uint64_t CoarseClock() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
           static_cast<std::uint64_t>(now.tv_nsec);
}

} // namespace

ClockRandomSource::ClockRandomSource(Clock clock) : clock_(std::move(clock)) {
    using Plain = std::uint64_t (*)();
    if (const Plain* plain = clock_.target<Plain>())
        plainClock_ = *plain;
    state_ = ReadClock();
}

ClockRandomSource::Clock ClockRandomSource::SystemClock() {
    return CoarseClock;
}
