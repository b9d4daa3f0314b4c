// Cabin temperature dial, 0 to 60 deg C: the right zone's selection, while its pack and AUTO
// are on and the aircraft has power.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Cabc");

constexpr u32 cabin_temperature[] = {15, 17, 20, 21, 22, 23, 24, 25, 26, 27};

f64 GAUGE_CALL cabin_temp_needle(ElementBase*) {
    if (battery_on == 0) return 0;
    if (pack_right_switch != 1 || temp_auto_right != 1) return 0;
    return table_at(cabin_temperature, temp_select_right);
}

NeedleScalePoint cabin_scale[] = {
    {.x = 10, .y = 50, .value = 0}, {.x = 16, .y = 24, .value = 20}, {.x = 35, .y = 14, .value = 30},
    {.x = 54, .y = 24, .value = 40}, {.x = 60, .y = 50, .value = 60}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 35, .y = 40, .pivot_x = 22, .pivot_y = 3, .scale = scale(cabin_scale),
           .show = cabin_temp_needle});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Cabc, chain, areas, panel_light_test);
