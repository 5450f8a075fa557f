#include "BenchLists.h"

#include "engine/PuzzleEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <vector>

namespace {

// One creation as the main window makes it: the working state reset as on its activation, then the
// words loaded and the puzzle made, with the program's own random source.
void CreatePuzzle(benchmark::State& state, const std::vector<std::u16string>& list) {
    const VectorWordSource words(list);
    ClockRandomSource random(ClockRandomSource::SystemClock());
    PuzzleEngine engine(words, random);
    double complete = 0;
    for (auto _ : state) {
        engine.ResetWorkingState();
        engine.LoadWordsArray();
        const PuzzleResult result = engine.LoadPuzzleArray();
        benchmark::DoNotOptimize(engine.PuzzleArray);
        complete += result == PuzzleResult::Complete;
    }
    state.counters["complete"] = benchmark::Counter(complete, benchmark::Counter::kAvgIterations);
    state.counters["side"] = engine.PuzzleSize;
}

// The generator's calls in one creation, in order: the draws before the first reseed, then for
// each reseed the draws that follow it.
struct Calls {
    std::uint32_t LeadingDraws = 0;
    std::vector<std::uint32_t> DrawsAfterReseed;
};

// Hands the program's generator on to the engine and writes down its calls.
class RecordingRandomSource final : public RandomSource {
public:
    explicit RecordingRandomSource(RandomSource& source) : source_(source) {}
    void Reseed() override {
        source_.Reseed();
        Recorded.DrawsAfterReseed.push_back(0);
    }
    double Draw() override {
        ++(Recorded.DrawsAfterReseed.empty() ? Recorded.LeadingDraws
                                             : Recorded.DrawsAfterReseed.back());
        return source_.Draw();
    }
    Calls Recorded;

private:
    RandomSource& source_;
};

// The calls of many creations of a list, so that replaying them in turn draws as the creations
// do on average.
std::vector<Calls> RecordCreations(const std::vector<std::u16string>& list) {
    const VectorWordSource words(list);
    ClockRandomSource random(ClockRandomSource::SystemClock());
    std::vector<Calls> creations;
    for (int creation = 0; creation < 256; ++creation) {
        RecordingRandomSource recording(random);
        PuzzleEngine engine(words, recording);
        engine.ResetWorkingState();
        engine.LoadWordsArray();
        engine.LoadPuzzleArray();
        creations.push_back(std::move(recording.Recorded));
    }
    return creations;
}

// The floor of a creation: its clock reads and draws alone, in a loop as lean as they go: the
// coarse clock read straight, the generator's state in a local, each draw used.
double ReplayCalls(const Calls& calls, std::uint64_t& state) {
    constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15u;
    double sum = 0;
    auto draw = [&state, &sum] {
        state += Golden;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        sum += static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    };
    for (std::uint32_t i = 0; i < calls.LeadingDraws; ++i)
        draw();
    for (const std::uint32_t draws : calls.DrawsAfterReseed) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
        state += (static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
                  static_cast<std::uint64_t>(now.tv_nsec)) *
                 Golden;
        for (std::uint32_t i = 0; i < draws; ++i)
            draw();
    }
    return sum;
}

// A creation beside the replay of a recorded creation's calls, turn about, so both see the
// machine alike: the time reported is the creation's, x_floor its multiple of the floor.
void CreationOverFloor(benchmark::State& state, const std::vector<std::u16string>& list) {
    const std::vector<Calls> recorded = RecordCreations(list);
    const VectorWordSource words(list);
    ClockRandomSource random(ClockRandomSource::SystemClock());
    PuzzleEngine engine(words, random);
    using Clock = std::chrono::steady_clock;
    Clock::duration creating{}, flooring{};
    std::uint64_t generator = 1;
    std::size_t next = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        engine.ResetWorkingState();
        engine.LoadWordsArray();
        engine.LoadPuzzleArray();
        benchmark::DoNotOptimize(engine.PuzzleArray);
        const Clock::time_point created = Clock::now();
        benchmark::DoNotOptimize(ReplayCalls(recorded[next++ % recorded.size()], generator));
        const Clock::time_point replayed = Clock::now();
        creating += created - start;
        flooring += replayed - created;
        state.SetIterationTime(std::chrono::duration<double>(created - start).count());
    }
    double reseeds = 0, draws = 0;
    for (const Calls& calls : recorded) {
        reseeds += static_cast<double>(calls.DrawsAfterReseed.size());
        draws += calls.LeadingDraws;
        for (const std::uint32_t after : calls.DrawsAfterReseed)
            draws += after;
    }
    const auto perCreation = static_cast<double>(recorded.size());
    state.counters["reseeds"] = reseeds / perCreation;
    state.counters["draws"] = draws / perCreation;
    state.counters["floor_us"] = std::chrono::duration<double, std::micro>(flooring).count() /
                                 static_cast<double>(state.iterations());
    state.counters["x_floor"] = std::chrono::duration<double>(creating).count() /
                                std::chrono::duration<double>(flooring).count();
}

void BM_CreatePuzzleA(benchmark::State& state) {
    CreatePuzzle(state, BenchLists::A);
}
void BM_CreatePuzzleB(benchmark::State& state) {
    CreatePuzzle(state, BenchLists::B);
}
void BM_CreatePuzzleC(benchmark::State& state) {
    CreatePuzzle(state, BenchLists::C);
}
// The value that 99 of every 100 runs stay within.
double Percentile99(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[(sorted.size() - 1) * 99 / 100];
}

void BM_FloorA(benchmark::State& state) {
    CreationOverFloor(state, BenchLists::A);
}
void BM_FloorB(benchmark::State& state) {
    CreationOverFloor(state, BenchLists::B);
}

} // namespace

BENCHMARK(BM_CreatePuzzleA)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();
BENCHMARK(BM_CreatePuzzleB)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();
// C: single creations, for their median and their slowest hundredth.
BENCHMARK(BM_CreatePuzzleC)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(300)
    ->ComputeStatistics("p99", Percentile99)
    ->ReportAggregatesOnly();

// A and B beside their floors: the creation's time, the floor's, and their ratio.
BENCHMARK(BM_FloorA)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK(BM_FloorB)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

BENCHMARK_MAIN();
