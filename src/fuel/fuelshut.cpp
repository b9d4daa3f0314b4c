// SHUT lamp: lit until both engine fuel valves are wholly open.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

HostVar eng1_fuel_valve{.token = TOKEN_ENG1_FUEL_VALVE};
HostVar eng2_fuel_valve{.token = TOKEN_ENG2_FUEL_VALVE};

// Frame 0 shows SHUT, frame 1 is dark.
f64 GAUGE_CALL shut_legend(ElementBase*) {
    const f64 valve_1 = lookup(eng1_fuel_valve);
    const f64 valve_2 = lookup(eng2_fuel_valve);
    return lamp(valve_1 == 1.0 && valve_2 == 1.0);
}

constexpr auto layer = elements(Icon{.id = pictures::RED_LAMP, .x = 8, .y = 8, .show = shut_legend});

constexpr auto chain = lit_pair(background(pictures_of("Fuelshut")), layer, LIT_SHOWN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Fuelshut, chain, areas, panel_light_test);
