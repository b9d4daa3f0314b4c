// Autopilot push-button panel: ATH, AP, GLIDE, HDG and IAS buttons in their own lamps, and the
// PITCH and ROLL lamps of the channel levers. GLIDE arms only at selector position 3 and HDG
// engages only at 2, both with the autopilot engaged; IAS engages only with the autothrottle on.
#include "autoflight/autopilot.h"
#include "frame/gauge.h"

namespace {
using namespace cvt;
using namespace cvt::autoflight;

constexpr s32 P = pictures_of("Apset");

HostVar ap_master{.token = TOKEN_AP_MASTER};
HostVar heading_hold{.token = TOKEN_AP_HEADING_HOLD};

f64 GAUGE_CALL roll_lamp(ElementBase*) { return lamp(ap_roll_channel == 1); }
f64 GAUGE_CALL ias_lamp(ElementBase*) { return speed_cmd_test == 1 ? 1 : ias_hold; }

// The host keeps heading hold, whatever the selector's position.
f64 GAUGE_CALL hdg_lamp(ElementBase*) {
    ap_hdg_hold = mirrors_one(lookup(heading_hold));
    return ap_hdg_hold;
}

f64 GAUGE_CALL pitch_lamp(ElementBase*) { return lamp(ap_pitch_channel == 1); }
f64 GAUGE_CALL glide_lamp(ElementBase*) { return ap_mode_select == 3 ? ap_glide_armed : 0; }
f64 GAUGE_CALL ap_lamp(ElementBase*) { return autopilot_mirror(ap_master); }
f64 GAUGE_CALL ath_lamp(ElementBase*) { return ath_engaged; }

// The autothrottle is the library's own; switching it off releases speed hold too.
s32 GAUGE_CALL ath_click(PixelPoint*, u32) {
    if (ath_engaged == 0) {
        ath_engaged = 1;
    } else {
        ath_engaged = 0;
        ias_hold = 0;
        send_key(EVENT_AP_IAS_HOLD_OFF, 0);
    }
    send_key(EVENT_ATH_TOGGLE, 0);
    request(SOUND_CLICK);
    return 0;
}

s32 GAUGE_CALL ap_click(PixelPoint*, u32) {
    autopilot_toggle();
    request(SOUND_CLICK);
    return 0;
}

s32 GAUGE_CALL glide_click(PixelPoint*, u32) {
    engage_or_release(ap_glide_armed, ap_engaged == 1 && ap_mode_select == 3, EVENT_AP_GLIDE_ON, EVENT_AP_GLIDE_OFF);
    request(SOUND_CLICK);
    return 0;
}

s32 GAUGE_CALL hdg_click(PixelPoint*, u32) {
    engage_or_release(ap_hdg_hold, ap_engaged == 1 && ap_mode_select == 2, EVENT_AP_HDG_ON, EVENT_AP_HDG_OFF);
    request(SOUND_CLICK);
    return 0;
}

s32 GAUGE_CALL ias_click(PixelPoint*, u32) {
    engage_or_release(ias_hold, ath_engaged == 1, EVENT_AP_IAS_HOLD_ON, EVENT_AP_IAS_HOLD_OFF);
    request(SOUND_CLICK);
    return 0;
}

constexpr Icon button_lamp(s32 id, s32 x, s32 y, ElementCallback shows, u32 token = 0) {
    return {.id = id, .x = x, .y = y, .show = shows, .token = token, .bright = true};
}

constexpr auto layer = elements(
    button_lamp(P + 10, 82, 52, roll_lamp),                   // ROLL
    button_lamp(P + 20, 42, 28, ias_lamp),                    // IAS
    button_lamp(P + 30, 2, 28, hdg_lamp),                     // HDG
    button_lamp(P + 40, 82, 28, pitch_lamp),                  // PITCH
    button_lamp(P + 50, 82, 4, glide_lamp),                   // GLIDE
    button_lamp(P + 60, 42, 4, ap_lamp),                      // AP
    button_lamp(P + 70, 2, 4, ath_lamp, TOKEN_ATH_LAMP));     // ATH

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({2, 4, 36, 20}, ath_click),
    click({42, 4, 36, 20}, ap_click),
    click({82, 4, 36, 20}, glide_click),
    click({2, 28, 36, 20}, hdg_click),
    click({42, 28, 36, 20}, ias_click));

}  // namespace

CVT_GAUGE(Apset, chain, areas, panel_light_test);
