// N1 dials of both engines, each with its small pressure-ratio pointer.
#include "engines/engine_dials.h"

namespace {
using namespace cvt;
using namespace cvt::engines;

// Four needles each read one host variable: an N1 needle and a pressure-ratio pointer per engine.
// The callbacks and failure setting come from the shared engine dials, while the scales are local
// because their pixels belong to this panel. No switch or battery word gates the needles.
constexpr s32 P = pictures_of("Engn1");

// Percent RPM, red beyond 100; the pressure-ratio arc below the hub.
NeedleScalePoint eng2_epr_scale[] = {{.x = 102, .y = 78, .value = 1}, {.x = 126, .y = 78, .value = 1.8}};
// The middle point pins 100 to its own mark, splitting the dial into 0 to 100 and 100 to 120.
NeedleScalePoint eng2_n1_scale[] = {
    {.x = 92, .y = 64, .value = 0}, {.x = 138, .y = 40, .value = 100}, {.x = 136, .y = 62, .value = 120}};
NeedleScalePoint eng1_epr_scale[] = {{.x = 26, .y = 78, .value = 1}, {.x = 50, .y = 78, .value = 1.8}};
// Engine 1's points are engine 2's moved 76 pixels left, matching needle x 38 against 114.
NeedleScalePoint eng1_n1_scale[] = {
    {.x = 16, .y = 64, .value = 0}, {.x = 62, .y = 40, .value = 100}, {.x = 60, .y = 62, .value = 120}};

// The pointers show a ratio of 1.3 as 1.6, and hold at 1.78 from 1.39 upwards.
constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 114, .y = 70, .pivot_x = 12, .pivot_y = 2, .scale = scale(eng2_epr_scale),
           .show = pressure_ratio_pointer, .token = TOKEN_ENG2_EPR, .failures = engine_failures},
    Needle{.id = P + 30, .x = 114, .y = 44, .pivot_x = 28, .pivot_y = 3, .scale = scale(eng2_n1_scale),
           .show = engine_dial_clamp<0.0, 120.0>, .token = TOKEN_ENG2_N1, .failures = engine_failures},
    Needle{.id = P + 20, .x = 38, .y = 70, .pivot_x = 12, .pivot_y = 2, .scale = scale(eng1_epr_scale),
           .show = pressure_ratio_pointer, .token = TOKEN_ENG1_EPR, .failures = engine_failures},
    Needle{.id = P + 30, .x = 38, .y = 44, .pivot_x = 28, .pivot_y = 3, .scale = scale(eng1_n1_scale),
           .show = engine_dial_clamp<0.0, 120.0>, .token = TOKEN_ENG1_N1, .failures = engine_failures});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Engn1, chain, areas, panel_light_test);
