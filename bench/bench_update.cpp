// The library's own cost, through a host that does only what the simulator does (lean_host.h):
// a full update of all 120 gauges cold and dark and after each start preset, beside the same
// host path over as many empty callbacks; the costliest gauges; the sound manager's install of
// the whole pack and its kill; and the heap allocations the library makes once installed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "lean_host.h"
#include "platform.h"

// Every allocation in the process is counted while `counting` is on.
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace
extern "C" void* malloc(std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
extern "C" void* calloc(std::size_t n, std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}

namespace {
using namespace cvt;
using bench::LeanHost;

enum Preset { COLD_AND_DARK = 0, PRESET_1 = 1, PRESET_2 = 2, PRESET_3 = 3 };

// All 120 gauges placed with the sound pack in reach, in the state a preset leaves.
void cockpit(LeanHost& h, Preset preset) {
    host::platform::reset();
    host::platform::set_working_folder(CVT_DIST_DIR);
    GaugeHeader* intro = nullptr;
    for (GaugeHeader** g = h.module().linkage().gauges; *g; ++g) {
        h.place(*g);
        if (std::string((*g)->name) == "Intro") intro = *g;
    }
    LeanHost::set(TOKEN_PANEL_LIGHTS, 1);
    h.update();
    if (preset != COLD_AND_DARK) h.click(intro, 2 * (int(preset) - 1));   // the left button of the row
    for (int i = 0; i < 50; ++i) h.update();   // the models move off their rests
}

// Processor time of this thread, so that a busy machine does not count.
double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The best of a few rounds.
template <typename Work>
double seconds_per_call(Work work, int n) {
    double best = 1e30;
    for (int round = 0; round < 5; ++round) {
        const double start = cpu_seconds();
        for (int i = 0; i < n; ++i) work();
        best = std::min(best, (cpu_seconds() - start) / n);
    }
    return best;
}

void FullUpdate(benchmark::State& state) {
    LeanHost h(host::module_path());
    cockpit(h, Preset(state.range(0)));
    const int elements = h.elements();
    for (auto _ : state) h.update();
    const double empty = seconds_per_call([&] { h.update_empty(); }, 1000);
    const double full = seconds_per_call([&] { h.update(); }, 1000);
    state.counters["elements"] = elements;
    state.counters["ns_per_element"] = benchmark::Counter(
        double(state.iterations()) * elements, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["empty_ns"] = empty * 1e9;
    state.counters["ratio_to_empty"] = full / empty;
}
BENCHMARK(FullUpdate)->Arg(COLD_AND_DARK)->Arg(PRESET_1)->Arg(PRESET_2)->Arg(PRESET_3)->ArgName("preset");

void HostPathOverEmptyCallbacks(benchmark::State& state) {
    LeanHost h(host::module_path());
    cockpit(h, COLD_AND_DARK);
    const int elements = h.elements();
    for (auto _ : state) h.update_empty();
    state.counters["elements"] = elements;
    state.counters["ns_per_element"] = benchmark::Counter(
        double(state.iterations()) * elements, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(HostPathOverEmptyCallbacks);

// Each gauge's own update, timed alone after preset 3; the five costliest as counters.
void CostliestGauges(benchmark::State& state) {
    LeanHost h(host::module_path());
    cockpit(h, PRESET_3);
    std::vector<std::pair<double, std::string>> cost;
    for (auto _ : state) {
        cost.clear();
        for (GaugeHeader* g : h.placed())
            cost.emplace_back(seconds_per_call([&] { h.update_gauge(g); }, 200) * 1e9, g->name);
    }
    std::sort(cost.rbegin(), cost.rend());
    for (int i = 0; i < 5 && i < int(cost.size()); ++i)
        state.counters[std::to_string(i + 1) + "_" + cost[i].second + "_ns"] = cost[i].first;
}
BENCHMARK(CostliestGauges)->Iterations(1)->Unit(benchmark::kMillisecond);

// Msnd's install loads the 46 sounds from the pack; its kill frees them.
void SoundManagerInstallAndKill(benchmark::State& state) {
    host::platform::reset();
    host::platform::set_working_folder(CVT_DIST_DIR);
    LeanHost h(host::module_path());
    GaugeHeader* msnd = h.module().gauge("Msnd");
    for (auto _ : state) {
        h.place(msnd);
        h.kill_all();
        host::platform::reset();   // the platform's own records of the buffers made
        host::platform::set_working_folder(CVT_DIST_DIR);
    }
}
BENCHMARK(SoundManagerInstallAndKill)->Unit(benchmark::kMicrosecond);

// Once installed, an update allocates nothing, in any prepared state.
void AllocationsAfterInstall(benchmark::State& state) {
    long made = 0;
    for (auto _ : state) {
        for (Preset p : {COLD_AND_DARK, PRESET_2, PRESET_3}) {
            LeanHost h(host::module_path());
            cockpit(h, p);
            allocations = 0;
            counting = true;
            for (int i = 0; i < 1000; ++i) h.update();
            counting = false;
            made += allocations;
        }
    }
    state.counters["allocations"] = double(made);
    if (made != 0) state.SkipWithError("the library allocated on the heap during updates");
}
BENCHMARK(AllocationsAfterInstall)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
