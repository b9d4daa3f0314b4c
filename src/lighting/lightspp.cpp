// Light switches on the main panel, with a panel-light switch.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Lightspp");

// This switch's own picture of the host's panel lights.
constinit u32 lightspp_panel_switch = 0;
HostVar panel_lights{.token = TOKEN_PANEL_LIGHTS};

// The host's value replaces whatever panel_light_click left in the switch, so a toggle the host
// does not carry out disappears from the picture at the next call.
f64 GAUGE_CALL panel_light_switch(ElementBase*) {
    lightspp_panel_switch = mirrors_one(lookup(panel_lights));
    return lightspp_panel_switch;
}

// Flips the local picture and asks the host to toggle. Unlike the pilots' lighting knobs, it swaps
// no panel windows and does not write panel_lights_on.
s32 GAUGE_CALL panel_light_click(PixelPoint*, u32) {
    lightspp_panel_switch = toggled(lightspp_panel_switch);
    send_key(EVENT_PANEL_LIGHTS_TOGGLE);
    request(SOUND_KIPPCLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 10, .y = 20, .show = panel_light_switch},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 50, .y = 20, .token = TOKEN_LIGHT_STATE_11},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 90, .y = 20, .token = TOKEN_LIGHT_STATE_619},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 130, .y = 20, .token = TOKEN_LIGHT_STATE_368});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

// Areas and pictures are tied only by position: the area at x = 130 toggles 368, the light shown
// by the icon at x = 130. Move both together.
constexpr auto areas = mouse(
    click({130, 20, 24, 40}, host_switch_click<EVENT_LIGHT_TOGGLE_368>),
    click({90, 20, 24, 40}, host_switch_click<EVENT_LIGHT_TOGGLE_619>),
    click({50, 20, 24, 40}, host_switch_click<EVENT_LIGHT_TOGGLE_11>),
    click({10, 20, 24, 40}, panel_light_click));

}  // namespace

CVT_GAUGE(Lightspp, chain, areas, panel_light_test);
