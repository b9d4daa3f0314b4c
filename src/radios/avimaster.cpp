// Avionics master switch and its lamp. The host keeps the avionics master; avionics_power
// mirrors it and blanks every radio display while it is 0.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Avimaster");

HostVar avionics_master_var{.token = TOKEN_AVIONICS_MASTER};

f64 GAUGE_CALL avionics_lamp(ElementBase*) { return lamp(avionics_power == 1); }

// Both layers refresh the mirror, so it follows the host whichever layer is drawn.
f64 GAUGE_CALL avionics_switch(ElementBase*) {
    avionics_power = mirrors_one(lookup(avionics_master_var));
    return avionics_power;
}

s32 GAUGE_CALL avionics_click(PixelPoint*, u32) {
    avionics_power = toggled(avionics_power);
    send_key(EVENT_AVIONICS_TOGGLE);
    request(SOUND_KIPPCLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 20, .y = 14, .show = avionics_lamp, .bright = true},     // AVIONICS
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 76, .y = 10, .show = avionics_switch});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);
static_assert(lit_depth(layer) == 3);

constexpr auto areas = mouse(click({76, 10, 24, 40}, avionics_click));

}  // namespace

CVT_GAUGE(Avimaster, chain, areas, panel_light_test);
