// Landing gear lever (up, neutral, down) and the first officer's gear-up and gear-down callouts.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Gear");

enum Position { DOWN, NEUTRAL, UP };

constinit u32 gear_lever_pos = DOWN;   // the aircraft starts on the ground
constinit s32 gear_nose_prev = 0;      // nose gear at the last install or post-update

// Outside neutral the picture follows the host's handle, not the lever's own word.
f64 GAUGE_CALL gear_lever_picture(ElementBase* e) {
    if (gear_lever_pos == NEUTRAL) return NEUTRAL;
    return as<ElementIcon>(e).source.value > 16000 ? DOWN : UP;
}

// The host hears only a change of the lever's position; neutral leaves the gear where it is.
s32 GAUGE_CALL gear_lever_up(PixelPoint*, u32) {
    if (gear_lever_pos != UP) {
        send_key(EVENT_GEAR_UP);
        gear_lever_pos = UP;
    }
    return 0;
}
s32 GAUGE_CALL gear_lever_neutral(PixelPoint*, u32) {
    gear_lever_pos = NEUTRAL;
    return 0;
}
s32 GAUGE_CALL gear_lever_down(PixelPoint*, u32) {
    if (gear_lever_pos != DOWN) {
        send_key(EVENT_GEAR_DOWN);
        gear_lever_pos = DOWN;
    }
    return 0;
}

s32 nose_gear() { return to_s32(lookup(TOKEN_GEAR_NOSE)); }

// Called once, when the nose gear arrives at an end; a callout missed with the callouts off
// is not made up.
void gear_callouts() {
    s32 n = nose_gear();
    if (n != gear_nose_prev && fo_callouts_enabled == 1) {
        if (n == 0) request(SOUND_GEARU);
        if (n == 16383) request(SOUND_GEARD);
    }
    gear_nose_prev = n;
}

constexpr auto layer = elements(
    // Over its three areas, off the panel's corner where a face overlay would stand.
    Icon{.id = P + 10, .y = 2, .frames = 3, .show = gear_lever_picture, .token = TOKEN_GEAR_HANDLE,
         .switch_type = 0});

void GAUGE_CALL gear_gauge_cb(GaugeHeader* gauge, u32 service, u32 extra) {
    switch (service) {
        case SERVICE_PRE_UPDATE: panel_light_test(gauge, service, extra); break;
        case SERVICE_INSTALL: gear_nose_prev = nose_gear(); break;
        case SERVICE_POST_UPDATE: gear_callouts(); break;
        default: break;
    }
}

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    group({0, 2, 36, 30}, tooltip("Set Gear Up"), click_up({0, 0, 36, 30}, gear_lever_up)),
    group({0, 32, 36, 30}, tooltip("Set Gear Neutral"), click({0, 0, 36, 30}, gear_lever_neutral)),
    group({0, 62, 36, 30}, tooltip("Set Gear Down"), click_down({0, 0, 36, 30}, gear_lever_down)));

}  // namespace

CVT_GAUGE(Gear, chain, areas, gear_gauge_cb);
