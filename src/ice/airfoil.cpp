// Wing anti-ice temperature, one dial per wing, with a two-position lever. The host models no
// wing temperature: each needle's call steps a small model driven by the valve switches, the
// lever and the battery.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Airfoil");

// Tenths of a degree Celsius.
constinit u32 wing_antiice_temp_left = 0;
constinit u32 wing_antiice_temp_right = 0;
constinit u32 airfoil_switch = 0;

// The right wing runs warmer; the lever raises both by a degree.
template <u32& Temp, u32& Valve, u32 Cap, u32 LeverCap>
f64 GAUGE_CALL wing_temperature(ElementBase*) {
    u32& t = Temp;
    if (t > 1200) t = 1200;
    if (t < 10) t = 10;
    if (battery_on == 0) t = 10;
    if (Valve == 0) t = 10;
    if (Valve == 1 && airfoil_switch == 0) t = step_up(t, Cap);
    if (Valve == 1 && airfoil_switch == 1) t = step_up(t, LeverCap);
    // Open: one more step up; closed: one down, so a cold dial rests just below its zero mark.
    if (Valve == 1) t = t + 1;
    if (Valve == 0) t = t - 1;
    return t;
}

NeedleScalePoint right_dial[] = {{.x = 104, .y = 96, .value = 0}, {.x = 100, .y = 86, .value = 10},
                                 {.x = 126, .y = 40, .value = 600}, {.x = 150, .y = 96, .value = 1200}};
NeedleScalePoint left_dial[] = {{.x = 24, .y = 96, .value = 0}, {.x = 20, .y = 86, .value = 10},
                                {.x = 46, .y = 40, .value = 600}, {.x = 70, .y = 96, .value = 1200}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 70, .y = 110, .show = shows<airfoil_switch>},
    Needle{.id = P + 20, .x = 126, .y = 76, .pivot_x = 30, .pivot_y = 3, .scale = scale(right_dial),
           .show = wing_temperature<wing_antiice_temp_right, wing_antiice_valve_right, 580, 590>},
    Needle{.id = P + 20, .x = 46, .y = 76, .pivot_x = 30, .pivot_y = 3, .scale = scale(left_dial),
           .show = wing_temperature<wing_antiice_temp_left, wing_antiice_valve_left, 500, 510>});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse(click({70, 110, 24, 40}, toggle_click<airfoil_switch>));

}  // namespace

CVT_GAUGE(Airfoil, chain, areas, panel_light_test);
