#pragma once

#include <cstdint>
#include <functional>

// The random-number service: a reseed from the clock and a uniform draw in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mixes a clock reading into the running state; it never starts the sequence over.
    virtual void Reseed() = 0;
    // A number uniform in [0, 1), never 1.
    virtual double Draw() = 0;
};

// The program's generator. The clock is handed in so tests can fix its readings.
class ClockRandomSource final : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;
    explicit ClockRandomSource(Clock clock);
    // Reads the system's steady clock in nanoseconds.
    static Clock SystemClock();

    void Reseed() override;
    double Draw() override;

private:
    std::uint64_t Next();

    Clock clock_;
    std::uint64_t state_;
};
