// The first officer's fire warning lamps: the captain's row without the end of the fire test.
#include "engines/fire_warning.h"

namespace {
using namespace cvt;

constexpr auto layer = engines::fire_lamp_row(pictures_of("Fofire"), engines::fire_test_lamp);
constexpr auto chain = lit_pair(background(pictures_of("Fofire")), layer, LIT_SHOWN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Fofire, chain, areas, panel_light_test);
