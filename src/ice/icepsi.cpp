// Engine anti-ice air pressure, one dial per engine. The host models no such pressure: each
// needle's call steps a small model driven by the selectors, the test switch and the battery.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Icepsi");

// Tenths of psi; the model keeps them between 9 and 1001.
constinit u32 eng_antiice_press_left = 0;
constinit u32 eng_antiice_press_right = 0;

// `Tested` is the test switch position that tests this side, `Other` the one that tests the other.
template <u32& Pressure, u32& Selector, u32 Tested, u32 Other>
f64 GAUGE_CALL anti_ice_pressure(ElementBase*) {
    u32& p = Pressure;
    const u32 s = Selector, t = antiice_test_switch;
    if (p > 1000) p = 1000;
    if (p < 10) p = 10;
    if (battery_on == 0) p = 10;
    if (s == 0 || s == 2) p = 10;
    if (s == 1 && (t == 0 || t == Other)) p = step_up(p, 540);
    if (s == 3 && (t == 0 || t == Other)) p = step_up(p, 520);
    if (s == 1 && t == Tested) p = step_up(p, 1000);
    // Air on: one more step up; off: one down, so an idle dial rests just below its zero mark.
    if (s == 1 || s == 3) p = p + 1;
    if (s == 0 || s == 2) p = p - 1;
    return p;
}

NeedleScalePoint right_dial[] = {{.x = 96, .y = 90, .value = 0}, {.x = 90, .y = 80, .value = 10},
                                 {.x = 110, .y = 40, .value = 400}, {.x = 134, .y = 60, .value = 700},
                                 {.x = 130, .y = 96, .value = 1000}};
NeedleScalePoint left_dial[] = {{.x = 22, .y = 90, .value = 0}, {.x = 16, .y = 80, .value = 10},
                                {.x = 36, .y = 40, .value = 400}, {.x = 60, .y = 60, .value = 700},
                                {.x = 56, .y = 96, .value = 1000}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 112, .y = 70, .pivot_x = 30, .pivot_y = 3, .scale = scale(right_dial),
           .show = anti_ice_pressure<eng_antiice_press_right, eng_antiice_sel_right, 2, 1>},
    Needle{.id = P + 20, .x = 38, .y = 70, .pivot_x = 30, .pivot_y = 3, .scale = scale(left_dial),
           .show = anti_ice_pressure<eng_antiice_press_left, eng_antiice_sel_left, 1, 2>});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Icepsi, chain, areas, panel_light_test);
