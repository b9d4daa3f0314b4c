// One full update of every gauge of the table through the host, beside a host loop calling the
// same number of empty callbacks: the difference is what the gauges themselves cost.
#include <benchmark/benchmark.h>

#include "cockpit.h"

namespace {
using namespace cvt;

int placed_callbacks(host::Cockpit& c) {
    int n = 0;
    for (GaugeHeader** g = c.module().linkage().gauges; *g; ++g) {
        if (std::string((*g)->name) == "Msnd") continue;   // sound device set-up is not an update
        c.place((*g)->name);
        n += c.chain_length((*g)->name);
    }
    return n;
}

void FullUpdateOfEveryGauge(benchmark::State& state) {
    host::Cockpit c;
    c.set(TOKEN_PANEL_LIGHTS, 1);
    c.set(TOKEN_BATTERY_MASTER, 1);
    int elements = placed_callbacks(c);
    for (auto _ : state) c.update();
    state.counters["elements"] = elements;
    state.counters["ns_per_element"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * elements, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FullUpdateOfEveryGauge);

f64 GAUGE_CALL empty_callback(ElementBase*) { return 0; }

void HostLoopOverEmptyCallbacks(benchmark::State& state) {
    host::Cockpit c;
    int elements = placed_callbacks(c);
    volatile ElementCallback cb = empty_callback;
    ElementBase dummy{};
    for (auto _ : state) {
        f64 sum = 0;
        for (int i = 0; i < elements; ++i) sum += cb(&dummy);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["elements"] = elements;
    state.counters["ns_per_element"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * elements, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(HostLoopOverEmptyCallbacks);

}  // namespace

BENCHMARK_MAIN();
