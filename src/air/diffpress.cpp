// Cabin differential pressure, with the aircraft's altitude on the inner scale. There is no
// cabin pressure model: the pressure steps with the altitude, and the cabin pressure warning
// reads what this dial last showed.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Diffpress");

HostVar altitude_var{.token = TOKEN_ALTITUDE};

// Needle values: 10 is the dial's zero, 100 its full scale of 10 psi. An altitude on a bound, or
// between 36000 and 37000 ft, matches no row and the last value holds.
struct Step {
    f64 above, below;
    u32 pressure;
};
constexpr f64 LOWEST = -1e300, HIGHEST = 1e300;
constexpr Step steps[] = {
    {LOWEST, 100, 10},   {100, 3000, 22},     {3000, 4000, 24},    {4000, 6000, 27},    {6000, 8000, 30},
    {8000, 10000, 36},   {10000, 12000, 42},  {12000, 15500, 50},  {15500, 30000, 65},  {30000, 35000, 75},
    {35000, 36000, 77},  {37000, 38000, 84},  {38000, HIGHEST, 100},
};

f64 GAUGE_CALL differential_pressure(ElementBase*) {
    const f64 a = lookup(altitude_var);
    if (cabin_diff_pressure > 100) cabin_diff_pressure = 100;
    if (cabin_diff_pressure < 10) cabin_diff_pressure = 10;
    for (const Step& s : steps)
        if (a > s.above && a < s.below) cabin_diff_pressure = s.pressure;
    return cabin_diff_pressure;
}

f64 GAUGE_CALL altitude_pointer(ElementBase* e) {
    return clamp_dial(as<ElementNeedle>(e).source.value, 0, 50000, 0);
}

// The altitude's small scale turns over the top, left to right, so that the dial's names stand
// below the hub where neither needle goes.
NeedleScalePoint altitude_dial[] = {{.x = 44, .y = 58, .value = 0}, {.x = 72, .y = 58, .value = 50000}};
NeedleScalePoint pressure_dial[] = {{.x = 20, .y = 90, .value = 0}, {.x = 16, .y = 80, .value = 10},
                                    {.x = 58, .y = 12, .value = 66}, {.x = 96, .y = 40, .value = 75},
                                    {.x = 96, .y = 90, .value = 100}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 58, .y = 58, .pivot_x = 14, .pivot_y = 2, .scale = scale(altitude_dial),
           .show = altitude_pointer, .token = TOKEN_ALTITUDE},
    Needle{.id = P + 30, .x = 58, .y = 58, .pivot_x = 40, .pivot_y = 3, .scale = scale(pressure_dial),
           .show = differential_pressure});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Diffpress, chain, areas, panel_light_test);
