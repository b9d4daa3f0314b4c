// Cabin signs and crew call on the overhead: the no-smoking and seat-belt sign switches, which
// toggle the host's signs and chime in the cabin, and the crew-call button with its lamp.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Stewcall");

// The crew-call lamp stays lit for the rest of the pressed second and two more.
constinit u32 stewcall_lamp_lit = 0;
constinit u32 stewcall_lamp_end = 0;
constinit u32 stewcall_lamp_now = 0;
constinit PressTest stewcall_lamp{stewcall_lamp_end, stewcall_lamp_now};
HostVar clock{.token = TOKEN_TIME_SECONDS};

// The switches show the library's own state; the host's signs are never read back.
f64 GAUGE_CALL seatbelt_switch(ElementBase*) { return sign_seatbelt_switch; }
f64 GAUGE_CALL nosmoking_switch(ElementBase*) { return sign_nosmoking_switch; }

f64 GAUGE_CALL crew_call_lamp(ElementBase*) {
    stewcall_lamp.step(stewcall_lamp_lit, clock, 18);
    return lamp(stewcall_lamp_lit == 1);
}

s32 GAUGE_CALL crew_call_click(PixelPoint*, u32) {
    stewcall_lamp.press(stewcall_lamp_lit, clock, 2);
    request(SOUND_STEWCALL);
    return 0;
}

s32 GAUGE_CALL nosmoking_click(PixelPoint*, u32) {
    sign_nosmoking_switch = toggled(sign_nosmoking_switch);
    send_key(EVENT_NO_SMOKING_SIGN_TOGGLE, 0);
    request(SOUND_SIGNS);
    return 0;
}

s32 GAUGE_CALL seatbelt_click(PixelPoint*, u32) {
    sign_seatbelt_switch = toggled(sign_seatbelt_switch);
    send_key(EVENT_SEAT_BELT_SIGN_TOGGLE, 0);
    request(SOUND_SIGNS);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 8, .y = 14, .show = seatbelt_switch,
         .token = TOKEN_SIGN_SEAT_BELT},                                                       // SEAT BELTS
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 34, .y = 14, .show = nosmoking_switch,
         .token = TOKEN_SIGN_NO_SMOKING},                                                      // NO SMOKING
    Icon{.id = P + 10, .x = 60, .y = 20, .show = crew_call_lamp, .bright = true});             // CREW CALL

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({58, 18, 20, 20}, crew_call_click),
    click({34, 14, 20, 36}, nosmoking_click),
    click({8, 14, 20, 36}, seatbelt_click));

}  // namespace

CVT_GAUGE(Stewcall, chain, areas, panel_light_test);
