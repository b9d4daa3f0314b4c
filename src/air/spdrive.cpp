// Two guarded switches of the pressurisation panel, each with an amber lamp lit (at frame 1)
// while it is on.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Spdrive");

constinit u32 spdrive_switch_left = 0;
constinit u32 spdrive_switch_right = 0;
constinit u32 spdrive_guard_left = 0;    // 0 closed, 1 open
constinit u32 spdrive_guard_right = 0;

template <u32& Switch>
f64 GAUGE_CALL switch_lamp(ElementBase*) { return lamp(Switch == 1); }

// A closed guard holds its switch off; frame 0 draws nothing, leaving the guard's picture.
template <u32& Switch, u32& Guard>
f64 GAUGE_CALL guarded_switch(ElementBase*) { return guarded_show(Switch, Guard); }

template <u32& Switch, u32& Guard>
s32 GAUGE_CALL switch_click(PixelPoint*, u32) {
    Switch = guarded_click(Switch, Guard);
    request(SOUND_KIPPCLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 30, .x = 70, .y = 8, .show = switch_lamp<spdrive_switch_right>, .bright = true},
    Icon{.id = P + 30, .x = 10, .y = 8, .show = switch_lamp<spdrive_switch_left>, .bright = true},
    Icon{.id = P + 10, .x = 70, .y = 40, .show = shows<spdrive_guard_right>},
    Icon{.id = P + 20, .x = 74, .y = 44, .show = guarded_switch<spdrive_switch_right, spdrive_guard_right>},
    Icon{.id = P + 10, .x = 10, .y = 40, .show = shows<spdrive_guard_left>},
    Icon{.id = P + 20, .x = 14, .y = 44, .show = guarded_switch<spdrive_switch_left, spdrive_guard_left>});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({14, 64, 20, 24}, switch_click<spdrive_switch_left, spdrive_guard_left>),
    click({74, 64, 20, 24}, switch_click<spdrive_switch_right, spdrive_guard_right>),
    click({10, 40, 28, 24}, toggle_click<spdrive_guard_left>),
    click({70, 40, 28, 24}, toggle_click<spdrive_guard_right>));

}  // namespace

CVT_GAUGE(Spdrive, chain, areas, panel_light_test);
