// The captain's vertical speed indicator, -6000 to +6000 ft/min, with its power flag.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Vsitcas");

// The host's 1/256 m/s to ft/min, held on the dial; the needle's own value takes the clamp.
f64 GAUGE_CALL vsi_needle(ElementBase* e) {
    HostVar& vertical_speed = as<ElementNeedle>(e).source;
    vertical_speed.value = clamp_dial(vertical_speed.value / 1.30048, -6000, 6000, 0);
    return vertical_speed.value;
}

NeedleScalePoint vsi_scale[] = {
    {.x = 96, .y = 62, .value = -6000}, {.x = 89, .y = 79, .value = -4000}, {.x = 79, .y = 89, .value = -3000},
    {.x = 62, .y = 96, .value = -2000}, {.x = 48, .y = 96, .value = -1500}, {.x = 31, .y = 89, .value = -1000},
    {.x = 19, .y = 76, .value = -500},  {.x = 14, .y = 66, .value = -300},  {.x = 13, .y = 55, .value = 0},
    {.x = 14, .y = 44, .value = 300},   {.x = 19, .y = 34, .value = 500},   {.x = 31, .y = 21, .value = 1000},
    {.x = 48, .y = 14, .value = 1500},  {.x = 62, .y = 14, .value = 2000},  {.x = 79, .y = 21, .value = 3000},
    {.x = 89, .y = 31, .value = 4000},  {.x = 96, .y = 48, .value = 6000}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 55, .y = 55, .pivot_x = 40, .pivot_y = 3, .scale = scale(vsi_scale),
           .show = vsi_needle, .token = TOKEN_VERTICAL_SPEED, .failures = fail(2, 19, 1)},
    // Battery master 0 shows the flag, 1 a blank frame.
    Icon{.id = P + 30, .x = 42, .y = 32, .token = TOKEN_BATTERY_MASTER, .dim_when_lit = true,
         .failures = FAIL_2});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Vsitcas, chain, areas, panel_light_test);
