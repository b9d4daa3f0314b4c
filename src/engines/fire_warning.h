// The fire warning lamps of both pilots' rows. The cockpit has no fire model: the lamps answer
// the fire test, and the APU FIRE lamps also the APU generator switch's TEST position.
#pragma once

#include "frame/gauge.h"

namespace cvt::engines {

// Lit while the fire test runs.
f64 GAUGE_CALL fire_test_lamp(ElementBase*);

// APU FIRE: lit by the generator's TEST position or the fire test, ringing the bell on every
// call it is lit, so the bell starts again as soon as it has played.
f64 GAUGE_CALL apu_fire_lamp(ElementBase*);

// A row of ENG 2, APU and ENG 1 FIRE lamps, glowing by themselves in both layers.
constexpr auto fire_lamp_row(s32 pictures, ElementCallback eng1_lamp) {
    return elements(
        Icon{.id = pictures + 10, .x = 330, .y = 6, .show = fire_test_lamp, .bright = true},   // ENG 2 FIRE
        Icon{.id = pictures + 20, .x = 190, .y = 6, .show = apu_fire_lamp, .bright = true},    // APU FIRE
        Icon{.id = pictures + 30, .x = 50, .y = 6, .show = eng1_lamp, .bright = true});        // ENG 1 FIRE
}

}  // namespace cvt::engines
