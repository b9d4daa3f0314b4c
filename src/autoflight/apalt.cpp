// Altitude preselector: the host's selected altitude in a five-digit window and the knob that
// steps it. Its lighting follows light 620 rather than the panel lights, and a mask covers the
// window while the battery master is off.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Apalt");

f64 own_value(ElementBase* e) { return as<ElementMovingImage>(e).source_y.value; }

f64 GAUGE_CALL ten_thousands(ElementBase* e) { return decimal_digit(own_value(e), 4); }
f64 GAUGE_CALL thousands(ElementBase* e) { return decimal_digit(own_value(e), 3); }
f64 GAUGE_CALL last_three_digits(ElementBase* e) { return std::fmod(own_value(e), 1000.0); }

constexpr MovingImage drum(s32 x, ElementCallback digit) {
    return {.id = P + 10, .x = x, .y = 12, .min_y = 0, .max_y = 9, .show_y = digit,
            .token_y = TOKEN_AP_ALTITUDE_SELECT};
}

constexpr auto layer = elements(
    drum(10, ten_thousands),
    drum(24, thousands),
    MovingImage{.id = P + 20, .x = 38, .y = 12, .min_y = 0, .max_y = 900, .show_y = last_three_digits,
                .token_y = TOKEN_AP_ALTITUDE_SELECT},
    Icon{.id = P + 30, .x = 8, .y = 10, .token = TOKEN_BATTERY_MASTER, .dim_when_lit = true});   // power mask

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto light_test = panel_light_test<lit_depth(layer), TOKEN_LIGHT_STATE_620>;

constexpr u32 STEPPING = MOUSE_PRIMARY_CLICK | MOUSE_STEPPING;
constexpr auto areas = mouse(
    click_down({70, 40, 20, 24}, host_knob_step<EVENT_AP_ALT_SELECT_DEC, 0>, STEPPING),
    click_up({90, 40, 20, 24}, host_knob_step<EVENT_AP_ALT_SELECT_INC, 0>, STEPPING));

}  // namespace

CVT_GAUGE(Apalt, chain, areas, light_test);
