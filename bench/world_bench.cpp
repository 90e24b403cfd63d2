// Game seconds per wall second of the real battle world, headless: the world scene of a fresh slot with the
// field held full (25 enemies), three companions beside the hero and its skills cast whenever they are ready,
// so arrows, enemy and companion projectiles and skill effects are in flight. One iteration is one game second.
#include <benchmark/benchmark.h>

#include "full_field.h"

namespace {

constexpr int STEPS_PER_SECOND = 60;

// One game second; the hero casts every skill that is ready.
void play_one_second(bench_support::FullField& field) {
    field.cast_ready_skills();
    field.tree->step_physics(STEPS_PER_SECOND);
}

}  // namespace

static void BM_WorldFullField(benchmark::State& state) {
    bench_support::FullField field("ascend-world-bench");
    if (!field.ok) {
        state.SkipWithError(field.error.c_str());
        return;
    }
    // Let the field fill up before measuring.
    for (int s = 0; s < 20; ++s) play_one_second(field);
    for (auto _ : state) play_one_second(field);
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["enemies"] = field.enemies();
    state.counters["companions"] = field.companions();
}
BENCHMARK(BM_WorldFullField)->Unit(benchmark::kMillisecond)->MinTime(5.0);
