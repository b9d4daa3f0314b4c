// Fluid pressure and quantity of the flight hydraulic system, on the first officer's panel.
#include "quadrant/hydraulic_dials.h"

namespace {
using namespace cvt;

constexpr auto layer = quadrant::hydraulic_dials(pictures_of("Foflt"), TOKEN_HYD_FLIGHT_PRESSURE, TOKEN_HYD_FLIGHT_QUANTITY);

constexpr auto chain = lit_pair(background(pictures_of("Foflt")), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Foflt, chain, areas, panel_light_test);
