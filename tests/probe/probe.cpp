// Extra exports of the test build of the module: the shared state by name and the shared
// conventions, so that tests reach them through the host as they reach the gauges.
#include <cstring>

#include "frame/conventions.h"
#include "frame/state.h"

#define PROBE extern "C" __attribute__((visibility("default")))

using namespace cvt;

PROBE u32* probe_word(const char* name) {
#define CVT_PROBE_WORD(type, word, start) \
    if constexpr (sizeof(type) == 4) {                         \
        if (std::strcmp(name, #word) == 0) return reinterpret_cast<u32*>(&word); \
    }
    CVT_STATE_WORDS(CVT_PROBE_WORD)
#undef CVT_PROBE_WORD
    return nullptr;
}

PROBE f64* probe_double_word(const char* name) {
    if (std::strcmp(name, "decision_height") == 0) return &decision_height;
    return nullptr;
}

PROBE s32* probe_sound_flag(u32 sound) { return sound < SOUND_COUNT ? &sound_request[sound] : nullptr; }

PROBE u32 probe_to_u32(f64 v) { return to_u32(v); }
PROBE s32 probe_to_s32(f64 v) { return to_s32(v); }
PROBE u32 probe_mirrors_one(f64 v) { return mirrors_one(v); }
PROBE u32 probe_bcd_digit(u32 bcd, u32 k) { return bcd_digit(bcd, k); }
PROBE f64 probe_decimal_digit(f64 v, int n) { return decimal_digit(v, n); }
PROBE f64 probe_fast_fmod(f64 v, f64 m) { return fast_fmod(v, m); }
PROBE u32 probe_bit_test(u32 bits, u32 mask) {
    HostVar var{.token = TOKEN_NAV1_FLAGS};
    std::memcpy(&var.value, &bits, sizeof bits);
    return host_var_bit_test(var, mask);
}

// A press-to-test timer of the probe's own, on the host clock.
namespace {
u32 probe_lit, probe_end, probe_now;
HostVar probe_clock{.token = TOKEN_TIME_SECONDS};
}  // namespace
PROBE void probe_timer_press(u32 duration) { PressTest{probe_end, probe_now}.press(probe_lit, probe_clock, duration); }
PROBE u32 probe_timer_step(u32 guard) {
    PressTest{probe_end, probe_now}.step(probe_lit, probe_clock, guard);
    return probe_lit;
}
PROBE u32 probe_timer_end() { return probe_end; }

// A number into a string element of the given field width, as a gauge writes its readouts.
PROBE void probe_put_number(char* out, u32 width, const char* format, s32 value) {
    ElementString s{};
    s.base.kind = ELEMENT_STRING;
    s.max_length = width;
    s.text = out;
    put_number(reinterpret_cast<ElementBase*>(&s), format, value);
}
