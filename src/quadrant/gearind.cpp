// Gear lights: per leg, green for down and locked, red and amber in transit; and a small
// two-position lever beside them.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Gearind");

constinit u32 gearind_lever = 0;

// Each lamp reads its leg in its own record: 0 up to 16384 down.
f64 leg(ElementBase* e) { return as<ElementIcon>(e).source.value; }
f64 GAUGE_CALL down_lamp(ElementBase* e) { return lamp(leg(e) > 16000); }
f64 GAUGE_CALL transit_lamp(ElementBase* e) { return lamp(leg(e) >= 100 && leg(e) <= 16000); }
f64 GAUGE_CALL gearind_lever_picture(ElementBase*) { return gearind_lever; }

s32 GAUGE_CALL gearind_lever_click(PixelPoint*, u32) {
    gearind_lever = toggled(gearind_lever);
    request(SOUND_CLICK);
    return 0;
}

constexpr Icon amber(s32 x, u32 leg) { return {.id = P + 20, .x = x, .y = 52, .show = transit_lamp, .token = leg, .bright = true}; }
constexpr Icon red(s32 x, u32 leg) { return {.id = P + 30, .x = x, .y = 38, .show = transit_lamp, .token = leg, .bright = true}; }
constexpr Icon green(s32 x, s32 y, u32 leg) {
    return {.id = pictures::GREEN_LAMP, .x = x, .y = y, .show = down_lamp, .token = leg, .bright = true};
}

// Three columns, left, nose and right: greens on top, then red, then amber.
constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 100, .y = 70, .show = gearind_lever_picture, .token = TOKEN_GEAR_LEVER_AUX},   // 0 down, 1 up
    amber(70, TOKEN_GEAR_RIGHT), red(70, TOKEN_GEAR_RIGHT),
    green(70, 24, TOKEN_GEAR_RIGHT), green(70, 10, TOKEN_GEAR_RIGHT),
    red(40, TOKEN_GEAR_NOSE), green(40, 10, TOKEN_GEAR_NOSE),
    amber(10, TOKEN_GEAR_LEFT), red(10, TOKEN_GEAR_LEFT),
    green(10, 24, TOKEN_GEAR_LEFT), green(10, 10, TOKEN_GEAR_LEFT));

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(click({100, 70, 16, 24}, gearind_lever_click));

}  // namespace

CVT_GAUGE(Gearind, chain, areas, panel_light_test);
