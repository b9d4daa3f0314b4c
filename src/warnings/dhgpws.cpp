// Decision height, stall and GPWS panel beside the captain's instruments: the DH knob with its
// digit window and DH lamp, the STALL and GPWS push buttons (on and off; a two-second test on
// the second click) and the panel button without which the tests are refused.
#include "frame/gauge.h"
#include "instruments/decision_height.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Dhgpws");

constinit u32 dhgpws_panel_switch = 0;
// The two tests share one end time: a test started during the other extends both.
constinit u32 dhgpws_test_end = 0;
constinit u32 dhgpws_test_now = 0;
constinit PressTest dhgpws_test{dhgpws_test_end, dhgpws_test_now};
HostVar clock{.token = TOKEN_TIME_SECONDS};
HostVar radio_height{.token = TOKEN_RADIO_HEIGHT};

// The radio altimeter's self-test lights this lamp and leaves the alert as it was.
f64 GAUGE_CALL dh_lamp(ElementBase*) {
    const u32 ra_ft = radio_height_ft(lookup(radio_height));
    if (radalt_test == 1) return 1;
    dh_alert = dh_reached(ra_ft) ? 1 : 0;
    return dh_alert;
}

f64 GAUGE_CALL dh_hundreds(ElementBase*) { return decision_height_ft / 100; }
f64 GAUGE_CALL dh_strip(ElementBase*) { return decision_height_ft; }

// The tests end here only, so only while this panel is updated.
template <u32& On, u32& Test>
f64 GAUGE_CALL button_lamp(ElementBase*) {
    dhgpws_test.step(Test, clock, 18);
    return lamp((Test == 1 && dhgpws_panel_switch == 1) || On == 1);
}

template <u32& Test>
f64 GAUGE_CALL button_legend(ElementBase*) { return dhgpws_panel_switch == 1 && Test == 0 ? 0 : -1; }

f64 GAUGE_CALL panel_lamp(ElementBase*) { return lamp(dhgpws_panel_switch == 1); }

// The primary click switches the system; only a click without it starts the test.
template <u32& On, u32& Test, SoundId Warning>
bool system_button(u32 flags) {
    bool switched = false;
    if (flags & MOUSE_PRIMARY_CLICK) {
        On = toggled(On);
        switched = true;
    } else if ((flags & MOUSE_SECONDARY_CLICK) && dhgpws_panel_switch == 1) {
        dhgpws_test.press(Test, clock, 2);
        request(Warning);
    }
    request(SOUND_CLICK);
    return switched;
}

s32 GAUGE_CALL stall_button_click(PixelPoint*, u32 flags) {
    system_button<stall_warning_on, stall_test_active, SOUND_STALL>(flags);
    return 0;
}

s32 GAUGE_CALL gpws_button_click(PixelPoint*, u32 flags) {
    if (system_button<gpws_on, gpws_test_active, SOUND_GPWS>(flags)) send_key(EVENT_GPWS_TOGGLE, 0);
    return 0;
}

s32 GAUGE_CALL panel_click(PixelPoint*, u32) {
    dhgpws_panel_switch = toggled(dhgpws_panel_switch);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 12, .y = 14, .show = dh_lamp, .bright = true},                        // DH
    Icon{.id = P + 20, .x = 48, .y = 16, .frames = 6, .show = dh_hundreds},
    MovingImage{.id = P + 30, .x = 60, .y = 16, .min_y = 0, .max_y = 500, .show_y = dh_strip,
                .failures = FAIL_2},     // tens
    Icon{.id = P + 40, .x = 104, .y = 12, .show = button_lamp<gpws_on, gpws_test_active>,
         .token = TOKEN_GPWS_SWITCH, .bright = true},                                                // not read
    Icon{.id = P + 50, .x = 104, .y = 12, .frames = 1, .show = button_legend<gpws_test_active>, .bright = true,
         .switch_type = 0},                                                                          // GPWS
    Icon{.id = P + 60, .x = 144, .y = 12, .show = button_lamp<stall_warning_on, stall_test_active>,
         .bright = true},
    Icon{.id = P + 70, .x = 144, .y = 12, .frames = 1, .show = button_legend<stall_test_active>,
         .bright = true, .switch_type = 0},                                                          // STALL
    Icon{.id = P + 80, .x = 124, .y = 52, .show = panel_lamp, .bright = true});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr u32 test_clicks = MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK;

constexpr auto areas = mouse(
    click({144, 12, 30, 30}, stall_button_click, test_clicks),
    click({104, 12, 30, 30}, gpws_button_click, test_clicks),
    click({124, 52, 30, 20}, panel_click),
    click_down({40, 46, 20, 28}, decision_height_dec),     // DH knob
    click_up({60, 46, 20, 28}, decision_height_inc));

}  // namespace

CVT_GAUGE(Dhgpws, chain, areas, panel_light_test);
