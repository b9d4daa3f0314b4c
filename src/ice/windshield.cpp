// Windshield heat on the overhead: the main switch, a lever per windshield and two blue
// press-to-test lamps. The host models no windshield heat; the switches are the cockpit's own.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Windshield");

// The two lamps share one end time and one clock reading.
constinit u32 windshield_test_left_lit = 0;
constinit u32 windshield_test_right_lit = 0;
constinit u32 windshield_test_end = 0;
constinit u32 windshield_test_now = 0;
constinit PressTest windshield_test{windshield_test_end, windshield_test_now};
HostVar clock{.token = TOKEN_TIME_SECONDS};

template <u32& Lit>
f64 GAUGE_CALL test_lamp(ElementBase*) {
    windshield_test.step(Lit, clock, 18);
    return lamp(Lit == 1);
}

// One area steps the lever down, centre, up, centre.
template <u32& Lever>
s32 GAUGE_CALL lever_click(PixelPoint*, u32) {
    Lever = stepped(Lever, 4);
    request(SOUND_KIPPCLICK);
    return 0;
}

template <u32& Lit>
s32 GAUGE_CALL test_lamp_press(PixelPoint*, u32) {
    windshield_test.press(Lit, clock, 2);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 58, .y = 40, .frames = 4, .show = shows<windshield_sel_right>},        // right lever
    Icon{.id = P + 10, .x = 10, .y = 40, .frames = 4, .show = shows<windshield_sel_left>},         // left lever
    Icon{.id = P + 20, .x = 62, .y = 8, .show = test_lamp<windshield_test_right_lit>, .bright = true},
    Icon{.id = P + 20, .x = 14, .y = 8, .show = test_lamp<windshield_test_left_lit>, .bright = true},
    Icon{.id = P + 30, .x = 34, .y = 90, .show = shows<windshield_main_switch>});                  // main switch

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({34, 90, 28, 20}, toggle_click<windshield_main_switch>),
    click({10, 40, 24, 40}, lever_click<windshield_sel_left>),
    click({58, 40, 24, 40}, lever_click<windshield_sel_right>),
    click({14, 8, 18, 18}, test_lamp_press<windshield_test_left_lit>),
    click({62, 8, 18, 18}, test_lamp_press<windshield_test_right_lit>));

}  // namespace

CVT_GAUGE(Windshield, chain, areas, panel_light_test);
