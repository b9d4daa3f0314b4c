// Engine 1's oil pressure, oil temperature and fuel temperature. Only the fuel temperature
// needs electrical power; it has no host variable and follows the engine's fuel pump switch.
#include "engines/engine_dials.h"

namespace {
using namespace cvt;

constinit u32 eng1_fuel_temp = 0;

f64 GAUGE_CALL fuel_temp(ElementBase*) { return engines::fuel_temp_needle(eng1_fuel_temp, fuel_pump_switch_1); }

constexpr auto layer = engines::oil_and_fuel_layer(pictures_of("Eng1ins"), fuel_temp, TOKEN_ENG1_OIL_TEMP,
                                                   TOKEN_ENG1_OIL_PRESSURE);
constexpr auto chain = lit_pair(background(pictures_of("Eng1ins")), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Eng1ins, chain, areas, panel_light_test);
