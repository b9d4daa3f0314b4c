// Ram air on the pressurisation panel: the guarded ram-air switch, which toggles the host's ram
// air, a guarded selector and an amber press-to-test lamp.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Ramair");

constinit u32 ramair_switch = 0;
constinit u32 ramair_guard = 0;            // 0 closed, 1 open
constinit u32 ramair_selector = 0;         // 0 down, 1 centre, 2 up, 3 centre
constinit u32 ramair_selector_guard = 0;
constinit u32 ramair_test_lit = 0;
constinit u32 ramair_test_end = 0;
constinit u32 ramair_test_now = 0;
constinit PressTest ramair_test{ramair_test_end, ramair_test_now};
HostVar clock{.token = TOKEN_TIME_SECONDS};

// Frame 0 is the lit amber lamp.
f64 GAUGE_CALL test_lamp(ElementBase*) {
    ramair_test.step(ramair_test_lit, clock, 18);
    return ramair_test_lit == 1 ? 0 : 1;
}

// A closed guard holds what lies under it off; frame 0 draws nothing, leaving the guard's picture.
template <u32& Control, u32& Guard>
f64 GAUGE_CALL under_guard(ElementBase*) { return guarded_show(Control, Guard); }

// The host's ram air is toggled on every click, also when the closed guard holds the switch off;
// the host's state is never read back.
s32 GAUGE_CALL ram_air_click(PixelPoint*, u32) {
    ramair_switch = guarded_click(ramair_switch, ramair_guard);
    send_key(EVENT_RAM_AIR_TOGGLE);
    request(SOUND_KIPPCLICK);
    return 0;
}

s32 GAUGE_CALL selector_click(PixelPoint*, u32) {
    ramair_selector = guarded_stepped(ramair_selector, ramair_selector_guard, 4);
    request(SOUND_KIPPCLICK);
    return 0;
}

s32 GAUGE_CALL test_lamp_press(PixelPoint*, u32) {
    ramair_test.press(ramair_test_lit, clock, 2);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = pictures::AMBER_LAMP, .x = 108, .y = 10, .show = test_lamp, .bright = true},
    Icon{.id = P + 10, .x = 60, .y = 20, .show = shows<ramair_selector_guard>},                  // white guard
    Icon{.id = P + 20, .x = 64, .y = 24, .frames = 4, .show = under_guard<ramair_selector, ramair_selector_guard>},
    Icon{.id = P + 30, .x = 12, .y = 20, .show = shows<ramair_guard>},                           // red guard
    Icon{.id = P + 40, .x = 16, .y = 24, .show = under_guard<ramair_switch, ramair_guard>, .token = TOKEN_RAM_AIR});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({16, 44, 20, 24}, ram_air_click),
    click({12, 20, 28, 24}, toggle_click<ramair_guard>),
    click({64, 44, 20, 24}, selector_click),
    click({60, 20, 28, 24}, toggle_click<ramair_selector_guard>),
    click({108, 10, 20, 20}, test_lamp_press));

}  // namespace

CVT_GAUGE(Ramair, chain, areas, panel_light_test);
