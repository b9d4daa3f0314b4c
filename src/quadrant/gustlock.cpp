// Gust lock lever: two positions, only its picture moves.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Gustlock");

constinit u32 gust_lock_lever = 0;

// The frame comes from gust_lock_lever alone; the token on the icon is not read here.
f64 GAUGE_CALL gust_lock_picture(ElementBase*) { return gust_lock_lever; }

s32 GAUGE_CALL gust_lock_toggle(PixelPoint*, u32) {
    gust_lock_lever = toggled(gust_lock_lever);
    request(SOUND_KIPPCLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 1, .y = 4, .show = gust_lock_picture, .token = TOKEN_HANDLE_PICTURE});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

// The area starts at the icon's own x and y, 1 and 4, so the two must be moved together.
constexpr auto areas = mouse(click({1, 4, 19, 40}, gust_lock_toggle));

}  // namespace

CVT_GAUGE(Gustlock, chain, areas, panel_light_test);
