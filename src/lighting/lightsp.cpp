// Light switches on the main panel, with the fire warning TEST button. The host keeps the
// lights; each switch picture shows the host's light variable.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Lightsp");

// Starts the fire test; the captain's fire panel runs it out. A press while it runs, or
// without power, ends it.
s32 GAUGE_CALL fire_test_press(PixelPoint*, u32) {
    if (battery_on == 1 && fire_test_active == 0)
        PressTest{fire_test_end, fire_test_now}.press(fire_test_active, lightsp_clock_var, 2);
    else
        fire_test_active = 0;
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 130, .y = 20, .token = TOKEN_LIGHT_STATE_369},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 90, .y = 20, .token = TOKEN_LIGHT_STATE_620},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 10, .y = 20, .token = TOKEN_LIGHT_STATE_14},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 34, .y = 20, .token = TOKEN_LIGHT_STATE_14},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 58, .y = 20, .token = TOKEN_LIGHT_STATE_14});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({10, 20, 72, 40}, host_switch_click<EVENT_LIGHT_TOGGLE_14>),
    click({90, 20, 24, 40}, host_switch_click<EVENT_LIGHT_TOGGLE_620>),
    click({130, 20, 24, 40}, host_switch_click<EVENT_LIGHT_TOGGLE_369>),
    click({150, 70, 24, 24}, fire_test_press));                          // fire TEST

}  // namespace

CVT_GAUGE(Lightsp, chain, areas, panel_light_test);
