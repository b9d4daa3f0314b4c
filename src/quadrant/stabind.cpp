// Three indications, each switched on and off by its push-button: a needle on the bank pointer,
// a horizontal pointer and a vertical pointer on the stabiliser trim.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Stabind");

template <u32& Button>
f64 GAUGE_CALL button_picture(ElementBase*) { return Button; }

f64 GAUGE_CALL stabind_needle(ElementBase* e) {
    return stabind_sw_c != 0 ? 360 - finite_or(as<ElementNeedle>(e).source.value, 360) : 0;
}
f64 GAUGE_CALL stabind_horizontal(ElementBase* e) {
    return stabind_sw_b != 0 ? finite_or(as<ElementSlider>(e).source_x.value, 0) : 0;
}
f64 GAUGE_CALL stabind_vertical(ElementBase* e) {
    return stabind_sw_a != 0 ? finite_or(as<ElementSlider>(e).source_y.value, 0) : 0;
}

template <u32& Button>
s32 GAUGE_CALL stabind_button_click(PixelPoint*, u32) {
    Button = toggled(Button);
    request(SOUND_CLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 6, .y = 86, .show = button_picture<stabind_sw_c>},    // C, on the left
    Icon{.id = P + 10, .x = 70, .y = 86, .show = button_picture<stabind_sw_b>},   // B, on the right
    Icon{.id = P + 10, .x = 38, .y = 86, .show = button_picture<stabind_sw_a>},   // A, in the middle
    Needle{.id = P + 20, .x = 51, .y = 40, .pivot_x = 2, .pivot_y = 30, .show = stabind_needle, .token = TOKEN_BANK_POINTER},
    Slider{.id = P + 30, .x = 39, .y = 64, .scale_x = -30, .show_x = stabind_horizontal, .token_x = TOKEN_STABIND_X},
    Slider{.id = P + 40, .x = 78, .y = 34, .scale_y = -30, .show_y = stabind_vertical, .token_y = TOKEN_STAB_TRIM});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({6, 86, 26, 20}, stabind_button_click<stabind_sw_c>),
    click({38, 86, 26, 20}, stabind_button_click<stabind_sw_a>),
    click({70, 86, 26, 20}, stabind_button_click<stabind_sw_b>));

}  // namespace

CVT_GAUGE(Stabind, chain, areas, panel_light_test);
