// Engine 2's oil pressure, oil temperature and fuel temperature. Only the fuel temperature
// needs electrical power; it has no host variable and follows the engine's fuel pump switch.
#include "engines/engine_dials.h"

namespace {
using namespace cvt;

constinit u32 eng2_fuel_temp = 0;

f64 GAUGE_CALL fuel_temp(ElementBase*) { return engines::fuel_temp_needle(eng2_fuel_temp, fuel_pump_switch_2); }

constexpr auto layer = engines::oil_and_fuel_layer(pictures_of("Eng2ins"), fuel_temp, TOKEN_ENG2_OIL_TEMP,
                                                   TOKEN_ENG2_OIL_PRESSURE);
constexpr auto chain = lit_pair(background(pictures_of("Eng2ins")), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Eng2ins, chain, areas, panel_light_test);
