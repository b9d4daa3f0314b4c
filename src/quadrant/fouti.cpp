// Fluid pressure and quantity of the utility hydraulic system, on the first officer's panel.
#include "quadrant/hydraulic_dials.h"

namespace {
using namespace cvt;

constexpr auto layer = quadrant::hydraulic_dials(pictures_of("Fouti"), TOKEN_HYD_UTIL_PRESSURE, TOKEN_HYD_UTIL_QUANTITY);

constexpr auto chain = lit_pair(background(pictures_of("Fouti")), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Fouti, chain, areas, panel_light_test);
