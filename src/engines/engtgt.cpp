// Turbine gas temperature dials of both engines, in hundreds of degrees Celsius.
#include "engines/engine_dials.h"

namespace {
using namespace cvt;
using namespace cvt::engines;

// Two needles show the engines' gas temperatures straight from the host, through the shared clamp
// and with no power or switch condition. The gauge has no mouse areas.
constexpr s32 P = pictures_of("Engtgt");

// The last value, 3800, is also the clamp's upper limit in the layer, so a reading of 4000 stops
// on the end mark. Change both together.
NeedleScalePoint eng2_tgt_scale[] = {{.x = 90, .y = 66, .value = 0}, {.x = 134, .y = 66, .value = 3800}};
NeedleScalePoint eng1_tgt_scale[] = {{.x = 16, .y = 66, .value = 0}, {.x = 60, .y = 66, .value = 3800}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 112, .y = 44, .pivot_x = 28, .pivot_y = 3, .scale = scale(eng2_tgt_scale),
           .show = engine_dial_clamp<0.0, 3800.0>, .token = TOKEN_ENG2_TGT, .flag_80 = false,
           .failures = engine_failures},
    Needle{.id = P + 20, .x = 38, .y = 44, .pivot_x = 28, .pivot_y = 3, .scale = scale(eng1_tgt_scale),
           .show = engine_dial_clamp<0.0, 3800.0>, .token = TOKEN_ENG1_TGT, .flag_80 = false,
           .failures = engine_failures});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Engtgt, chain, areas, panel_light_test);
