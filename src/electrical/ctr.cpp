// Generator switches with their GEN lamps, and a switch under a red guard. The host knows none
// of them; other gauges read the generator switches.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Ctr");

constinit u32 ctr_guard = 0;            // 0 closed, 1 open
constinit u32 ctr_guarded_switch = 0;

HostVar eng1_n2{.token = TOKEN_ENG1_N2};
HostVar eng2_n2{.token = TOKEN_ENG2_N2};

f64 GAUGE_CALL red_guard(ElementBase*) { return ctr_guard; }
f64 GAUGE_CALL guarded_switch(ElementBase*) { return guarded_show(ctr_guarded_switch, ctr_guard); }

// The GEN lamp lights with the switch down, or on while the engine is below generator speed.
inline f64 gen_lamp(u32 gen_switch, HostVar& n2) {
    f64 speed = lookup(n2);
    return lamp(gen_switch == 2 || (gen_switch == 1 && speed < 10.0));
}
f64 GAUGE_CALL gen2_lamp(ElementBase*) { return gen_lamp(gen2_switch, eng2_n2); }
f64 GAUGE_CALL gen1_lamp(ElementBase*) { return gen_lamp(gen1_switch, eng1_n2); }

f64 GAUGE_CALL gen2_switch_picture(ElementBase*) { return gen2_switch; }
f64 GAUGE_CALL gen1_switch_picture(ElementBase*) { return gen1_switch; }

s32 GAUGE_CALL guarded_switch_click(PixelPoint*, u32) {
    ctr_guarded_switch = guarded_click(ctr_guarded_switch, ctr_guard);
    request(SOUND_KIPPCLICK);
    return 0;
}

s32 GAUGE_CALL red_guard_click(PixelPoint*, u32) {
    ctr_guard = toggled(ctr_guard);
    request(SOUND_KIPPCLICK);
    return 0;
}

// Generator switch pictures: frame 0 centre, 1 up, 2 down.
constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 130, .y = 20, .show = red_guard},
    Icon{.id = P + 20, .x = 134, .y = 26, .show = guarded_switch},
    Icon{.id = P + 30, .x = 80, .y = 10, .show = gen2_lamp, .bright = true},     // GEN 2
    Icon{.id = P + 30, .x = 20, .y = 10, .show = gen1_lamp, .bright = true},     // GEN 1
    Icon{.id = P + 40, .x = 84, .y = 40, .frames = 3, .show = gen2_switch_picture, .token = TOKEN_AC_VOLTS_B},
    Icon{.id = P + 40, .x = 24, .y = 40, .frames = 3, .show = gen1_switch_picture, .token = TOKEN_AC_VOLTS_A});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({24, 40, 24, 20}, three_position_click<gen1_switch, 1>),   // upper halves on, lower halves 2
    click({24, 60, 24, 20}, three_position_click<gen1_switch, 2>),
    click({84, 40, 24, 20}, three_position_click<gen2_switch, 1>),
    click({84, 60, 24, 20}, three_position_click<gen2_switch, 2>),
    click({134, 46, 20, 26}, guarded_switch_click),
    click({130, 20, 28, 24}, red_guard_click));

}  // namespace

CVT_GAUGE(Ctr, chain, areas, panel_light_test);
