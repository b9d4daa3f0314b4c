// Course and vertical-speed panel: the selected heading on three drums and its knob, the
// selected vertical speed on a thumb wheel, and the NAV source button. The host keeps the
// selections; the knob and the wheel only step them.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Apcourse");

f64 own_value(ElementBase* e) { return as<ElementMovingImage>(e).source_y.value; }

// The wheel stops at its ends; a selection beyond them shows the end.
f64 GAUGE_CALL vertical_speed_wheel(ElementBase* e) { return clamp_dial(own_value(e), -6200, 6200, 0); }
f64 GAUGE_CALL nav_source_lamp(ElementBase*) { return nav_source_gps; }
f64 GAUGE_CALL heading_hundreds(ElementBase* e) { return decimal_digit(own_value(e), 2); }
f64 GAUGE_CALL heading_tens(ElementBase* e) { return decimal_digit(own_value(e), 1); }
f64 GAUGE_CALL heading_units(ElementBase* e) { return std::fmod(own_value(e), 10.0); }   // rolls

s32 GAUGE_CALL nav_source_click(PixelPoint*, u32) {
    nav_source_gps = toggled(nav_source_gps);
    send_key(EVENT_NAV_SOURCE_TOGGLE, 0);
    request(SOUND_CLICK);
    return 0;
}

constexpr MovingImage heading_drum(s32 x, ElementCallback digit) {
    return {.id = P + 30, .x = x, .y = 14, .min_y = 0, .max_y = 9, .show_y = digit, .token_y = TOKEN_HEADING_BUG};
}

constexpr auto layer = elements(
    MovingImage{.id = P + 10, .x = 140, .y = 10, .min_y = 6300, .max_y = -6300, .show_y = vertical_speed_wheel,
                .token_y = TOKEN_AP_VS_SELECT},
    Icon{.id = P + 20, .x = 90, .y = 12, .show = nav_source_lamp, .token = TOKEN_GPS_DRIVES_NAV,
         .bright = true},                                                                     // NAV source
    heading_drum(14, heading_hundreds),
    heading_drum(28, heading_tens),
    heading_drum(42, heading_units));

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr u32 STEPPING = MOUSE_PRIMARY_CLICK | MOUSE_STEPPING;
constexpr auto areas = mouse(
    click({90, 12, 36, 20}, nav_source_click),
    click_down({14, 40, 22, 24}, host_knob_step<EVENT_HEADING_BUG_DEC, 1>, STEPPING),
    click_up({36, 40, 22, 24}, host_knob_step<EVENT_HEADING_BUG_INC, 1>, STEPPING),
    click_down({140, 30, 14, 20}, host_knob_step<EVENT_AP_VS_DEC, 1>, STEPPING),
    click_up({140, 10, 14, 20}, host_knob_step<EVENT_AP_VS_INC, 1>, STEPPING));

}  // namespace

CVT_GAUGE(Apcourse, chain, areas, panel_light_test<lit_depth(layer)>);
