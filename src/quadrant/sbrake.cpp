// STAB. TRIM and SPEED BRAKE dials.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Sbrake");

// The host's speed brake fully out reads 1.0; the needle shows it only with the lever out.
f64 GAUGE_CALL speedbrake_needle(ElementBase* e) {
    f64 v = finite_or(as<ElementNeedle>(e).source.value, 0);
    if (v == 1.0) v = 60;
    return speedbrake_lever_out == 0 ? 0 : v;
}

f64 GAUGE_CALL stab_trim_needle(ElementBase* e) { return finite_or(as<ElementNeedle>(e).source.value * 10, 0); }

NeedleScalePoint speedbrake_scale[] = {
    {.x = 14, .y = 60, .value = 0}, {.x = 24, .y = 34, .value = 30}, {.x = 44, .y = 24, .value = 60}};
NeedleScalePoint stab_trim_scale[] = {   // NOSE DN to NOSE UP
    {.x = 14, .y = 120, .value = -3}, {.x = 24, .y = 100, .value = 0}, {.x = 54, .y = 96, .value = 9}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 34, .y = 50, .pivot_x = 18, .pivot_y = 2, .scale = scale(speedbrake_scale),
           .show = speedbrake_needle, .token = TOKEN_SPEED_BRAKE},
    Needle{.id = P + 20, .x = 34, .y = 116, .pivot_x = 18, .pivot_y = 2, .scale = scale(stab_trim_scale),
           .show = stab_trim_needle, .token = TOKEN_STAB_TRIM});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Sbrake, chain, areas, panel_light_test);
