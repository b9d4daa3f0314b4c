// Fuel control panel: the engine fuel shut-off levers, the centre switch, the engine fuel pump
// switches with their FUEL PRESS lamps, two outer switches, and lamps repeating the fuel valves
// and the indicator selectors. The host keeps the valves: the levers and red lamps show the
// host's valve variables and move when the host has changed them. No lamp needs power.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Cutoff");

// Gates the pump start events.
constinit u32 fuel_centre_switch = 0;

template <u32& Selector>
f64 GAUGE_CALL selector_lamp(ElementBase*) { return lamp(Selector == 2); }

// Both FUEL PRESS lamps of an engine light while its pump switch is off.
template <u32& Pump>
f64 GAUGE_CALL fuel_press_lamp(ElementBase*) { return lamp(Pump == 0); }

// Switching a pump on while the centre switch is on and the other pump off starts it alone
// first; the host's pump state is never read back.
template <u32& Pump, u32& OtherPump, u32 SoleOn, u32 Toggle>
s32 GAUGE_CALL pump_click(PixelPoint*, u32) {
    if (Pump == 0) {
        Pump = 1;
        if (fuel_centre_switch == 1 && OtherPump == 0) send_key(SoleOn);
    } else {
        Pump = 0;
    }
    send_key(Toggle);
    request(SOUND_KIPPCLICK);
    return 0;
}

constexpr Fail fuel_failures = fail(3, 10, 1);

// Lamps first, then switches (frame 0 down, 1 up), then the levers (frame 0 shut, 1 open).
constexpr auto layer = elements(
    Icon{.id = pictures::GREEN_LAMP, .x = 150, .y = 8, .show = selector_lamp<fuel_ind_select_2>, .bright = true,
         .failures = fuel_failures},
    Icon{.id = pictures::GREEN_LAMP, .x = 50, .y = 8, .show = selector_lamp<fuel_ind_select_1>, .bright = true,
         .failures = fuel_failures},
    Icon{.id = pictures::RED_LAMP, .x = 150, .y = 30, .token = TOKEN_ENG2_FUEL_VALVE, .bright = true,
         .failures = fuel_failures},
    Icon{.id = pictures::RED_LAMP, .x = 50, .y = 30, .token = TOKEN_ENG1_FUEL_VALVE, .bright = true,
         .failures = fuel_failures},
    Icon{.id = P + 10, .x = 176, .y = 56, .show = fuel_press_lamp<fuel_pump_switch_2>, .token = TOKEN_FUEL_PRESS_LAMP,
         .bright = true, .failures = fuel_failures},                                                   // FUEL PRESS
    Icon{.id = P + 10, .x = 176, .y = 78, .show = fuel_press_lamp<fuel_pump_switch_2>, .token = TOKEN_FUEL_PUMP_2,
         .bright = true, .failures = fuel_failures},                                                   // FUEL PRESS
    Icon{.id = P + 10, .x = 4, .y = 56, .show = fuel_press_lamp<fuel_pump_switch_1>, .token = TOKEN_FUEL_PUMP_1,
         .bright = true, .failures = fuel_failures},                                                   // FUEL PRESS
    Icon{.id = P + 10, .x = 4, .y = 78, .show = fuel_press_lamp<fuel_pump_switch_1>, .token = TOKEN_FUEL_PRESS_LAMP,
         .bright = true, .failures = fuel_failures},                                                   // FUEL PRESS
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 190, .y = 104, .show = shows<cutoff_right_switch>,
         .failures = fuel_failures},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 150, .y = 104, .show = shows<fuel_pump_switch_2>,
         .token = TOKEN_FUEL_PUMP_2, .failures = fuel_failures},                                       // PUMP 2
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 50, .y = 104, .show = shows<fuel_pump_switch_1>,
         .token = TOKEN_FUEL_PUMP_1, .failures = fuel_failures},                                       // PUMP 1
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 2, .y = 104, .show = shows<cutoff_left_switch>,
         .failures = fuel_failures},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 100, .y = 104, .show = shows<fuel_centre_switch>,
         .token = TOKEN_FUEL_CENTRE_SWITCH, .failures = fuel_failures},                                // CENTRE
    Icon{.id = P + 20, .x = 130, .y = 154, .token = TOKEN_ENG2_FUEL_VALVE, .failures = fuel_failures},  // ENG 2
    Icon{.id = P + 20, .x = 70, .y = 154, .token = TOKEN_ENG1_FUEL_VALVE, .failures = fuel_failures});  // ENG 1

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({70, 154, 24, 50}, host_switch_click<EVENT_ENG1_FUEL_VALVE_TOGGLE>),
    click({130, 154, 24, 50}, host_switch_click<EVENT_ENG2_FUEL_VALVE_TOGGLE>),
    click({100, 104, 24, 40}, toggle_click<fuel_centre_switch, EVENT_FUEL_CENTRE_SWITCH>),
    click({2, 104, 24, 40}, toggle_click<cutoff_left_switch>),
    click({50, 104, 24, 40}, pump_click<fuel_pump_switch_1, fuel_pump_switch_2, EVENT_FUEL_PUMP1_SOLE_ON,
                                        EVENT_FUEL_PUMP1_TOGGLE>),
    click({150, 104, 24, 40}, pump_click<fuel_pump_switch_2, fuel_pump_switch_1, EVENT_FUEL_PUMP2_SOLE_ON,
                                         EVENT_FUEL_PUMP2_TOGGLE>),
    click({190, 104, 24, 40}, toggle_click<cutoff_right_switch>));

}  // namespace

CVT_GAUGE(Cutoff, chain, areas, panel_light_test);
