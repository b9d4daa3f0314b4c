#include "engines/engine_dials.h"

namespace cvt::engines {

f64 GAUGE_CALL pressure_ratio_pointer(ElementBase* e) {
    const f64 v = 2 * (as<ElementNeedle>(e).source.value - 1) + 1;
    return clamp_dial(v, 1, 1.78, 1);
}

f64 fuel_temp_needle(u32& t, u32 pump_switch) {
    if (t > 1700) t = 1700;
    if (pump_switch == 1) t = 950;
    if (pump_switch == 0) t = 850;
    if (battery_on == 0) t = 0;
    return t;
}

// Dial points in gauge pixels; both engines' gauges draw the same dials.
NeedleScalePoint n2_epr_scale[2] = {{.x = 27, .y = 78, .value = 1}, {.x = 51, .y = 78, .value = 1.8}};
NeedleScalePoint n2_scale[3] = {
    {.x = 17, .y = 64, .value = 0}, {.x = 63, .y = 40, .value = 100}, {.x = 61, .y = 62, .value = 120}};

// Degrees Celsius from -40 to 120 on both temperature dials; the fuel needle's 400 is 0 degrees.
NeedleScalePoint fuel_temp_scale[3] = {
    {.x = 19, .y = 162, .value = 0}, {.x = 25, .y = 134, .value = 400}, {.x = 55, .y = 162, .value = 1700}};
NeedleScalePoint oil_temp_scale[3] = {
    {.x = 19, .y = 112, .value = -4681}, {.x = 25, .y = 84, .value = 0}, {.x = 55, .y = 112, .value = 16384}};
NeedleScalePoint oil_pressure_scale[2] = {{.x = 19, .y = 62, .value = 0}, {.x = 55, .y = 62, .value = 32768}};

}  // namespace cvt::engines
