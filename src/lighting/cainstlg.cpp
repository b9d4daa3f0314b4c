// Captain's instrument backlight knob and panel-light knob.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Cainstlg");

HostVar panel_lights{.token = TOKEN_PANEL_LIGHTS};

f64 GAUGE_CALL panel_light_knob(ElementBase*) {
    panel_lights_on = mirrors_one(lookup(panel_lights));
    return panel_lights_on;
}
f64 GAUGE_CALL backlight_knob(ElementBase*) { return instrument_light_level; }

s32 GAUGE_CALL backlight_down(PixelPoint*, u32) {
    instrument_light_level = step_down(instrument_light_level);
    request(SOUND_CLICK);
    return 0;
}

s32 GAUGE_CALL backlight_up(PixelPoint*, u32) {
    instrument_light_level = step_up(instrument_light_level, 2);
    request(SOUND_CLICK);
    return 0;
}

// Swaps the captain's panel window for its lit or unlit version, opening the new one first.
s32 GAUGE_CALL panel_light_click(PixelPoint*, u32) {
    if (panel_lights_on == 0) {
        panel_lights_on = 1;
        open_panel(PANEL_CAPTAIN_LIT);
        close_panel(PANEL_CAPTAIN_UNLIT);
    } else {
        panel_lights_on = 0;
        open_panel(PANEL_CAPTAIN_UNLIT);
        close_panel(PANEL_CAPTAIN_LIT);
    }
    send_key(EVENT_PANEL_LIGHTS_TOGGLE);
    request(SOUND_CLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = pictures::ROTARY_KNOB, .x = 8, .y = 20, .show = panel_light_knob},
    Icon{.id = P + 10, .x = 52, .y = 20, .frames = 3, .show = backlight_knob});   // off, dim, bright

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({52, 20, 18, 36}, backlight_down),
    click({70, 20, 18, 36}, backlight_up),
    click({8, 20, 36, 36}, panel_light_click));

}  // namespace

CVT_GAUGE(Cainstlg, chain, areas, panel_light_test<lit_depth(layer)>);
