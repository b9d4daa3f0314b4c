// Transponder control head: the host's code on four drums, four code knobs that step the host's
// digits, the mode knob and the IDNT button with the ATC lamp. Mode 0 switches the window off.
#include "frame/gauge.h"
#include "radios/heads.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Transponder");

// 1 while IDNT is latched. Changing the mode does not clear it, so a latch left set at mode 0
// shows again once the mode is raised.
constinit u32 xpdr_ident_latch = 0;
// Clicks on each code knob since the module was loaded; they turn its picture.
constinit u32 xpdr_thousands_count = 0;
constinit u32 xpdr_hundreds_count = 0;
constinit u32 xpdr_tens_count = 0;
constinit u32 xpdr_units_count = 0;

// The one test for power on this head: drums, lamp, button, window cover and ident click all go
// through it.
bool switched_on() { return xpdr_mode > 0; }

// A callback receives only its element, so the counter is bound as a template argument and each
// knob gets a function of its own.
template <u32& Count>
f64 GAUGE_CALL code_knob(ElementBase*) { return Count; }

// K picks the digit: the layer places 3, 2, 1, 0 from left to right. At mode 0 the drum rests at 0
// whatever code the host holds.
template <u32 K>
f64 GAUGE_CALL code_drum(ElementBase* e) { return switched_on() ? radios::bcd_drum<K>(e) : 0; }

f64 GAUGE_CALL atc_lamp(ElementBase*) { return lamp(xpdr_ident_latch == 1 && switched_on()); }
f64 GAUGE_CALL ident_button(ElementBase*) { return switched_on() ? xpdr_ident_latch : 0; }
f64 GAUGE_CALL mode_knob(ElementBase*) { return xpdr_mode; }
f64 GAUGE_CALL code_window_cover(ElementBase*) { return lamp(avionics_power == 1 && switched_on()); }

s32 GAUGE_CALL mode_down(PixelPoint*, u32) {
    xpdr_mode = step_down(xpdr_mode);
    request(SOUND_CLICK);
    return 0;
}

s32 GAUGE_CALL mode_up(PixelPoint*, u32) {
    // The limit 3 is the last frame of the four-frame mode picture (0 to 3); another mode needs
    // both numbers changed.
    xpdr_mode = step_up(xpdr_mode, 3);
    request(SOUND_CLICK);
    return 0;
}

s32 GAUGE_CALL ident_click(PixelPoint*, u32) {
    // Toggles the latch, but sets it only while switched on. At mode 0 a click leaves 0 in either
    // case, so it can clear a latch and never set one.
    xpdr_ident_latch = xpdr_ident_latch == 0 && switched_on() ? 1 : 0;
    request(SOUND_CLICK);
    return 0;
}

// The host is told the knob's new count with the step.
template <u32& Count, u32 Event>
s32 GAUGE_CALL code_click(PixelPoint*, u32) {
    // Counted before sending: the first click sends 1, not 0. Being unsigned, the count wraps to 0
    // after its largest value.
    ++Count;
    send_key(Event, Count);
    request(SOUND_KIPPCLICK);
    return 0;
}

// Eight detents round each knob, clockwise from the top.
struct Detents {
    NeedleScalePoint points[8];
};
// d is r times the cosine of 45 degrees, 7.07 cut to 7, which keeps the diagonal points on the
// circle. With y growing downwards, detents(30, 70) puts value 0 at (30, 60), 1 at (37, 63) and 2
// at (40, 70).
constexpr Detents detents(s32 cx, s32 cy) {
    constexpr s32 r = 10, d = 7;
    return {{{.x = cx, .y = cy - r, .value = 0}, {.x = cx + d, .y = cy - d, .value = 1},
             {.x = cx + r, .y = cy, .value = 2}, {.x = cx + d, .y = cy + d, .value = 3},
             {.x = cx, .y = cy + r, .value = 4}, {.x = cx - d, .y = cy + d, .value = 5},
             {.x = cx - r, .y = cy, .value = 6}, {.x = cx - d, .y = cy - d, .value = 7}}};
}
// Static storage, because the constexpr layer refers to these points. The centres must match the x
// passed to knob() and its y of 70, or the pointer turns about one place and aims from another.
constinit Detents thousands_detents = detents(30, 70);
constinit Detents hundreds_detents = detents(62, 70);
constinit Detents tens_detents = detents(94, 70);
constinit Detents units_detents = detents(126, 70);

// A code knob's picture: a needle that the host turns without a needle word and never fails.
constexpr Needle knob(s32 x, NeedleScalePoint (&points)[8], ElementCallback count, u32 token) {
    return Needle{.id = P + 10, .x = x, .y = 70, .pivot_x = 12, .pivot_y = 3, .scale = scale(points), .show = count,
                  .token = token, .needle_word = 0, .failures = NO_FAIL};
}

// The strip runs from 0 to 9, hence max_y of 9.
constexpr MovingImage code_digit(s32 x, ElementCallback digit) {
    return MovingImage{.id = P + 20, .x = x, .y = 14, .max_y = 9, .show_y = digit, .token_y = TOKEN_XPDR_CODE};
}

constexpr auto layer = elements(
    knob(30, thousands_detents.points, code_knob<xpdr_thousands_count>, TOKEN_XPDR_CODE),
    knob(62, hundreds_detents.points, code_knob<xpdr_hundreds_count>, TOKEN_XPDR_CODE),
    knob(94, tens_detents.points, code_knob<xpdr_tens_count>, 0),
    knob(126, units_detents.points, code_knob<xpdr_units_count>, TOKEN_XPDR_CODE),
    code_digit(40, code_drum<3>),
    code_digit(56, code_drum<2>),
    code_digit(72, code_drum<1>),
    code_digit(88, code_drum<0>),
    Icon{.id = P + 30, .x = 110, .y = 16, .show = atc_lamp, .bright = true},                 // ATC
    Icon{.id = P + 40, .x = 150, .y = 14, .show = ident_button, .bright = true},             // IDNT
    Icon{.id = P + 50, .x = 160, .y = 60, .frames = 4, .show = mode_knob},
    Icon{.id = P + 60, .x = 36, .y = 10, .show = code_window_cover},
    Icon{.id = P + 60, .x = 36, .y = 10, .token = TOKEN_BATTERY_MASTER, .dim_when_lit = true});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);
static_assert(lit_depth(layer) == 14);

// The mode knob is split at x 175, left half down and right half up. Each code knob's box is 20
// pixels square about its centre: the units box starts at (116, 60) for a centre of (126, 70).
// Code knobs only step upwards.
constexpr auto areas = mouse(
    click_down({160, 60, 15, 30}, mode_down),
    click_up({175, 60, 15, 30}, mode_up),
    click({150, 14, 36, 20}, ident_click),
    click({116, 60, 20, 20}, code_click<xpdr_units_count, EVENT_XPDR_UNITS_INC>),
    click({84, 60, 20, 20}, code_click<xpdr_tens_count, EVENT_XPDR_TENS_INC>),
    click({52, 60, 20, 20}, code_click<xpdr_hundreds_count, EVENT_XPDR_HUNDREDS_INC>),
    click({20, 60, 20, 20}, code_click<xpdr_thousands_count, EVENT_XPDR_THOUSANDS_INC>));

}  // namespace

CVT_GAUGE(Transponder, chain, areas, panel_light_test);
