// PARKING BRAKE lamp and a two-position switch beside it.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Ttc");

// The switch word itself is the picture number: 0 or 1, as the click leaves it.
f64 GAUGE_CALL ttc_switch_picture(ElementBase*) { return ttc_switch; }

s32 GAUGE_CALL ttc_switch_click(PixelPoint*, u32) {
    ttc_switch = toggled(ttc_switch);
    request(SOUND_KIPPCLICK);
    return 0;
}

// The lamp has no callback and follows the host's parking brake alone; the switch neither reads
// nor changes it.
constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 6, .y = 6, .token = TOKEN_PARKING_BRAKE, .bright = true},   // PARKING BRAKE
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 46, .y = 6, .show = ttc_switch_picture});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

// Starts at the toggle icon's own x and y, so move both together.
constexpr auto areas = mouse(click({46, 6, 24, 40}, ttc_switch_click));

}  // namespace

CVT_GAUGE(Ttc, chain, areas, panel_light_test);
