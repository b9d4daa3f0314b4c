// Centre tank quantity dial, 0 to 6 thousand pounds over the host's 0 to 830, with its test
// switch: the test stands the needle at mid-scale for five seconds. No power needed.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Fuelc");

constinit u32 fuel_center_test_active = 0;
constinit u32 fuel_center_test_end = 0;
constinit u32 fuel_center_test_now = 0;

HostVar fuel_center_test_clock{.token = TOKEN_TIME_SECONDS};

PressTest center_test() { return {fuel_center_test_end, fuel_center_test_now}; }

// The needle runs the test out.
f64 GAUGE_CALL center_tank_needle(ElementBase* e) {
    const f64 quantity = clamp_dial(as<ElementNeedle>(e).source.value, 0, 830, 0);
    center_test().step(fuel_center_test_active, fuel_center_test_clock, 5);
    return fuel_center_test_active == 1 ? 415 : quantity;
}

s32 GAUGE_CALL test_click(PixelPoint*, u32) {
    center_test().press(fuel_center_test_active, fuel_center_test_clock, 5);
    return 0;
}

NeedleScalePoint center_tank_scale[] = {{.x = 20, .y = 70, .value = 0}, {.x = 90, .y = 70, .value = 830}};

constexpr Fail quantity_failures = fail(2, 10, 1);

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Icon{.id = P + 20, .x = 89, .y = 86, .show = shows<fuel_center_test_active>},   // TEST: released, held; clear of the scale
    Needle{.id = P + 30, .x = 55, .y = 60, .pivot_x = 34, .pivot_y = 3, .scale = scale(center_tank_scale),
           .show = center_tank_needle, .token = TOKEN_FUEL_QTY_CENTER, .failures = quantity_failures});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse(click({89, 86, 22, 22}, test_click));

}  // namespace

CVT_GAUGE(Fuelc, chain, areas, panel_light_test);
