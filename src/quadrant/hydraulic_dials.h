// The first officer's fluid pressure and quantity dials, alike for the utility and the flight
// system: host values held on their scales.
#pragma once

#include "frame/gauge.h"

namespace cvt::quadrant {

inline f64 GAUGE_CALL hyd_pressure_needle(ElementBase* e) {
    return clamp_dial(as<ElementNeedle>(e).source.value, 0, 14500000, 0);   // the dial reads 0 to 4000 psi
}
inline f64 GAUGE_CALL hyd_quantity_needle(ElementBase* e) {
    return clamp_dial(as<ElementNeedle>(e).source.value, 0, 20000, 0);      // 16384 is FULL
}

inline NeedleScalePoint hyd_pressure_scale[] = {{.x = 64, .y = 56, .value = 0}, {.x = 144, .y = 56, .value = 14500000}};
inline NeedleScalePoint hyd_quantity_scale[] = {
    {.x = 4, .y = 56, .value = 0}, {.x = 54, .y = 46, .value = 16384}, {.x = 68, .y = 56, .value = 20000}};

// Face overlay (dark, dim, bright), HYD PRESSURE, HYDR FLUID QUANT.
constexpr auto hydraulic_dials(s32 pictures, u32 pressure, u32 quantity) {
    return elements(
        Icon{.id = pictures + 10, .frames = 3, .show = face_overlay_frame},
        Needle{.id = pictures + 20, .x = 104, .y = 66, .pivot_x = 30, .pivot_y = 2, .scale = scale(hyd_pressure_scale),
               .show = hyd_pressure_needle, .token = pressure},
        Needle{.id = pictures + 30, .x = 34, .y = 66, .pivot_x = 20, .pivot_y = 2, .scale = scale(hyd_quantity_scale),
               .show = hyd_quantity_needle, .token = quantity});
}

}  // namespace cvt::quadrant
