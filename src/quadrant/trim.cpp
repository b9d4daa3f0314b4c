// Trim panel: the trim switch's two areas, and the trim knob that springs back to centre two
// seconds after a turn, beside the pointer of the position it sets.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Trim");

enum Knob { CENTRE, LEFT, RIGHT };

// One spring-back timer per direction, each on a clock record of its own.
struct Turn {
    u32 lit = 0, end = 0, now = 0;
    HostVar clock{.token = TOKEN_TIME_SECONDS};
    PressTest timer() { return {end, now}; }
};
constinit Turn knob_left, knob_right;

// A left turn shows over a right one still pending; the right timer waits meanwhile.
f64 GAUGE_CALL trim_knob_picture(ElementBase*) {
    knob_left.timer().step(knob_left.lit, knob_left.clock, 18);
    if (knob_left.lit == 1) return LEFT;
    knob_right.timer().step(knob_right.lit, knob_right.clock, 18);
    if (knob_right.lit == 1) return RIGHT;
    return CENTRE;
}

f64 GAUGE_CALL trim_pointer(ElementBase* e) { return finite_or(as<ElementSlider>(e).source_x.value * 10, 0); }

template <u32 Event>
s32 GAUGE_CALL trim_switch_click(PixelPoint*, u32) {
    send_key(Event, 1);
    request(SOUND_CLICK);
    return 0;
}

template <Turn& T, u32 Event>
s32 GAUGE_CALL trim_knob_click(PixelPoint*, u32) {
    T.timer().press(T.lit, T.clock, 2);
    send_key(Event, 1);
    request(SOUND_KIPPCLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 120, .y = 20, .frames = 3, .show = trim_knob_picture},
    Slider{.id = P + 20, .x = 60, .y = 80, .scale_x = 50, .show_x = trim_pointer, .token_x = TOKEN_TRIM_KNOB_POSITION,
           .failures = NO_FAIL});   // the knob's own pointer

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click_up({20, 10, 30, 30}, trim_switch_click<EVENT_TRIM_SWITCH_UP>, MOUSE_PRIMARY_CLICK | MOUSE_STEPPING),
    click_down({20, 40, 30, 30}, trim_switch_click<EVENT_TRIM_SWITCH_DOWN>, MOUSE_PRIMARY_CLICK | MOUSE_STEPPING),
    click({120, 20, 20, 40}, trim_knob_click<knob_left, EVENT_TRIM_KNOB_LEFT>),
    click({140, 20, 20, 40}, trim_knob_click<knob_right, EVENT_TRIM_KNOB_RIGHT>));

}  // namespace

CVT_GAUGE(Trim, chain, areas, panel_light_test);
