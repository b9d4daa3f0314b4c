// Wing tank quantity dial: left and right needles, 0 to 9 thousand pounds over the host's
// 0 to 1280. No power needed.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Fuelrl");

f64 GAUGE_CALL wing_tank_needle(ElementBase* e) { return clamp_dial(as<ElementNeedle>(e).source.value, 0, 1280, 0); }

// Both scales run clockwise: the left tank up the left side, the right tank down the right.
NeedleScalePoint right_tank_scale[] = {{.x = 100, .y = 24, .value = 0}, {.x = 100, .y = 96, .value = 1280}};
NeedleScalePoint left_tank_scale[] = {{.x = 46, .y = 96, .value = 0}, {.x = 46, .y = 24, .value = 1280}};

constexpr Fail quantity_failures = fail(2, 10, 1);

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 73, .y = 60, .pivot_x = 34, .pivot_y = 3, .scale = scale(right_tank_scale),
           .show = wing_tank_needle, .token = TOKEN_FUEL_QTY_RIGHT, .failures = quantity_failures},
    Needle{.id = P + 20, .x = 73, .y = 60, .pivot_x = 34, .pivot_y = 3, .scale = scale(left_tank_scale),
           .show = wing_tank_needle, .token = TOKEN_FUEL_QTY_LEFT, .failures = quantity_failures});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Fuelrl, chain, areas, panel_light_test);
