// STALL warning lamp on the captain's panel, and the stall warning's aural driver.
#include "warnings/warning_lamp.h"

namespace {
using namespace cvt;

using StallWarning = WarningLamp<TOKEN_STALL_WARNING, stall_warning_on, stall_test_active, SOUND_STALL>;

constexpr auto layer = StallWarning::layer(pictures_of("Stall"), 8, 6);
constexpr auto chain = lit_pair(background(pictures_of("Stall")), layer, LIT_SHOWN);
constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Stall, chain, areas, panel_light_test);
