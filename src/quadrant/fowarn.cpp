// The first officer's hydraulic warning lamps: the lower row of hydraulic switches feeds the top
// two, the upper row the bottom two, and FLIGHT CONTR also lights with both engines run down.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Fowarn");

// AILERON, ELEVATOR, STABIL, RUDDER: the first switch found off lights the row's lamps.
bool row_off(u32 aileron, u32 elevator, u32 stabil, u32 rudder) {
    return aileron == 0 || elevator == 0 || stabil == 0 || rudder == 0;
}
bool lower_row_off() {
    return row_off(hyd_switch_lower_aileron, hyd_switch_lower_elevator, hyd_switch_lower_stabil, hyd_switch_lower_rudder);
}
bool upper_row_off() {
    return row_off(hyd_switch_upper_aileron, hyd_switch_upper_elevator, hyd_switch_upper_stabil, hyd_switch_upper_rudder);
}

HostVar eng1_n2_var{.token = TOKEN_ENG1_N2};
HostVar eng2_n2_var{.token = TOKEN_ENG2_N2};

f64 GAUGE_CALL lower_row_lamp(ElementBase*) { return lamp(lower_row_off()); }
f64 GAUGE_CALL upper_row_lamp(ElementBase*) { return lamp(upper_row_off()); }
f64 GAUGE_CALL flight_controls_lamp(ElementBase*) {
    bool engines_down = lookup(eng1_n2_var) < 25 && lookup(eng2_n2_var) < 25;
    return lamp(engines_down || upper_row_off());
}

constexpr s32 lamp_y(int position) { return 4 + (position - 1) * 24; }   // 1 at the top

constexpr auto layer = elements(
    Icon{.id = P + 20, .x = 2, .y = lamp_y(4), .show = upper_row_lamp, .bright = true},         // LOW TANK PRESS
    Icon{.id = P + 10, .x = 2, .y = lamp_y(5), .show = upper_row_lamp, .bright = true},         // OVER HEAT
    Icon{.id = P + 30, .x = 2, .y = lamp_y(3), .show = flight_controls_lamp, .bright = true},   // FLIGHT CONTR
    Icon{.id = P + 20, .x = 2, .y = lamp_y(2), .show = lower_row_lamp, .bright = true},         // LOW TANK PRESS
    Icon{.id = P + 10, .x = 2, .y = lamp_y(1), .show = lower_row_lamp, .bright = true});        // OVER HEAT

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Fowarn, chain, areas, panel_light_test);
