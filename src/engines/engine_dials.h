// What the engine instrument dials share: every needle shows its own host variable clamped to
// the dial, with no lag; the pressure-ratio pointers rescale theirs first. The two N2 gauges and
// the two oil and fuel columns are alike but for their engine.
#pragma once

#include "frame/gauge.h"

namespace cvt::engines {

// The needle's own variable within Lo..Hi. NaN rests the needle at 0 where 0 is on the dial.
template <f64 Lo, f64 Hi>
f64 GAUGE_CALL engine_dial_clamp(ElementBase* e) {
    constexpr f64 rest = Lo <= 0 && 0 <= Hi ? 0 : Lo;
    return clamp_dial(as<ElementNeedle>(e).source.value, Lo, Hi, rest);
}

// Twice the ratio's excess over 1, stopping short of the scale's 1.8 mark.
f64 GAUGE_CALL pressure_ratio_pointer(ElementBase* e);

// The fuel temperature follows the engine's fuel pump switch and rests at 0 without power.
f64 fuel_temp_needle(u32& t, u32 pump_switch);

constexpr Fail engine_failures = fail(2, 2, 1);

// One engine's N2 dial with its pressure-ratio pointer.
extern NeedleScalePoint n2_epr_scale[2];
extern NeedleScalePoint n2_scale[3];

constexpr auto n2_layer(s32 pictures, u32 epr_token, u32 n2_token) {
    return elements(
        Icon{.id = pictures + 10, .frames = 3, .show = face_overlay_frame},
        Needle{.id = pictures + 20, .x = 39, .y = 70, .pivot_x = 12, .pivot_y = 2, .scale = scale(n2_epr_scale),
               .show = pressure_ratio_pointer, .token = epr_token, .failures = engine_failures},
        Needle{.id = pictures + 30, .x = 39, .y = 44, .pivot_x = 28, .pivot_y = 3, .scale = scale(n2_scale),
               .show = engine_dial_clamp<0.0, 120.0>, .token = n2_token, .failures = engine_failures});
}

// One engine's column: fuel temperature, oil temperature (the host's 16384 is 140 degrees, so
// -4681 is -40) and oil pressure.
extern NeedleScalePoint fuel_temp_scale[3];
extern NeedleScalePoint oil_temp_scale[3];
extern NeedleScalePoint oil_pressure_scale[2];

constexpr auto oil_and_fuel_layer(s32 pictures, ElementCallback fuel_temp, u32 oil_temp_token,
                                  u32 oil_pressure_token) {
    return elements(
        Icon{.id = pictures + 10, .frames = 3, .show = face_overlay_frame},
        Needle{.id = pictures + 20, .x = 37, .y = 150, .pivot_x = 20, .pivot_y = 2, .scale = scale(fuel_temp_scale),
               .show = fuel_temp, .failures = engine_failures},
        Needle{.id = pictures + 20, .x = 37, .y = 100, .pivot_x = 20, .pivot_y = 2, .scale = scale(oil_temp_scale),
               .show = engine_dial_clamp<-4681.0, 16384.0>, .token = oil_temp_token, .failures = engine_failures},
        Needle{.id = pictures + 20, .x = 37, .y = 50, .pivot_x = 20, .pivot_y = 2,
               .scale = scale(oil_pressure_scale), .show = engine_dial_clamp<0.0, 32768.0>, .token = oil_pressure_token,
               .failures = engine_failures});
}

}  // namespace cvt::engines
