// Left and right duct temperature dials, 0 to 60 deg C. The host has no air conditioning: each
// needle steps its duct's temperature once per call from the air conditioning switches and
// judges whether the duct is within limits for the DUCT OVERHEAT lamp.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Ductc");

struct Zone {
    u32& pack;
    u32& automatic;
    u32& selection;
    u32& within_limits;
    u32 temperature = 0;   // deg C
};
constinit Zone left_zone{pack_left_switch, temp_auto_left, temp_select_left, duct_left_ok};
constinit Zone right_zone{pack_right_switch, temp_auto_right, temp_select_right, duct_right_ok};

constexpr u32 duct_target[] = {10, 15, 18, 22, 25, 27, 35, 40, 55, 60};

// Regulated, the duct takes its target at once. Unregulated it climbs by 1 a call and settles
// at 61; the flag is judged on the previous call's temperature, so the lamp follows a call late.
template <Zone& Z>
f64 GAUGE_CALL duct_temp_update(ElementBase*) {
    u32& t = Z.temperature;
    if (t > 60) t = 60;
    if (t < 2) t = 2;
    if (t > 55) Z.within_limits = 0;
    if (t < 55) Z.within_limits = 1;
    if (Z.pack == 1) t += 1;
    if (Z.automatic == 1 && Z.pack == 1) {
        if (duct_regulation_off == 0) t = table_at(duct_target, Z.selection);
    } else {
        t = 10;
    }
    if (battery_on == 0) t = 2;
    return t;
}

NeedleScalePoint right_scale[] = {{.x = 90, .y = 60, .value = 0}, {.x = 146, .y = 60, .value = 60}};
NeedleScalePoint left_scale[] = {{.x = 12, .y = 60, .value = 0}, {.x = 68, .y = 60, .value = 60}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 118, .y = 60, .pivot_x = 26, .pivot_y = 3, .scale = scale(right_scale),
           .show = duct_temp_update<right_zone>},
    Needle{.id = P + 20, .x = 40, .y = 60, .pivot_x = 26, .pivot_y = 3, .scale = scale(left_scale),
           .show = duct_temp_update<left_zone>});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Ductc, chain, areas, panel_light_test);
