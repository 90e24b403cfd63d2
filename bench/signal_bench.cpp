// Cost of one emission that reaches ten handlers, the common shape of the game's bus signals.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/core/signal.h"

static void BM_SignalEmitTenHandlers(benchmark::State& state) {
    engine::OpenSignal<int> signal;
    std::array<engine::Object, 10> owners;
    long long sum = 0;
    for (auto& owner : owners) signal.connect(owner, [&sum](int v) { sum += v; });
    for (auto _ : state) {
        signal.emit(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SignalEmitTenHandlers);
