// Fuel totaliser: left and right displays showing their side's tank quantity, fuel flow or fuel
// used, and a centre display showing the gross weight or the fuel weight. No fuel model: every
// number comes from the host's tanks, flows and total on each update, and from references taken
// when the host attaches the gauge and when RESET is pressed.
#include <cmath>

#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Ffsys");

constinit u32 fuel_totalizer_used_mode = 0;   // 1: the side displays show fuel used
constinit u32 fuel_totalizer_hold = 0;        // 1: and keep their last text
constinit u32 fuel_totalizer_fuel_only = 0;   // 1: the centre display leaves out the empty aircraft
constinit f64 fuel_totalizer_ref_left = 0;    // host quantity units
constinit f64 fuel_totalizer_ref_right = 0;

HostVar tank_left{.token = TOKEN_FUEL_QTY_LEFT};
HostVar tank_right{.token = TOKEN_FUEL_QTY_RIGHT};
HostVar tank_center{.token = TOKEN_FUEL_QTY_CENTER};
HostVar eng1_fuel_flow{.token = TOKEN_ENG1_FUEL_FLOW};
HostVar eng2_fuel_flow{.token = TOKEN_ENG2_FUEL_FLOW};
HostVar fuel_total{.token = TOKEN_FUEL_TOTAL};

constexpr const char* BLANK = "   ";

// When the host attaches the gauge each side's reference is its wing tank and half the centre
// tank, in whole units. A negative tank counts as empty.
void take_attach_references() {
    const f64 half_center = to_u32(lookup(tank_center) / 2.0);
    fuel_totalizer_ref_left = f64(to_u32(lookup(tank_left))) + half_center;
    fuel_totalizer_ref_right = f64(to_u32(lookup(tank_right))) + half_center;
}

struct Side {
    HostVar& flow;
    HostVar& tank;
    const f64& reference;
    const u32& selector;
};

// A flow of 9999 hundreds or more does not fit and blanks the display; fuel used below zero
// (more in the tank than at the reference) reads 000.
f64 side_display(ElementBase* e, const Side& side) {
    const f64 flow = lookup(side.flow) / 100;
    const f64 tank = lookup(side.tank);
    const f64 quantity = tank / 10;
    const f64 used = side.reference - tank;
    f64 value = battery_on;
    if (fuel_totalizer_power != 1) {
        put_text(e, BLANK);
    } else if (fuel_totalizer_used_mode == 0) {
        switch (side.selector) {
            case 0:
                put_number(e, "%03d", to_s32(quantity));
                value = quantity;
                break;
            case 1:
                if (flow < 9999) {
                    put_number(e, "%03d", s32(to_u32(flow) / 10));
                    value = flow;
                } else {
                    put_text(e, BLANK);
                }
                break;
            case 2: put_text(e, "000"); break;
            default: put_text(e, BLANK); break;
        }
    } else if (fuel_totalizer_hold == 0) {
        put_number(e, "%03d", s32(to_u32(used) / 10));   // at most 429496729: no wrap
        value = used;
    } else {
        value = 0;   // held: the host keeps the last text
    }
    if (battery_on == 0) put_text(e, BLANK);
    return value;
}

f64 GAUGE_CALL left_display(ElementBase* e) {
    return side_display(e, {eng1_fuel_flow, tank_left, fuel_totalizer_ref_left, fuel_ind_select_1});
}
f64 GAUGE_CALL right_display(ElementBase* e) {
    return side_display(e, {eng2_fuel_flow, tank_right, fuel_totalizer_ref_right, fuel_ind_select_2});
}

// Gross weight in hundreds of kilograms from the total in US gallons; 171 is the aircraft
// without fuel.
f64 GAUGE_CALL weight_display(ElementBase* e) {
    const f64 w = as<ElementString>(e).source_1.value / 100 * 3.7862 * 0.7911 + 171;
    if (fuel_totalizer_power == 1)
        put_number(e, "%03d", to_s32(std::trunc(w) - (fuel_totalizer_fuel_only == 1 ? 171 : 0)));
    else
        put_text(e, BLANK);
    if (battery_on == 0) put_text(e, BLANK);
    return w;
}

// The amber dot warns of low fuel while its side shows the flow.
template <const u32& Selector>
f64 GAUGE_CALL low_fuel_dot(ElementBase*) {
    const f64 total = lookup(fuel_total);
    return lamp(Selector == 1 && total < 250);
}

template <const u32& Selector>
f64 GAUGE_CALL blank_selector_dot(ElementBase*) { return lamp(Selector == 2); }

// Every press takes the wing tanks as they stand and sets or releases the hold.
s32 GAUGE_CALL reset_click(PixelPoint*, u32) {
    fuel_totalizer_ref_left = lookup(tank_left);
    fuel_totalizer_ref_right = lookup(tank_right);
    fuel_totalizer_hold = 1 - fuel_totalizer_hold;
    request(SOUND_CLICK);
    return 0;
}

constexpr Text display(s32 x, ElementCallback show, u32 token = 0) {
    return Text{.x = x, .y = 22, .width = 40, .height = 20, .show = show, .max_length = 3, .token = token};
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 110, .y = 56, .show = shows<fuel_totalizer_fuel_only>},   // FUEL ONLY lamp
    Icon{.id = P + 10, .x = 42, .y = 56, .show = shows<fuel_totalizer_used_mode>},    // FUEL USED lamp
    Icon{.id = P + 20, .x = 116, .y = 8, .show = low_fuel_dot<fuel_ind_select_2>, .bright = true},
    Icon{.id = P + 20, .x = 22, .y = 8, .show = low_fuel_dot<fuel_ind_select_1>, .bright = true},
    Icon{.id = P + 30, .x = 128, .y = 8, .show = blank_selector_dot<fuel_ind_select_2>, .bright = true},
    Icon{.id = P + 30, .x = 10, .y = 8, .show = blank_selector_dot<fuel_ind_select_1>, .bright = true},
    display(54, weight_display, TOKEN_FUEL_TOTAL),
    display(100, right_display),
    display(6, left_display));

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({8, 56, 28, 22}, toggle_click<fuel_totalizer_power, 0, SOUND_CLICK>),
    click({42, 56, 28, 22}, toggle_click<fuel_totalizer_used_mode, 0, SOUND_CLICK>),
    click({76, 56, 28, 22}, reset_click),
    click({110, 56, 28, 22}, toggle_click<fuel_totalizer_fuel_only, 0, SOUND_CLICK>));

void GAUGE_CALL totalizer_callback(GaugeHeader* gauge, u32 service, u32 extra) {
    panel_light_test(gauge, service, extra);
    if (service == SERVICE_ATTACH) take_attach_references();
}

}  // namespace

CVT_GAUGE(Ffsys, chain, areas, totalizer_callback);
