/*
 * Turns shared switch and test states into lamp values; evaluating the APU lamp also requests the
 * bell.
 */
#include "engines/fire_warning.h"

namespace cvt::engines {

f64 GAUGE_CALL fire_test_lamp(ElementBase*) { return lamp(fire_test_active == 1); }

f64 GAUGE_CALL apu_fire_lamp(ElementBase*) {
    if (apu_gen_switch != 2 && fire_test_active != 1) return 0;
    request(SOUND_FIRE);
    return 1;
}

}  // namespace cvt::engines
