// The strip of window buttons on the captain's panel: OVH PDS THR PB FO over UTI KNB GPS.
#include "ground/windows.h"

namespace {
using namespace cvt;
using namespace cvt::ground;

constexpr s32 P = pictures_of("Pselect");

// What the buttons last did to the pushback and utility windows; closing them any other way
// goes unseen, so the next click closes an already closed window.
constinit u32 pselect_pushback_open = 0;
constinit u32 pselect_utility_open = 0;

f64 GAUGE_CALL legends(ElementBase*) { return lamp(panel_lights_on == 1 || instrument_light_level > 0); }

template <u32& Open, u32 Panel>
s32 GAUGE_CALL open_or_close(PixelPoint*, u32) {
    if (Open == 0) {
        Open = 1;
        open_panel(Panel);
    } else {
        Open = 0;
        close_panel(Panel);
    }
    return 0;
}

s32 GAUGE_CALL gps_click(PixelPoint*, u32) {
    toggle_panel(PANEL_GPS);
    return 0;
}

constexpr auto layer = elements(Icon{.id = P + 10, .x = 1, .y = 1, .show = legends, .bright = true});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr Box upper(s32 i) { return {1 + 19 * i, 1, 18, 14}; }
constexpr Box lower(s32 i) { return {1 + 19 * i, 17, 18, 14}; }

constexpr auto areas = mouse(
    tip_click(upper(0), "Open Overhead Panel", open_window<PANEL_OVERHEAD>),
    tip_click(upper(1), "Open Pedestal Panel", open_window<PANEL_PEDESTAL>),
    tip_click(upper(2), "Open Throttle Panel", open_window<PANEL_THROTTLE>),
    tip_click(upper(3), "Open/Close Pushback Panel", open_or_close<pselect_pushback_open, PANEL_PUSHBACK>),
    tip_click(upper(4), "Open First Officer Panel", swap_windows<PANEL_FIRST_OFFICER, PANEL_CAPTAIN>),
    tip_click(lower(0), "Open/Close Utility Panel", open_or_close<pselect_utility_open, PANEL_UTILITY>),
    tip_click(lower(1), "Open/Close Kneeboard Panel", toggle_host_window<EVENT_KNEEBOARD_TOGGLE>),
    tip_click(lower(2), "Open/Close GPS Panel", gps_click));

}  // namespace

CVT_GAUGE(Pselect, chain, areas, panel_light_test);
