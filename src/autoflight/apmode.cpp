// Autopilot mode panel: the six-position mode selector, the ALT HOLD switch and the selected
// airspeed with its knob. With the autopilot engaged a new selector position tells the host
// which hold to take; on every update the selector checks the glide-slope capture.
#include "autoflight/autopilot.h"
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;
using namespace cvt::autoflight;

constexpr s32 P = pictures_of("Apmode");
constexpr u32 LAST_POSITION = 5;
constexpr u32 APPROACH = 3, CAPTURED = 4;

HostVar nav1_flags{.token = TOKEN_NAV1_FLAGS};
HostVar nav1_gs_valid{.token = TOKEN_NAV1_GS_VALID};
HostVar altitude_hold{.token = TOKEN_AP_ALTITUDE_HOLD};

// What arriving at each position does with the autopilot engaged.
struct PositionAction {
    u32 event;   // 0: none
    bool release_heading_hold;
    bool disarm_glide;
};
constexpr PositionAction position_actions[LAST_POSITION + 1] = {
    {EVENT_AP_NAV_OFF, false, false},
    {0, true, true},
    {0, false, true},
    {EVENT_AP_NAV_ON, true, false},
    {EVENT_AP_NAV_OFF, false, false},
    {EVENT_AP_NAV_ON, true, true},
};

f64 GAUGE_CALL alt_hold_switch(ElementBase*) {
    ap_alt_hold = mirrors_one(lookup(altitude_hold));
    return ap_alt_hold;
}

// While a glide slope is received the host hears capture or release on every update; captured,
// the knob stands at 4 while the selector stays at 3.
f64 GAUGE_CALL mode_selector(ElementBase*) {
    lookup(nav1_flags);
    lookup(nav1_gs_valid);
    if (host_var_bit_test(nav1_flags, GLIDE_SLOPE_RECEIVED) == 0) return ap_mode_select;
    if (nav1_gs_valid.value == 1.0 && ap_mode_select == APPROACH && ap_glide_armed == 1) {
        send_key(EVENT_AP_GS_CAPTURE_ON, 0);
        ap_hdg_hold = 0;
        return CAPTURED;
    }
    send_key(EVENT_AP_GS_CAPTURE_OFF, 0);
    return ap_mode_select;
}

void turn_selector(u32 position) {
    bool moved = position != ap_mode_select;
    ap_mode_select = position;
    if (moved && ap_engaged == 1 && position <= LAST_POSITION) {
        const PositionAction& a = position_actions[position];
        if (a.event) send_key(a.event, 0);
        if (a.release_heading_hold) ap_hdg_hold = 0;
        if (a.disarm_glide) ap_glide_armed = 0;
    }
    request(SOUND_CLICK);
}

s32 GAUGE_CALL selector_left_click(PixelPoint*, u32) {
    turn_selector(step_down(ap_mode_select));
    return 0;
}

s32 GAUGE_CALL selector_right_click(PixelPoint*, u32) {
    turn_selector(step_up(ap_mode_select, LAST_POSITION));
    return 0;
}

s32 GAUGE_CALL alt_hold_click(PixelPoint*, u32) {
    engage_or_release(ap_alt_hold, true, EVENT_AP_ALT_HOLD_ON, EVENT_AP_ALT_HOLD_OFF);
    request(SOUND_KIPPCLICK);
    return 0;
}

constexpr auto layer = elements(
    // The speed counter fails as the instruments' drums do.
    digit_drum(P + 10, 140, 14, TOKEN_AP_AIRSPEED_SELECT, drum_digit<2>, 9, FAIL_2),     // selected airspeed
    digit_drum(P + 10, 154, 14, TOKEN_AP_AIRSPEED_SELECT, drum_digit<1>, 9, FAIL_2),
    digit_drum(P + 10, 168, 14, TOKEN_AP_AIRSPEED_SELECT, drum_rolling<1>, 9, FAIL_2),
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 96, .y = 12, .show = alt_hold_switch},   // ALT HOLD
    Icon{.id = P + 20, .x = 20, .y = 8, .frames = 6, .show = mode_selector});       // mode selector

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr u32 STEPPING = MOUSE_PRIMARY_CLICK | MOUSE_STEPPING;
constexpr auto areas = mouse(
    click({20, 8, 22, 44}, selector_left_click),
    click({42, 8, 22, 44}, selector_right_click),
    click({96, 12, 20, 36}, alt_hold_click),
    click_down({140, 40, 21, 20}, host_knob_step<EVENT_AP_SPEED_DEC, 1>, STEPPING),
    click_up({161, 40, 21, 20}, host_knob_step<EVENT_AP_SPEED_INC, 1>, STEPPING));

}  // namespace

CVT_GAUGE(Apmode, chain, areas, panel_light_test);
