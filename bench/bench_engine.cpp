#include "BenchLists.h"

#include "engine/PuzzleEngine.h"

#include <benchmark/benchmark.h>

namespace {

// One creation as the main window makes it: the arrays emptied as on its activation, then the
// words loaded and the puzzle made, with the program's own random source.
void CreatePuzzle(benchmark::State& state, const std::vector<std::u16string>& list) {
    const VectorWordSource words(list);
    ClockRandomSource random(ClockRandomSource::SystemClock());
    PuzzleEngine engine(words, random);
    double complete = 0;
    for (auto _ : state) {
        engine.ClearWordsArray();
        engine.ClearPuzzleArray();
        engine.LoadWordsArray();
        const PuzzleResult result = engine.LoadPuzzleArray();
        benchmark::DoNotOptimize(engine.PuzzleArray);
        complete += result == PuzzleResult::Complete;
    }
    state.counters["complete"] = benchmark::Counter(complete, benchmark::Counter::kAvgIterations);
    state.counters["side"] = engine.PuzzleSize;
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

} // namespace

BENCHMARK(BM_CreatePuzzleA)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();
BENCHMARK(BM_CreatePuzzleB)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();
// Each run of C can take up to the search's budget: single runs, their median over many.
BENCHMARK(BM_CreatePuzzleC)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly();

BENCHMARK_MAIN();
