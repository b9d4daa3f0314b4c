// Marker beacon lamp of the captain's panel: outer blue, middle amber, inner white.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Markers");

// Host 1 outer, 2 middle, 3 inner; no marker, or a value the lamp has no frame for, shows none.
f64 GAUGE_CALL marker_lamp(ElementBase* e) {
    const s32 marker = to_s32(as<ElementIcon>(e).source.value);
    return marker >= 1 && marker <= 3 ? marker - 1 : -1;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 2, .y = 2, .frames = 3, .show = marker_lamp, .token = TOKEN_MARKER, .bright = true,
         .switch_type = 0, .failures = FAIL_2});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Markers, chain, areas, panel_light_test);
