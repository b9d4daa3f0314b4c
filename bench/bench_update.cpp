// The library's own cost, through a host that does only what the simulator does (lean_host.h):
// a full update of all 120 gauges cold and dark and after each start preset, beside the same
// host path over as many empty callbacks; the costliest gauges; the sound manager's install of
// the whole pack and its kill; and the heap allocations the library makes once installed.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lean_host.h"
#include "platform.h"

// The library's heap allocations, counted by interposing the allocator: while `counting` is on,
// an allocation counts when the first caller past the allocator itself (malloc, operator new in
// libstdc++ or libc) is code of the module. The host's own bookkeeping (its platform layer keeps
// logs) does not count. What the module takes through the Windows layer (LocalAlloc, buffers,
// mappings) is counted apart, from the platform's count of what is open.
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
const void* module_base = nullptr;
thread_local bool inside = false;

bool lies_in(const void* code, const char* file_part) {
    Dl_info d{};
    return dladdr(code, &d) && d.dli_fname && std::strstr(d.dli_fname, file_part);
}

void count() {
    if (!counting.load(std::memory_order_relaxed) || inside) return;
    inside = true;
    void* frames[8];
    const int n = backtrace(frames, 8);
    for (int i = 1; i < n; ++i) {   // frame 0 is this function
        Dl_info d{};
        if (!dladdr(frames[i], &d)) break;
        if (d.dli_fbase == module_base) {
            allocations.fetch_add(1, std::memory_order_relaxed);
            break;
        }
        const bool allocator = (d.dli_sname && (std::strcmp(d.dli_sname, "malloc") == 0 || std::strcmp(d.dli_sname, "calloc") == 0 ||
                                                std::strcmp(d.dli_sname, "realloc") == 0)) ||
                               lies_in(frames[i], "libstdc++") || lies_in(frames[i], "libc.so");
        if (!allocator) break;
    }
    inside = false;
}

