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

// Three columns, left, nose and right, each under its name: greens on top, then red, then amber.
enum Column : s32 { LEFT = 4, NOSE = 43, RIGHT = 82 };
constexpr s32 UPPER_GREEN = 14, LOWER_GREEN = 36, RED = 58, AMBER = 80;
constexpr Icon amber(Column x, u32 leg) { return {.id = P + 20, .x = x, .y = AMBER, .show = transit_lamp, .token = leg, .bright = true}; }
constexpr Icon red(Column x, u32 leg) { return {.id = P + 30, .x = x, .y = RED, .show = transit_lamp, .token = leg, .bright = true}; }
constexpr Icon green(Column x, s32 y, u32 leg) {
    return {.id = pictures::GREEN_LAMP, .x = x, .y = y, .show = down_lamp, .token = leg, .bright = true};
}
constexpr s32 LEVER_X = 53, LEVER_Y = 80;   // in the nose column, where it has no amber lamp

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = LEVER_X, .y = LEVER_Y, .show = gearind_lever_picture, .token = TOKEN_GEAR_LEVER_AUX},   // 0 down, 1 up
    amber(RIGHT, TOKEN_GEAR_RIGHT), red(RIGHT, TOKEN_GEAR_RIGHT),
    green(RIGHT, LOWER_GREEN, TOKEN_GEAR_RIGHT), green(RIGHT, UPPER_GREEN, TOKEN_GEAR_RIGHT),
    red(NOSE, TOKEN_GEAR_NOSE), green(NOSE, UPPER_GREEN, TOKEN_GEAR_NOSE),
    amber(LEFT, TOKEN_GEAR_LEFT), red(LEFT, TOKEN_GEAR_LEFT),
    green(LEFT, LOWER_GREEN, TOKEN_GEAR_LEFT), green(LEFT, UPPER_GREEN, TOKEN_GEAR_LEFT));
constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(click({LEVER_X, LEVER_Y, 16, 24}, gearind_lever_click));

}  // namespace

CVT_GAUGE(Gearind, chain, areas, panel_light_test);
