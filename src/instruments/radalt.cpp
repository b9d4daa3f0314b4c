// The captain's radio altimeter: height needle from 0 to 2500 ft on an expanded lower scale,
// the decision-height bug and its knob, a DH lamp and the self-test button.
#include "frame/gauge.h"
#include "instruments/decision_height.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Radalt");

// Where the height needle stands while the self-test runs.
constexpr f64 SELF_TEST_HEIGHT_FT = 100;

constinit u32 radalt_test_end = 0;
constinit u32 radalt_test_now = 0;
constinit PressTest radalt_self_test{radalt_test_end, radalt_test_now};
HostVar clock{.token = TOKEN_TIME_SECONDS};
HostVar radio_height{.token = TOKEN_RADIO_HEIGHT};

// The alert first; the self-test only lights the lamp and leaves the alert as it was.
f64 GAUGE_CALL dh_lamp(ElementBase*) {
    if (dh_reached(radio_height_ft(lookup(radio_height)))) {
        dh_alert = 1;
        return 0;
    }
    if (radalt_test == 1) return 0;
    dh_alert = 0;
    return -1;
}

f64 GAUGE_CALL dh_bug(ElementBase*) { return decision_height_ft; }

// The self-test ends here only, so only while this instrument is updated.
f64 GAUGE_CALL height_needle(ElementBase* e) {
    const f64 feet = clamp_dial(as<ElementNeedle>(e).source.value * 3.2808, 0, 2500, 0);
    radalt_self_test.step(radalt_test, clock, 18);
    return radalt_test == 1 ? SELF_TEST_HEIGHT_FT : feet;
}

// Unpowered too, and without a click.
s32 GAUGE_CALL test_button(PixelPoint*, u32) {
    radalt_self_test.press(radalt_test, clock, 2);
    request(SOUND_RADALT);
    return 0;
}

// 0 to 500 ft share their points on both scales; above 500 ft the dial steps by 500.
NeedleScalePoint bug_scale[] = {
    {.x = 28, .y = 74, .value = 0},   {.x = 19, .y = 67, .value = 50},  {.x = 13, .y = 57, .value = 100},
    {.x = 11, .y = 45, .value = 150}, {.x = 13, .y = 33, .value = 200}, {.x = 19, .y = 23, .value = 250},
    {.x = 28, .y = 16, .value = 300}, {.x = 39, .y = 12, .value = 350}, {.x = 51, .y = 12, .value = 400},
    {.x = 62, .y = 16, .value = 450}, {.x = 71, .y = 23, .value = 500}};
NeedleScalePoint height_scale[] = {
    {.x = 28, .y = 74, .value = 0},     {.x = 19, .y = 67, .value = 50},    {.x = 13, .y = 57, .value = 100},
    {.x = 11, .y = 45, .value = 150},   {.x = 13, .y = 33, .value = 200},   {.x = 19, .y = 23, .value = 250},
    {.x = 28, .y = 16, .value = 300},   {.x = 39, .y = 12, .value = 350},   {.x = 51, .y = 12, .value = 400},
    {.x = 62, .y = 16, .value = 450},   {.x = 71, .y = 23, .value = 500},   {.x = 78, .y = 36, .value = 1000},
    {.x = 78, .y = 51, .value = 1500},  {.x = 73, .y = 65, .value = 2000},  {.x = 62, .y = 74, .value = 2500}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    // DH, below the hub where neither the needle nor the bug turns.
    Icon{.id = P + 20, .x = 38, .y = 68, .frames = 1, .show = dh_lamp, .bright = true, .switch_type = 0,
         .failures = FAIL_2},
    Needle{.id = P + 30, .x = 45, .y = 45, .pivot_x = 43, .pivot_y = 3, .scale = scale(bug_scale),
           .show = dh_bug, .needle_word = 0, .failures = NO_FAIL},
    Needle{.id = P + 40, .x = 45, .y = 45, .pivot_x = 30, .pivot_y = 2, .scale = scale(height_scale),
           .show = height_needle, .token = TOKEN_RADIO_HEIGHT});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr u32 knob_clicks = MOUSE_PRIMARY_CLICK | MOUSE_STEPPING;

constexpr auto areas = mouse(
    click({6, 78, 20, 14}, test_button),
    click_down({62, 78, 12, 14}, decision_height_dec, knob_clicks),    // DH knob
    click_up({74, 78, 12, 14}, decision_height_inc, knob_clicks));

}  // namespace

CVT_GAUGE(Radalt, chain, areas, panel_light_test);
