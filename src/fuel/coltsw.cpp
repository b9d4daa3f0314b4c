// The fuel indicator selectors of the totaliser: each chooses what its side's display shows
// (0 up: tank quantity, 1 left: fuel flow, 2 right: "000").
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Coltsw");

template <u32& Selector, u32 Position>
s32 GAUGE_CALL select(PixelPoint*, u32) {
    Selector = Position;
    request(SOUND_KIPPCLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 84, .y = 8, .frames = 3, .show = shows<fuel_ind_select_2>},
    Icon{.id = P + 10, .x = 18, .y = 8, .frames = 3, .show = shows<fuel_ind_select_1>});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

// Three thirds side by side over each selector.
constexpr auto areas = mouse(
    click({12, 8, 12, 24}, select<fuel_ind_select_1, 1>),
    click({24, 8, 12, 24}, select<fuel_ind_select_1, 0>),
    click({36, 8, 12, 24}, select<fuel_ind_select_1, 2>),
    click({78, 8, 12, 24}, select<fuel_ind_select_2, 1>),
    click({90, 8, 12, 24}, select<fuel_ind_select_2, 0>),
    click({102, 8, 12, 24}, select<fuel_ind_select_2, 2>));

}  // namespace

CVT_GAUGE(Coltsw, chain, areas, panel_light_test);
