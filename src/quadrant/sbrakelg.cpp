// Speed brake lamp: lit while the speed brake lever is out.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Sbrakelg");

f64 GAUGE_CALL speedbrake_lamp(ElementBase*) { return lamp(speedbrake_lever_out == 1); }

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 2, .y = 2, .show = speedbrake_lamp, .token = TOKEN_SPEED_BRAKE, .bright = true});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Sbrakelg, chain, areas, panel_light_test);
