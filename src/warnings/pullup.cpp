// PULL UP lamp on the captain's panel, and the ground proximity warning's aural driver.
#include "warnings/warning_lamp.h"

namespace {
using namespace cvt;

using GroundProximityWarning = WarningLamp<TOKEN_GPWS_WARNING, gpws_on, gpws_test_active, SOUND_GPWS>;

constexpr auto layer = GroundProximityWarning::layer(pictures_of("Pullup"), 2, 4);
constexpr auto chain = lit_pair(background(pictures_of("Pullup")), layer, LIT_SHOWN);
constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Pullup, chain, areas, panel_light_test);