// The counter is on only around `work`, for the module loaded at `base`.
template <typename Work>
long library_allocations(const void* base, Work work) {
    module_base = base;
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}
}  // namespace
extern "C" void* malloc(std::size_t n) {
    count();
    return __libc_malloc(n);
}
extern "C" void* calloc(std::size_t n, std::size_t size) {
    count();
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, std::size_t n) {
    count();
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

// Loops timed alike over the same elements and the same host path, in short rounds that
// alternate so that each set of rounds sees the same machine. Each loop's time is the median of
// its rounds; its ratio to the first loop the median of the rounds' ratios.
struct Timed {
    double seconds = 0;   // per update
    double ratio = 0;     // to the first loop
};
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
// A loop's round: `around` runs the timed updates it is given (with the callbacks swapped, say).
struct Loop {
    std::function<void()> update;
    std::function<void(const std::function<void()>&)> around = [](const std::function<void()>& timed) { timed(); };
};
std::vector<Timed> alternating(const std::vector<Loop>& loops) {
    constexpr int rounds = 201, updates = 100;
    std::vector<std::vector<double>> times(loops.size()), ratios(loops.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t k = 0; k < loops.size(); ++k) {
            loops[k].around([&] {
                const double start = cpu_seconds();
                for (int i = 0; i < updates; ++i) loops[k].update();
                times[k].push_back((cpu_seconds() - start) / updates);
            });
            ratios[k].push_back(times[k].back() / times[0].back());
        }
    std::vector<Timed> out;
    for (std::size_t k = 0; k < loops.size(); ++k) out.push_back({median(times[k]), median(ratios[k])});
    return out;
}

void FullUpdate(benchmark::State& state) {
    LeanHost h(host::module_path());
    cockpit(h, Preset(state.range(0)));
    const double elements = h.elements();
    std::vector<Timed> t;
    for (auto _ : state) t = alternating({{[&] { h.update_empty(); }}, {[&] { h.update(); }}});
    state.counters["elements"] = elements;
    state.counters["ns_per_update"] = t[1].seconds * 1e9;
    state.counters["ns_per_element"] = t[1].seconds * 1e9 / elements;
    state.counters["empty_ns"] = t[0].seconds * 1e9;
    state.counters["empty_ns_per_element"] = t[0].seconds * 1e9 / elements;
    state.counters["ratio_to_empty"] = t[1].ratio;
}
BENCHMARK(FullUpdate)->Arg(COLD_AND_DARK)->Arg(PRESET_1)->Arg(PRESET_2)->Arg(PRESET_3)->ArgName("preset")
    ->Iterations(1)->Unit(benchmark::kMillisecond);

// The empty loop calls one function over and over, which the processor foresees; the library's
// callbacks are hundreds of different functions. The same host path over as many different
// empty functions, shared as the library shares its callbacks, shows what that alone costs.
void DistinctEmptyCallbacks(benchmark::State& state) {
    LeanHost h(host::module_path());
    cockpit(h, COLD_AND_DARK);
    std::vector<Timed> t;
    for (auto _ : state)
        t = alternating({{[&] { h.update_empty(); }},
                         {[&] { h.update(); }, [&](const std::function<void()>& timed) { h.with_stand_ins(timed); }},
                         {[&] { h.update(); }}});
    state.counters["empty_ns"] = t[0].seconds * 1e9;
    state.counters["distinct_empty_ns"] = t[1].seconds * 1e9;
    state.counters["distinct_ratio_to_empty"] = t[1].ratio;
    state.counters["full_ns"] = t[2].seconds * 1e9;
    state.counters["full_ratio_to_empty"] = t[2].ratio;
}
BENCHMARK(DistinctEmptyCallbacks)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each gauge's own update, timed alone after preset 3; the five costliest as counters.
void CostliestGauges(benchmark::State& state) {
    LeanHost h(host::module_path());
    cockpit(h, PRESET_3);
    std::vector<std::pair<double, std::string>> cost;
    for (auto _ : state) {
        cost.clear();
        for (std::size_t i = 0; i < h.placed().size(); ++i)
            cost.emplace_back(seconds_per_call([&] { h.update_gauge(i); }, 1000) * 1e9, h.placed()[i]->name);
    }
    std::sort(cost.rbegin(), cost.rend());
    for (int i = 0; i < 5 && i < int(cost.size()); ++i)
        state.counters[std::to_string(i + 1) + "_" + cost[i].second + "_ns"] = cost[i].first;
}
BENCHMARK(CostliestGauges)->Iterations(1)->Unit(benchmark::kMillisecond);

// Msnd's install loads the 46 sounds from the pack; its kill frees them. Each timed on its own,
// as the simulator calls them: the gauge callback with SERVICE_INSTALL, later SERVICE_KILL.
void SoundManagerInstallAndKill(benchmark::State& state) {
    host::platform::reset();
    host::platform::set_working_folder(CVT_DIST_DIR);
    LeanHost h(host::module_path());
    GaugeHeader* msnd = h.module().gauge("Msnd");
    const u32 handle = h.module().handle_word();
    double install = 0, kill = 0;
    for (auto _ : state) {
        double t0 = cpu_seconds();
        msnd->callback(msnd, SERVICE_INSTALL, handle);
        double t1 = cpu_seconds();
        msnd->callback(msnd, SERVICE_KILL, 0);
        double t2 = cpu_seconds();
        install += t1 - t0;
        kill += t2 - t1;
        state.PauseTiming();
        if (host::platform::buffers_made() != int(SOUND_COUNT)) {
            state.SkipWithError("the pack's sounds were not all loaded");
            break;
        }
        host::platform::reset();   // the platform's own records of the buffers made
        host::platform::set_working_folder(CVT_DIST_DIR);
        state.ResumeTiming();
    }
    state.counters["install_us"] = install / double(state.iterations()) * 1e6;
    state.counters["kill_us"] = kill / double(state.iterations()) * 1e6;
    state.counters["sounds"] = double(SOUND_COUNT);
}
BENCHMARK(SoundManagerInstallAndKill)->Unit(benchmark::kMillisecond);

// Once installed, updates and clicks allocate nothing, in any prepared state: neither from the
// heap nor through the Windows layer.
void AllocationsAfterInstall(benchmark::State& state) {
    long heap = 0, windows = 0;
    {
        void* warm[2];
        backtrace(warm, 2);   // its first call loads what it needs
    }
    for (auto _ : state) {
        for (Preset p : {COLD_AND_DARK, PRESET_1, PRESET_2, PRESET_3}) {
            LeanHost h(host::module_path());
            cockpit(h, p);
            Dl_info d{};
            dladdr(h.module().linkage().gauges[0], &d);
            const host::platform::Alive before = host::platform::alive();
            heap += library_allocations(d.dli_fbase, [&] {
                for (int i = 0; i < 1000; ++i) h.update();
                for (GaugeHeader* g : h.placed())
                    for (int a = 0; a < LeanHost::areas(g); ++a) {
                        h.click(g, a);
                        h.update();
                    }
            });
            const host::platform::Alive after = host::platform::alive();
            windows += (after.buffers - before.buffers) + (after.mappings - before.mappings) +
                       (after.views - before.views) + (after.local_blocks - before.local_blocks) +
                       (after.files - before.files) + (after.devices - before.devices);
        }
    }
    state.counters["heap_allocations"] = double(heap);
    state.counters["windows_objects_left_open"] = double(windows);
    if (heap != 0 || windows != 0) state.SkipWithError("the library allocated after install");
}
BENCHMARK(AllocationsAfterInstall)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
