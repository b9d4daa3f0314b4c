// The pressurisation panel's manual-control knob: a primary click turns it between two
// positions, a secondary click turns it on further for two seconds.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Mancon");

constinit u32 mancon_knob_engaged = 0;
constinit u32 mancon_knob_momentary = 0;
constinit u32 mancon_knob_end = 0;
constinit u32 mancon_knob_now = 0;
constinit PressTest mancon_turn{mancon_knob_end, mancon_knob_now};
HostVar clock{.token = TOKEN_TIME_SECONDS};

// Frame 0 draws nothing and leaves the panel's own knob; the momentary turn shows only while
// the knob is engaged.
f64 GAUGE_CALL knob(ElementBase*) {
    mancon_turn.step(mancon_knob_momentary, clock, 18);
    if (mancon_knob_engaged == 1) return mancon_knob_momentary == 1 ? 2 : 1;
    return 0;
}

s32 GAUGE_CALL knob_click(PixelPoint*, u32 flags) {
    if (flags & MOUSE_PRIMARY_CLICK)
        mancon_knob_engaged = toggled(mancon_knob_engaged);
    else
        mancon_turn.press(mancon_knob_momentary, clock, 2);
    request(SOUND_CLICK);
    return 0;
}

constexpr auto layer = elements(Icon{.id = P + 10, .x = 8, .y = 8, .frames = 3, .show = knob});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(click({8, 8, 40, 40}, knob_click, MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK));

}  // namespace

CVT_GAUGE(Mancon, chain, areas, panel_light_test);
