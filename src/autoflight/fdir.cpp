// Flight director switch: the host keeps the flight director and the switch shows it.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Fdir");

constexpr auto layer = elements(
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 5, .y = 4, .token = TOKEN_FD_ON});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(click({5, 4, 20, 36}, host_switch_click<EVENT_FD_TOGGLE>));

}  // namespace

CVT_GAUGE(Fdir, chain, areas, panel_light_test);
