// The AP engaged lamp: the host shows its autopilot master as the lamp's frame.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Aplight");

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 3, .y = 3, .token = TOKEN_AP_MASTER, .bright = true});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Aplight, chain, areas, panel_light_test);
