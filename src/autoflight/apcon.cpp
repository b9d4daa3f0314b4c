// Autopilot engage panel: the AP switch over the host's autopilot, the switch beside it, the
// roll and pitch channel levers, a spare toggle, a spring-loaded rocker knob, and the cabin door
// switch with its CAB DOOR UNLOCKED lamp.
#include "autoflight/autopilot.h"
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;
using namespace cvt::autoflight;

constexpr s32 P = pictures_of("Apcon");

// Shown by their own pictures only; the host is never asked.
constinit u32 ap_switch_b = 0;
constinit u32 apcon_spare_switch = 0;

// The rocker: 0 centre, 1 turned left, 2 turned right; it springs back two seconds on.
constinit u32 apcon_rocker = 0;
constinit u32 apcon_rocker_end = 0;
constinit u32 apcon_rocker_now = 0;
constinit PressTest rocker_timer{apcon_rocker_end, apcon_rocker_now};

HostVar clock{.token = TOKEN_TIME_SECONDS};
HostVar ap_master{.token = TOKEN_AP_MASTER};

f64 GAUGE_CALL rocker_knob(ElementBase*) {
    if (rocker_timer.ended(clock, 18)) apcon_rocker = 0;
    if (apcon_rocker == 1) return 1;
    if (apcon_rocker == 2) return 2;
    return 0;
}
f64 GAUGE_CALL spare_toggle(ElementBase*) { return apcon_spare_switch; }
f64 GAUGE_CALL pitch_channel_lever(ElementBase*) { return ap_pitch_channel; }
f64 GAUGE_CALL roll_channel_lever(ElementBase*) { return ap_roll_channel; }
f64 GAUGE_CALL second_switch(ElementBase*) { return ap_switch_b; }
f64 GAUGE_CALL ap_switch(ElementBase*) { return autopilot_mirror(ap_master); }
f64 GAUGE_CALL cabin_door_lamp(ElementBase*) { return lamp(cabin_door_unlocked == 1); }
f64 GAUGE_CALL cabin_door_switch(ElementBase*) { return cabin_door_unlocked; }

s32 GAUGE_CALL ap_click(PixelPoint*, u32) {
    autopilot_toggle();
    request(SOUND_KIPPCLICK);
    return 0;
}

template <u32 Side>
s32 GAUGE_CALL rocker_click(PixelPoint*, u32) {
    apcon_rocker = Side;
    rocker_timer.start(clock, 2);
    request(SOUND_CLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 168, .y = 16, .frames = 3, .show = rocker_knob},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 138, .y = 16, .show = spare_toggle},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 110, .y = 16, .show = pitch_channel_lever,
         .token = TOKEN_STAB_TRIM},                                                            // PITCH
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 82, .y = 16, .show = roll_channel_lever},        // ROLL
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 54, .y = 16, .show = second_switch,
         .token = TOKEN_AP_SWITCH_B},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 26, .y = 16, .show = ap_switch},                 // AP
    Icon{.id = P + 20, .x = 4, .y = 60, .show = cabin_door_lamp, .bright = true},             // CAB DOOR UNLOCKED
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 4, .y = 16, .show = cabin_door_switch});         // CAB DOOR

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({4, 16, 20, 36}, toggle_click<cabin_door_unlocked, EVENT_CABIN_DOOR_TOGGLE>),
    click({26, 16, 20, 36}, ap_click),
    click({54, 16, 20, 36}, toggle_click<ap_switch_b, EVENT_AP_SWITCH_B_TOGGLE>),
    click({82, 16, 20, 36}, toggle_click<ap_roll_channel>),   // levers and spare: nothing for the host
    click({110, 16, 20, 36}, toggle_click<ap_pitch_channel>),
    click({138, 16, 20, 36}, toggle_click<apcon_spare_switch>),
    click({168, 16, 16, 32}, rocker_click<1>),
    click({184, 16, 16, 32}, rocker_click<2>));

}  // namespace

CVT_GAUGE(Apcon, chain, areas, panel_light_test);
