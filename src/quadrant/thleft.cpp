// Left half of the throttle quadrant with the brake panel: thrust lever 1, the speed brake lever,
// the parking brake handle, brake temperatures and pressures, the anti-skid switch and its test.
#include "quadrant/quadrant.h"

namespace {
using namespace cvt;
using namespace cvt::quadrant;

constexpr s32 P = pictures_of("Thleft");

constinit BrakePanel brakes{antiskid_switch};
HostVar throttle1_var{.token = TOKEN_THROTTLE1};
HostVar retraction_throttle1_var{.token = TOKEN_THROTTLE1};
constinit f64 throttle1_copy = 0;   // thrust lever 1 as its picture last read it

f64 GAUGE_CALL throttle1_picture(ElementBase*) {
    throttle1_copy = lookup(throttle1_var);
    if (retracts_speed_brake(throttle1_copy)) speedbrake_lever_out = 0;
    return thrust_lever_frame(throttle1_copy);
}

s32 GAUGE_CALL parking_brake_click(PixelPoint*, u32) {
    send_key(EVENT_PARKING_BRAKE_TOGGLE);
    request(SOUND_PBRAKE);
    return 0;
}

s32 GAUGE_CALL speedbrake_click(PixelPoint*, u32) {
    speedbrake_lever_click(throttle1_copy);
    return 0;
}

s32 GAUGE_CALL throttle1_drag(PixelPoint* at, u32) {
    send_key(EVENT_THROTTLE1_SET, thrust_from_pointer(pointer_y(at)));
    return 0;
}

constexpr auto layer = join(
    brake_panel_layer<brakes>(),
    elements(
        Icon{.id = P + 50, .x = 90, .y = 140, .frames = 11, .show = throttle1_picture, .switch_type = 3},
        Icon{.id = P + 70, .x = 40, .y = 120, .show = speedbrake_lever_picture, .token = TOKEN_SPEED_BRAKE},
        Icon{.id = P + 80, .x = 20, .y = 20, .token = TOKEN_PARKING_BRAKE}));   // the host's value is the frame
static_assert(lit_depth(layer) == 13);

void GAUGE_CALL thleft_gauge_cb(GaugeHeader* gauge, u32 service, u32 extra) {
    if (service != SERVICE_PRE_UPDATE) return;
    panel_light_test(gauge, service, extra);
    speedbrake_retraction(retraction_throttle1_var);
}

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse(
    click({20, 20, 40, 40}, parking_brake_click),
    click({40, 120, 30, 60}, speedbrake_click),
    click({90, 140, 44, 150}, throttle1_drag, MOUSE_PRIMARY_CLICK | MOUSE_LEVER_MOVE),
    click({20, 200, 24, 40}, antiskid_click<brakes>, MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK));

}  // namespace

CVT_GAUGE(Thleft, chain, areas, thleft_gauge_cb);
