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

// The program's generator: splitmix64, a Weyl sequence through a strong output mix. The state
// is one word, so a draw costs little, and any change of the state changes every later draw.
// The clock is handed in so tests can fix its readings. Its calls are defined here, so that a
// caller that knows it has this generator draws without a call.
class ClockRandomSource final : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;
    explicit ClockRandomSource(Clock clock);
    // Reads the system's steady clock in nanoseconds.
    static Clock SystemClock();

    void Reseed() override {
        // The reading is added to the running state, never put in its place: reseeds within one
        // clock tick still lead to different draws. The odd factor spreads the reading's bits.
        state_ += ReadClock() * Golden;
    }
    double Draw() override {
        // The top 53 bits, scaled by 2^-53: uniform in [0, 1) and never 1.
        return static_cast<double>(Next() >> 11) * 0x1.0p-53;
    }

private:
    static constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15u;

    // A plain function is called as one; the wrapper is only for clocks with a state.
    std::uint64_t ReadClock() { return plainClock_ ? plainClock_() : clock_(); }
    std::uint64_t Next() {
        state_ += Golden;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    Clock clock_;
    std::uint64_t (*plainClock_)() = nullptr;
    std::uint64_t state_;
};
