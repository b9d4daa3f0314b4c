// Source selectors of the AC and DC meters.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Acdcsw");

f64 GAUGE_CALL ac_selector(ElementBase*) { return ac_meter_selector; }
f64 GAUGE_CALL dc_selector(ElementBase*) { return dc_meter_selector; }

template <u32& Selector>
s32 GAUGE_CALL selector_down(PixelPoint*, u32) {
    Selector = step_down(Selector);
    request(SOUND_CLICK);
    return 0;
}

template <u32& Selector>
s32 GAUGE_CALL selector_up(PixelPoint*, u32) {
    Selector = step_up(Selector, 7);
    request(SOUND_CLICK);
    return 0;
}

// The DC knob sits on the left of the panel, the AC knob on the right; frame = position.
constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 100, .y = 20, .frames = 8, .show = ac_selector},
    Icon{.id = P + 10, .x = 20, .y = 20, .frames = 8, .show = dc_selector});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click_down({100, 20, 26, 52}, selector_down<ac_meter_selector>),
    click_up({126, 20, 26, 52}, selector_up<ac_meter_selector>),
    click_down({20, 20, 26, 52}, selector_down<dc_meter_selector>),
    click_up({46, 20, 26, 52}, selector_up<dc_meter_selector>));

}  // namespace

CVT_GAUGE(Acdcsw, chain, areas, panel_light_test);
