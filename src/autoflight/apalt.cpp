// Altitude preselector: the host's selected altitude in a five-digit window and the knob that
// steps it. Its lighting follows light 620 rather than the panel lights, and a mask covers the
// window while the battery master is off.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Apalt");

constexpr auto layer = elements(
    // The selector's counter fails as the instruments' drums do.
    digit_drum(P + 10, 10, 12, TOKEN_AP_ALTITUDE_SELECT, drum_digit<4>, 9, FAIL_2),
    digit_drum(P + 10, 24, 12, TOKEN_AP_ALTITUDE_SELECT, drum_digit<3>, 9, FAIL_2),
    digit_drum(P + 20, 38, 12, TOKEN_AP_ALTITUDE_SELECT, drum_rolling<3>, 900, FAIL_2),   // the last three digits
    Icon{.id = P + 30, .x = 8, .y = 10, .token = TOKEN_BATTERY_MASTER, .dim_when_lit = true});   // power mask

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto light_test = panel_light_test_on<TOKEN_LIGHT_STATE_620>;

constexpr u32 STEPPING = MOUSE_PRIMARY_CLICK | MOUSE_STEPPING;
constexpr auto areas = mouse(
    click_down({70, 40, 20, 24}, host_knob_step<EVENT_AP_ALT_SELECT_DEC, 0>, STEPPING),
    click_up({90, 40, 20, 24}, host_knob_step<EVENT_AP_ALT_SELECT_INC, 0>, STEPPING));

}  // namespace

CVT_GAUGE(Apalt, chain, areas, light_test);
