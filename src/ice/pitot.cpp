// Pitot heat on the overhead: a switch per probe and an amber lamp lit while its heat is off.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Pitot");

template <u32& Heat>
f64 GAUGE_CALL heat_off_lamp(ElementBase*) { return lamp(Heat == 0); }


constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 40, .y = 6, .show = heat_off_lamp<pitot_heat_right>, .bright = true},
    Icon{.id = P + 10, .x = 8, .y = 6, .show = heat_off_lamp<pitot_heat_left>, .bright = true},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 40, .y = 34, .show = shows<pitot_heat_right>},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 8, .y = 34, .show = shows<pitot_heat_left>});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

// In the order of the switch pictures.
constexpr auto areas = mouse(
    click({40, 34, 24, 40}, toggle_click<pitot_heat_right>),
    click({8, 34, 24, 40}, toggle_click<pitot_heat_left>));

}  // namespace

CVT_GAUGE(Pitot, chain, areas, panel_light_test);
