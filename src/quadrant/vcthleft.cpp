// Speed brake lever of the virtual cockpit's quadrant: the 2D lever's word, picture and rules.
#include "quadrant/quadrant.h"

namespace {
using namespace cvt;
using namespace cvt::quadrant;

HostVar throttle1_var{.token = TOKEN_THROTTLE1};   // as the gauge callback last looked it up

s32 GAUGE_CALL speedbrake_click(PixelPoint*, u32) {
    speedbrake_lever_click(throttle1_var.value);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = BRAKE_PICTURES + 70, .x = 40, .y = 120, .show = speedbrake_lever_picture, .token = TOKEN_SPEED_BRAKE});

void GAUGE_CALL vcthleft_gauge_cb(GaugeHeader* gauge, u32 service, u32 extra) {
    if (service != SERVICE_PRE_UPDATE) return;
    panel_light_test(gauge, service, extra);
    speedbrake_retraction(throttle1_var);
}

constexpr auto chain = lit_pair(background(pictures_of("Vcthleft")), layer, LIT_SHOWN);

constexpr auto areas = mouse(click({40, 120, 30, 60}, speedbrake_click));

}  // namespace

CVT_GAUGE(Vcthleft, chain, areas, vcthleft_gauge_cb);
