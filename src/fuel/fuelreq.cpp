// Spring-loaded fuel request switch: each click asks the host for fuel, and the switch falls
// back by itself about two seconds later.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Fuelreq");

constinit u32 fuel_request_held = 0;
constinit u32 fuel_request_end = 0;
constinit u32 fuel_request_now = 0;

HostVar fuel_request_clock{.token = TOKEN_TIME_SECONDS};

PressTest spring() { return {fuel_request_end, fuel_request_now}; }

// Frame 0 down, 1 held up.
f64 GAUGE_CALL request_switch(ElementBase*) {
    spring().step(fuel_request_held, fuel_request_clock, 18);
    return fuel_request_held;
}

s32 GAUGE_CALL request_click(PixelPoint*, u32) {
    spring().press(fuel_request_held, fuel_request_clock, 2);
    send_key(EVENT_FUEL_REQUEST);
    request(SOUND_CLICK);
    return 0;
}

constexpr auto layer = elements(Icon{.id = P + 10, .x = 80, .y = 10, .show = request_switch});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(click({80, 10, 32, 40}, request_click));

}  // namespace

CVT_GAUGE(Fuelreq, chain, areas, panel_light_test);
