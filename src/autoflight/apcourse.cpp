// Course and vertical-speed panel: the selected heading on three drums and its knob, the
// selected vertical speed on a thumb wheel, and the NAV source button. The host keeps the
// selections; the knob and the wheel only step them.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Apcourse");

// The wheel stops at its ends; a selection beyond them shows the end.
f64 GAUGE_CALL vertical_speed_wheel(ElementBase* e) {
    return clamp_dial(as<ElementMovingImage>(e).source_y.value, -6200, 6200, 0);
}
f64 GAUGE_CALL wheel_across(ElementBase*) { return 0; }   // the wheel turns about one axis
f64 GAUGE_CALL nav_source_lamp(ElementBase*) { return nav_source_gps; }

constexpr auto layer = elements(
    MovingImage{.id = P + 10, .x = 140, .y = 10, .min_y = 6300, .max_y = -6300, .show_x = wheel_across, .show_y = vertical_speed_wheel,
                .token_y = TOKEN_AP_VS_SELECT},
    Icon{.id = P + 20, .x = 90, .y = 12, .show = nav_source_lamp, .token = TOKEN_GPS_DRIVES_NAV,
         .bright = true},                                                                     // NAV source
    digit_drum(P + 30, 14, 14, TOKEN_HEADING_BUG, drum_digit<2>),     // selected heading
    digit_drum(P + 30, 28, 14, TOKEN_HEADING_BUG, drum_digit<1>),
    digit_drum(P + 30, 42, 14, TOKEN_HEADING_BUG, drum_rolling<1>));

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr u32 STEPPING = MOUSE_PRIMARY_CLICK | MOUSE_STEPPING;
constexpr auto areas = mouse(
    click({90, 12, 36, 20}, toggle_click<nav_source_gps, EVENT_NAV_SOURCE_TOGGLE, SOUND_CLICK>),
    click_down({14, 40, 22, 24}, host_knob_step<EVENT_HEADING_BUG_DEC, 1>, STEPPING),
    click_up({36, 40, 22, 24}, host_knob_step<EVENT_HEADING_BUG_INC, 1>, STEPPING),
    click_down({140, 30, 14, 20}, host_knob_step<EVENT_AP_VS_DEC, 1>, STEPPING),
    click_up({140, 10, 14, 20}, host_knob_step<EVENT_AP_VS_INC, 1>, STEPPING));

}  // namespace

CVT_GAUGE(Apcourse, chain, areas, panel_light_test);
