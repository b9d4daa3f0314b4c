// Captain's instrument backlight knob and panel-light knob.
#include "frame/gauge.h"
#include "lighting/instrument_lights.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;
using namespace cvt::lighting;

constexpr s32 P = pictures_of("Cainstlg");

HostVar panel_lights{.token = TOKEN_PANEL_LIGHTS};

// The host's state overwrites the shared panel_lights_on at each call, so the next click branches
// on what the host last reported, even if the lights were switched elsewhere.
f64 GAUGE_CALL panel_light_knob(ElementBase*) {
    panel_lights_on = mirrors_one(lookup(panel_lights));
    return panel_lights_on;
}

s32 GAUGE_CALL panel_light_click(PixelPoint*, u32) {
    panel_light_knob_click(PANEL_CAPTAIN_LIT, PANEL_CAPTAIN_UNLIT);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = pictures::ROTARY_KNOB, .x = 8, .y = 20, .show = panel_light_knob},
    Icon{.id = P + 10, .x = 52, .y = 20, .frames = 3, .show = backlight_knob});   // off, dim, bright

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

// The backlight picture is split at x = 70: a click at 60 lowers the level and one at 80 raises
// it.
constexpr auto areas = mouse(
    click({52, 20, 18, 36}, backlight_down),
    click({70, 20, 18, 36}, backlight_up),
    click({8, 20, 36, 36}, panel_light_click));

}  // namespace

CVT_GAUGE(Cainstlg, chain, areas, panel_light_test);
