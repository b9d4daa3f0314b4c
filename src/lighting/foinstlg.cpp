// First officer's instrument backlight knob and panel-light knob. The backlight level and the
// panel-light state are the captain's too.
#include "frame/gauge.h"
#include "lighting/instrument_lights.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;
using namespace cvt::lighting;

constexpr s32 P = pictures_of("Foinstlg");

// This knob's own picture of the host's panel lights; panel_lights_on follows the captain's.
constinit u32 foinstlg_panel_switch = 0;
HostVar panel_lights{.token = TOKEN_PANEL_LIGHTS};

f64 GAUGE_CALL panel_light_knob(ElementBase*) {
    foinstlg_panel_switch = mirrors_one(lookup(panel_lights));
    return foinstlg_panel_switch;
}

s32 GAUGE_CALL panel_light_click(PixelPoint*, u32) {
    panel_light_knob_click(PANEL_FO_LIT, PANEL_FO_UNLIT);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = pictures::ROTARY_KNOB, .x = 8, .y = 20, .show = panel_light_knob},
    Icon{.id = P + 10, .x = 56, .y = 20, .frames = 3, .show = backlight_knob});   // off, dim, bright

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({56, 20, 20, 36}, backlight_down),
    click({76, 20, 20, 36}, backlight_up),
    click({8, 20, 36, 36}, panel_light_click));

}  // namespace

CVT_GAUGE(Foinstlg, chain, areas, panel_light_test);
