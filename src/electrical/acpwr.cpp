// AC power panel on the overhead: bus lamps, two guarded switches whose amber lamps latch on,
// two toggles and two knobs. The host knows none of these switches.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Acpwr");

// One side of the panel: a guarded switch with its amber lamp.
struct Side {
    u32 guard = 0;            // 0 closed, 1 open
    u32 guarded_switch = 0;
    u32 lamp_latch = 0;       // the amber lamp is held lit
    u32 test_lit = 0;         // lit by a press on the lamp
};
constinit Side acpwr_left{};
constinit Side acpwr_right{};

// The two lamps share one end and one clock reading.
constinit u32 acpwr_test_end = 0;
constinit u32 acpwr_test_now = 0;
constinit PressTest acpwr_test{acpwr_test_end, acpwr_test_now};
HostVar clock{.token = TOKEN_TIME_SECONDS};

f64 GAUGE_CALL essen_bus_lamp(ElementBase*) { return lamp(apu_gen_switch == 1); }
// BUS 1 and BUS 2 are both fed by the APU generator unless external power is on.
f64 GAUGE_CALL bus_lamp(ElementBase*) { return lamp(apu_gen_switch == 1 && ext_power_switch == 0); }

template <Side& S>
f64 GAUGE_CALL guard_picture(ElementBase*) { return S.guard; }

template <Side& S>
f64 GAUGE_CALL guarded_switch_picture(ElementBase*) { return guarded_show(S.guarded_switch, S.guard); }

// Frame 0 is the lit amber lamp.
template <Side& S>
f64 GAUGE_CALL amber_lamp(ElementBase*) {
    acpwr_test.step(S.test_lit, clock, 18);
    return S.test_lit == 1 || S.lamp_latch == 1 ? 0 : 1;
}

// Switching on latches the amber lamp; any other click drops both.
template <Side& S>
s32 GAUGE_CALL guarded_switch_click(PixelPoint*, u32) {
    S.guarded_switch = guarded_click(S.guarded_switch, S.guard);
    S.lamp_latch = S.guarded_switch;
    request(SOUND_KIPPCLICK);
    return 0;
}

template <Side& S>
s32 GAUGE_CALL guard_click(PixelPoint*, u32) {
    S.guard = toggled(S.guard);
    request(SOUND_KIPPCLICK);
    return 0;
}

template <Side& S>
s32 GAUGE_CALL amber_lamp_press(PixelPoint*, u32) {
    acpwr_test.press(S.test_lit, clock, 2);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 20, .y = 10, .show = essen_bus_lamp, .bright = true},             // ESSEN. BUS
    Icon{.id = P + 20, .x = 70, .y = 10, .show = bus_lamp, .bright = true},                   // BUS 2
    Icon{.id = P + 30, .x = 120, .y = 10, .show = bus_lamp, .bright = true},                  // BUS 1
    Icon{.id = P + 40, .x = 120, .y = 50, .show = guard_picture<acpwr_right>},                // right guard
    Icon{.id = P + 50, .x = 124, .y = 56, .show = guarded_switch_picture<acpwr_right>},
    Icon{.id = P + 40, .x = 30, .y = 50, .show = guard_picture<acpwr_left>},                  // left guard
    Icon{.id = P + 50, .x = 34, .y = 56, .show = guarded_switch_picture<acpwr_left>},
    Icon{.id = pictures::AMBER_LAMP, .x = 150, .y = 56, .show = amber_lamp<acpwr_right>, .bright = true},
    Icon{.id = pictures::AMBER_LAMP, .x = 6, .y = 56, .show = amber_lamp<acpwr_left>, .bright = true},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 110, .y = 110, .show = shows<acpwr_toggle_right>},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 50, .y = 110, .show = shows<acpwr_toggle_left>},
    Icon{.id = pictures::ROTARY_KNOB, .x = 140, .y = 110, .show = shows<acpwr_knob_right>},
    Icon{.id = pictures::ROTARY_KNOB, .x = 10, .y = 110, .show = shows<acpwr_knob_left>});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({10, 110, 30, 30}, toggle_click<acpwr_knob_left, 0, SOUND_CLICK>),
    click({140, 110, 30, 30}, toggle_click<acpwr_knob_right, 0, SOUND_CLICK>),
    click({50, 110, 24, 40}, toggle_click<acpwr_toggle_left>),
    click({110, 110, 24, 40}, toggle_click<acpwr_toggle_right>),
    click({34, 70, 20, 26}, guarded_switch_click<acpwr_left>),
    click({30, 50, 28, 20}, guard_click<acpwr_left>),
    click({124, 70, 20, 26}, guarded_switch_click<acpwr_right>),
    click({120, 50, 28, 20}, guard_click<acpwr_right>),
    click({6, 56, 20, 20}, amber_lamp_press<acpwr_left>),
    click({150, 56, 20, 20}, amber_lamp_press<acpwr_right>));

}  // namespace

CVT_GAUGE(Acpwr, chain, areas, panel_light_test);
