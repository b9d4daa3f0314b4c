// The first officer's two HYD BRAKE PRESS dials.
#include "quadrant/quadrant.h"

namespace {
using namespace cvt;
using namespace cvt::quadrant;

constexpr s32 P = pictures_of("Fobrake");

// The two points lie opposite each other across the hub at 110, 50: 0 at the lower left, 4000 at
// the upper right.
NeedleScalePoint right_scale[] = {{.x = 90, .y = 70, .value = 0}, {.x = 130, .y = 30, .value = 4000}};
// The right dial's points, 70 pixels further left like the hub, so equal pressures give equal
// angles.
NeedleScalePoint left_scale[] = {{.x = 20, .y = 70, .value = 0}, {.x = 60, .y = 30, .value = 4000}};

// Neither needle names a token, so both take their reading from the shared callback.
constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 110, .y = 50, .pivot_x = 20, .pivot_y = 2, .scale = scale(right_scale),
           .show = brake_pressure_needle},
    Needle{.id = P + 20, .x = 40, .y = 50, .pivot_x = 20, .pivot_y = 2, .scale = scale(left_scale),
           .show = brake_pressure_needle});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Fobrake, chain, areas, panel_light_test);
