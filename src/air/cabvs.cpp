// Cabin rate of climb: there is no cabin pressure model, the cabin climbs at a third of the
// aircraft's rate.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Cabvs");

// The host's vertical speed in its own units; feet per minute on the dial, up positive.
f64 GAUGE_CALL cabin_rate_of_climb(ElementBase* e) {
    const f64 v = as<ElementNeedle>(e).source.value / 3;
    return clamp_dial(v, -2000, 2000, 0);
}

// Clockwise in value order: 0 at nine o'clock, climb above it, descent below.
NeedleScalePoint dial[] = {{.x = 52, .y = 62, .value = -2000}, {.x = 36, .y = 66, .value = -1500},
                           {.x = 20, .y = 59, .value = -1000}, {.x = 13, .y = 50, .value = -500},
                           {.x = 10, .y = 38, .value = 0},     {.x = 13, .y = 26, .value = 500},
                           {.x = 20, .y = 17, .value = 1000},  {.x = 36, .y = 10, .value = 1500},
                           {.x = 52, .y = 14, .value = 2000}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 38, .y = 38, .pivot_x = 28, .pivot_y = 3, .scale = scale(dial),
           .show = cabin_rate_of_climb, .token = TOKEN_VERTICAL_SPEED});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Cabvs, chain, areas, panel_light_test);
