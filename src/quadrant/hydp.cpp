// Hydraulic switch panel: two rows of four switches, one per flight-control column, each with a
// label lamp that glows while it is on. The switches send nothing; the first officer's lamps
// follow them.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Hydp");

// The switch is a template argument because the callback receives only its element; each switch
// thus gets its own function with the signature the gauge expects.
template <u32& Switch>
f64 GAUGE_CALL hyd_label_lamp(ElementBase*) { return lamp(Switch == 1); }
template <u32& Switch>
f64 GAUGE_CALL hyd_switch_picture(ElementBase*) { return Switch; }

// Changes the shared word itself, which the first officer's warning lamps also read: one switch at
// 0 is enough to light its row's lamps there.
template <u32& Switch>
s32 GAUGE_CALL hyd_switch_click(PixelPoint*, u32) {
    Switch = toggled(Switch);
    request(SOUND_KIPPCLICK);
    return 0;
}

// Each value is both the label's picture id and, through column_x, its place in the row, so the
// ids must stay 10 apart in this order.
enum Legend : s32 { AILERON = P + 10, ELEVATOR = P + 20, STABIL = P + 30, RUDDER = P + 40 };
// Columns run from right to left, 52 apart: STABIL is 20 above AILERON, so 164 - 20 / 10 * 52 =
// 60; RUDDER ends at 8.
constexpr s32 column_x(Legend l) { return 164 - (l - AILERON) / 10 * 52; }
// An upper switch area starts at 8 + 21 = 29 and is 40 high, so it ends at 69, just short of the
// lower row at 70.
constexpr s32 LOWER_ROW = 70, UPPER_ROW = 8;

template <u32& Switch>
constexpr Icon label(Legend l, s32 row) { return {.id = l, .x = column_x(l), .y = row, .show = hyd_label_lamp<Switch>, .bright = true}; }
// The token does not choose the frame, since hyd_switch_picture reads the switch word; only the
// upper aileron toggle passes one.
template <u32& Switch>
constexpr Icon toggle(Legend l, s32 row, u32 token = 0) {
    return {.id = pictures::TOGGLE_SWITCH, .x = column_x(l) + 6, .y = row + 21, .show = hyd_switch_picture<Switch>, .token = token};
}
// Uses the same offsets as toggle, 6 across and 21 down, so that the click lands on the picture;
// change both together.
template <u32& Switch>
constexpr Areas<1> area(Legend l, s32 row) { return click({column_x(l) + 6, row + 21, 24, 40}, hyd_switch_click<Switch>); }

constexpr auto layer = elements(
    label<hyd_switch_lower_rudder>(RUDDER, LOWER_ROW), toggle<hyd_switch_lower_rudder>(RUDDER, LOWER_ROW),
    label<hyd_switch_lower_stabil>(STABIL, LOWER_ROW), toggle<hyd_switch_lower_stabil>(STABIL, LOWER_ROW),
    label<hyd_switch_lower_elevator>(ELEVATOR, LOWER_ROW), toggle<hyd_switch_lower_elevator>(ELEVATOR, LOWER_ROW),
    label<hyd_switch_lower_aileron>(AILERON, LOWER_ROW), toggle<hyd_switch_lower_aileron>(AILERON, LOWER_ROW),
    label<hyd_switch_upper_rudder>(RUDDER, UPPER_ROW), toggle<hyd_switch_upper_rudder>(RUDDER, UPPER_ROW),
    label<hyd_switch_upper_stabil>(STABIL, UPPER_ROW), toggle<hyd_switch_upper_stabil>(STABIL, UPPER_ROW),
    label<hyd_switch_upper_elevator>(ELEVATOR, UPPER_ROW), toggle<hyd_switch_upper_elevator>(ELEVATOR, UPPER_ROW),
    label<hyd_switch_upper_aileron>(AILERON, UPPER_ROW),
    toggle<hyd_switch_upper_aileron>(AILERON, UPPER_ROW, TOKEN_HYD_SWITCH));

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    area<hyd_switch_lower_rudder>(RUDDER, LOWER_ROW), area<hyd_switch_lower_stabil>(STABIL, LOWER_ROW),
    area<hyd_switch_lower_elevator>(ELEVATOR, LOWER_ROW), area<hyd_switch_lower_aileron>(AILERON, LOWER_ROW),
    area<hyd_switch_upper_rudder>(RUDDER, UPPER_ROW), area<hyd_switch_upper_stabil>(STABIL, UPPER_ROW),
    area<hyd_switch_upper_elevator>(ELEVATOR, UPPER_ROW), area<hyd_switch_upper_aileron>(AILERON, UPPER_ROW));

}  // namespace

CVT_GAUGE(Hydp, chain, areas, panel_light_test);
