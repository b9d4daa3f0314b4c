// Outside air temperature dial, -60 to +60 deg C.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Oat");

// A reading past either end rests the needle there, so 75 shows as 60; with no usable value it
// stands at 0, the top of the dial.
f64 GAUGE_CALL oat_needle(ElementBase* e) { return clamp_dial(as<ElementNeedle>(e).source.value, -60, 60, 0); }

// Clockwise in value order, 0 at the top.
NeedleScalePoint oat_scale[] = {
    {.x = 15, .y = 51, .value = -60}, {.x = 7, .y = 33, .value = -40}, {.x = 15, .y = 15, .value = -20},
    {.x = 33, .y = 7, .value = 0},    {.x = 51, .y = 15, .value = 20}, {.x = 59, .y = 33, .value = 40},
    {.x = 51, .y = 51, .value = 60}};

// The scale points lie about 26 pixels round the hub at 33, 33, 45 degrees apart for 20 deg C, so
// hub and points must move together.
constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 33, .y = 33, .pivot_x = 24, .pivot_y = 2, .scale = scale(oat_scale),
           .show = oat_needle, .token = TOKEN_OAT});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Oat, chain, areas, panel_light_test);
