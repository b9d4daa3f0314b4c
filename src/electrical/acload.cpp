// AC LOAD meters of the APU generator and the two engine generators.
#include "frame/gauge.h"

namespace {
using namespace cvt;

// Three load needles follow host variables, each clamped to the dial and then gated by its
// generator's switch. The switches are shared cockpit words that this gauge only reads, so a
// needle drops to 0 once its switch leaves position 1. At pre-update, panel_light_test shows or
// hides the lit layer.
constexpr s32 P = pictures_of("Acload");

// 125 is full scale (1.25).
inline f64 load(ElementBase* e) { return clamp_dial(as<ElementNeedle>(e).source.value, 0, 125, 0); }

// The APU meter reads the load on the bus the APU generator feeds, higher without external power.
f64 GAUGE_CALL apu_load(ElementBase* e) {
    // Returning here skips the offset below, which would otherwise hold an unpowered meter at 35
    // or 45.
    if (battery_on == 0 || apu_gen_switch != 1) return 0;
    // The offset comes after the clamp: a reading of 20 shows as 55 with external power and 65
    // without.
    return load(e) + (ext_power_switch == 1 ? 35 : 45);
}
f64 GAUGE_CALL gen2_load(ElementBase* e) { return gen2_switch == 1 ? load(e) : 0; }
f64 GAUGE_CALL gen1_load(ElementBase* e) { return gen1_switch == 1 ? load(e) : 0; }

// Each scale ends 24 pixels left and right of its needle's x, here 46, so needle and scale must
// move together.
NeedleScalePoint apu_scale[] = {{.x = 22, .y = 90, .value = 0}, {.x = 70, .y = 90, .value = 125}};
NeedleScalePoint gen2_scale[] = {{.x = 114, .y = 90, .value = 0}, {.x = 162, .y = 90, .value = 125}};
NeedleScalePoint gen1_scale[] = {{.x = 206, .y = 90, .value = 0}, {.x = 254, .y = 90, .value = 125}};

constexpr Fail meter_failures = fail(2, 21, 2);

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 46, .y = 90, .pivot_x = 34, .pivot_y = 3, .scale = scale(apu_scale), .show = apu_load,
           .token = TOKEN_APU_GEN_LOAD, .failures = meter_failures},
    Needle{.id = P + 20, .x = 138, .y = 90, .pivot_x = 34, .pivot_y = 3, .scale = scale(gen2_scale),
           .show = gen2_load, .token = TOKEN_GEN2_VALUE, .failures = meter_failures},
    Needle{.id = P + 20, .x = 230, .y = 90, .pivot_x = 34, .pivot_y = 3, .scale = scale(gen1_scale),
           .show = gen1_load, .token = TOKEN_GEN1_VALUE, .failures = meter_failures});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Acload, chain, areas, panel_light_test);
