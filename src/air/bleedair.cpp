// Bleed air panel on the overhead: four toggles, six knobs, four press-to-test lamps and the
// duct pressure band lamp. No key event: the switches only decide whether the bleed air supply
// is on, which the duct pressure needs before it counts as start air.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Bleedair");

// The four lamps share one timer; they start lit and the first update puts them out.
constinit u32 bleed_test_lit_1 = 1;
constinit u32 bleed_test_lit_2 = 1;
constinit u32 bleed_test_lit_3 = 1;
constinit u32 bleed_test_lit_4 = 1;
constinit u32 bleed_test_end = 0;
constinit u32 bleed_test_now = 0;
constinit PressTest bleed_test{bleed_test_end, bleed_test_now};
HostVar clock{.token = TOKEN_TIME_SECONDS};

// The supply comes on with all eight required controls on and goes off only with the lower left
// toggle or the middle right knob; the other six can be switched off under a running supply.
void bleed_supply_update() {
    if (bleed_toggle_3 != 1 || bleed_knob_4 != 1)
        bleed_supply_on = 0;
    else if (bleed_toggle_1 == 1 && bleed_toggle_2 == 1 && bleed_knob_1 == 1 && bleed_knob_2 == 1 &&
             bleed_knob_3 == 1 && bleed_knob_5 == 1)
        bleed_supply_on = 1;
}

f64 GAUGE_CALL knob_6_and_supply(ElementBase*) {
    bleed_supply_update();
    return bleed_knob_6;
}

template <u32& Lit>
f64 GAUGE_CALL test_lamp(ElementBase*) {
    bleed_test.step(Lit, clock, 18);
    return lamp_lit_at_0(Lit == 1);
}

template <u32& Lit>
constexpr auto press = press_to_test<bleed_test, Lit, clock>;

constexpr Icon knob(s32 x, s32 y, ElementCallback show) { return {.id = pictures::ROTARY_KNOB, .x = x, .y = y, .show = show}; }
constexpr Icon toggle(s32 x, s32 y, ElementCallback show) { return {.id = pictures::TOGGLE_SWITCH, .x = x, .y = y, .show = show}; }
constexpr Icon amber(s32 x, s32 y, ElementCallback show) {
    return {.id = pictures::AMBER_LAMP, .x = x, .y = y, .show = show, .bright = true};
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 95, .y = 6, .frames = 3, .show = shows<duct_pressure_band>, .bright = true},   // band
    knob(150, 150, knob_6_and_supply),
    knob(40, 150, shows<bleed_knob_5>),
    amber(180, 110, test_lamp<bleed_test_lit_4>),
    amber(10, 110, test_lamp<bleed_test_lit_3>),
    knob(150, 100, shows<bleed_knob_4>),
    knob(40, 100, shows<bleed_knob_3>),
    amber(180, 40, test_lamp<bleed_test_lit_2>),
    amber(10, 40, test_lamp<bleed_test_lit_1>),
    knob(150, 50, shows<bleed_knob_2>),
    knob(40, 50, shows<bleed_knob_1>),
    toggle(130, 190, shows<bleed_toggle_4>),
    toggle(60, 190, shows<bleed_toggle_3>),
    toggle(130, 10, shows<bleed_toggle_2>),
    toggle(60, 10, shows<bleed_toggle_1>));

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({60, 10, 24, 40}, toggle_click<bleed_toggle_1>),
    click({130, 10, 24, 40}, toggle_click<bleed_toggle_2>),
    click({60, 190, 24, 40}, toggle_click<bleed_toggle_3>),
    click({130, 190, 24, 40}, toggle_click<bleed_toggle_4>),
    click({40, 50, 30, 30}, toggle_click<bleed_knob_1, 0, SOUND_CLICK>),
    click({150, 50, 30, 30}, toggle_click<bleed_knob_2, 0, SOUND_CLICK>),
    click({40, 100, 30, 30}, toggle_click<bleed_knob_3, 0, SOUND_CLICK>),
    click({150, 100, 30, 30}, toggle_click<bleed_knob_4, 0, SOUND_CLICK>),
    click({40, 150, 30, 30}, toggle_click<bleed_knob_5, 0, SOUND_CLICK>),
    click({150, 150, 30, 30}, toggle_click<bleed_knob_6, 0, SOUND_CLICK>),
    click({10, 40, 20, 20}, press<bleed_test_lit_1>),
    click({180, 40, 20, 20}, press<bleed_test_lit_2>),
    click({10, 110, 20, 20}, press<bleed_test_lit_3>),
    click({180, 110, 20, 20}, press<bleed_test_lit_4>));

}  // namespace

CVT_GAUGE(Bleedair, chain, areas, panel_light_test);
