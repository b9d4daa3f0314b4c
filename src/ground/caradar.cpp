// The ATC and flight map buttons on the captain's panel.
#include "ground/windows.h"

namespace {
using namespace cvt;
using namespace cvt::ground;

// A single picture, lit while panel_lights_on is exactly 1, serves as the legends, and two click
// areas hand their own toggle events to the host window helper; no open or closed state is kept
// here.
constexpr s32 P = pictures_of("Caradar");

f64 GAUGE_CALL legends(ElementBase*) { return lamp(panel_lights_on == 1); }

constexpr auto layer = elements(Icon{.id = P + 10, .x = 4, .y = 4, .show = legends, .bright = true});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse(
    tip_click({4, 4, 74, 24}, "Open/Close ATC Window", toggle_host_window<EVENT_ATC_WINDOW_TOGGLE>),
    tip_click({84, 4, 74, 24}, "Open/Close Flightmap Window", toggle_host_window<EVENT_MAP_WINDOW_TOGGLE>));

}  // namespace

CVT_GAUGE(Caradar, chain, areas, panel_light_test);
