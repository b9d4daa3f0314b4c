// Lift-dumper switch panel: ARM, which drives the host's lift dumpers, EXTEND, which also latches
// a deployment, and a three-position switch that only moves its picture.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Ldmain");

constinit u32 ldmain_spare_switch = 0;   // 0 centre, 1 up, 2 down

f64 GAUGE_CALL spare_switch_picture(ElementBase*) { return ldmain_spare_switch; }
f64 GAUGE_CALL extend_switch_picture(ElementBase*) { return liftdump_extend; }
f64 GAUGE_CALL arm_switch_picture(ElementBase*) { return liftdump_arm; }

// Arming with EXTEND on deploys the dumpers at once and leaves the host disarmed; with EXTEND
// off the host is armed with the dumpers in.
s32 GAUGE_CALL arm_click(PixelPoint*, u32) {
    if (liftdump_arm == 0) {
        liftdump_arm = 1;
        send_key(EVENT_LIFT_DUMPERS_ARM);
        if (liftdump_extend == 1)
            send_keys({EVENT_LIFT_DUMPERS_DEPLOY, EVENT_LIFT_DUMPERS_DISARM});
        else
            send_key(EVENT_LIFT_DUMPERS_RETRACT);
    } else {
        liftdump_arm = 0;
        send_keys({EVENT_LIFT_DUMPERS_DISARM, EVENT_LIFT_DUMPERS_RETRACT});
    }
    request(SOUND_KIPPCLICK);
    return 0;
}

s32 GAUGE_CALL extend_click(PixelPoint*, u32) {
    liftdump_extend = toggled(liftdump_extend);
    request(SOUND_KIPPCLICK);
    return 0;
}

template <u32 Position>
s32 GAUGE_CALL spare_click(PixelPoint*, u32) {
    ldmain_spare_switch = three_position(ldmain_spare_switch, Position);
    request(SOUND_KIPPCLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 10, .y = 16, .frames = 3, .show = spare_switch_picture},   // centre, up, down
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 40, .y = 16, .show = extend_switch_picture},   // EXTEND
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 70, .y = 16, .show = arm_switch_picture, .token = TOKEN_LIFT_DUMPER_ARM});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({70, 16, 24, 40}, arm_click),
    click({40, 16, 24, 40}, extend_click),
    click({10, 16, 24, 20}, spare_click<1>),
    click({10, 36, 24, 20}, spare_click<2>));

}  // namespace

CVT_GAUGE(Ldmain, chain, areas, panel_light_test);
