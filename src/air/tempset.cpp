// Selected-temperature indicator: two needles repeat the selections while AUTO is on.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Tempset");

constinit u32 tempset_switch = 0;   // shown only

// With AUTO off the needle gets 0, the same value as a selection of 0, so the dial cannot tell the
// two apart.
f64 GAUGE_CALL right_selection(ElementBase*) { return temp_auto_right == 1 ? temp_select_right : 0; }
f64 GAUGE_CALL left_selection(ElementBase*) { return temp_auto_left == 1 ? temp_select_left : 0; }

// The scale runs to 10, but the selector clicks in Tempcon stop at 9, one short of its end point.
NeedleScalePoint right_scale[] = {{.x = 110, .y = 60, .value = 0}, {.x = 170, .y = 20, .value = 10}};
NeedleScalePoint left_scale[] = {{.x = 14, .y = 60, .value = 0}, {.x = 74, .y = 20, .value = 10}};

// Scale points lie 30 either side of their needle's hub in x (110 and 170 around 140), so moving a
// needle means moving its scale too.
constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 140, .y = 60, .pivot_x = 30, .pivot_y = 3, .scale = scale(right_scale),
           .show = right_selection},
    Needle{.id = P + 20, .x = 44, .y = 60, .pivot_x = 30, .pivot_y = 3, .scale = scale(left_scale),
           .show = left_selection},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 80, .y = 70, .show = shows<tempset_switch>});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse(click({80, 70, 24, 40}, toggle_click<tempset_switch>));

}  // namespace

CVT_GAUGE(Tempset, chain, areas, panel_light_test);
