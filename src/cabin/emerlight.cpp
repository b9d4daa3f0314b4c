// Emergency lights on the overhead: the lever and its three lamps. Nothing outside the panel
// follows it.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Emerlight");

// The lever cycles OFF (down), ARMED (centre), ON (up), ARMED (centre again).
f64 GAUGE_CALL away_from_armed_lamp(ElementBase*) { return lamp(emer_light_switch == 0 || emer_light_switch == 2); }
f64 GAUGE_CALL armed_lamp(ElementBase*) { return lamp(emer_light_switch == 1 || emer_light_switch == 3); }
f64 GAUGE_CALL on_lamp(ElementBase*) { return lamp(emer_light_switch == 2); }
f64 GAUGE_CALL lever(ElementBase*) { return emer_light_switch; }

s32 GAUGE_CALL lever_click(PixelPoint*, u32) {
    emer_light_switch = stepped(emer_light_switch, 4);
    request(SOUND_KIPPCLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 6, .y = 8, .show = away_from_armed_lamp, .bright = true},   // amber
    Icon{.id = P + 20, .x = 6, .y = 28, .show = armed_lamp, .bright = true},            // ARMED
    Icon{.id = P + 30, .x = 6, .y = 48, .show = on_lamp, .bright = true},               // ON
    Icon{.id = P + 40, .x = 34, .y = 14, .frames = 4, .show = lever});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(click({34, 14, 24, 44}, lever_click));

}  // namespace

CVT_GAUGE(Emerlight, chain, areas, panel_light_test);
