// Attitude director indicator on the captain's panel: sphere and bank pointer, flight director
// bars, localizer and glide slope, speed deviation, rising runway, inclinometer, the DH lamp and
// the CAUTION lamp with its test.
#include "frame/gauge.h"
#include "instruments/nav_indications.h"

namespace {
using namespace cvt;

// Turns host attitude, radio and speed values into the positions of the dial's pointers, bars,
// flags and lamps. The gauge callback runs refresh() before the update and again before drawing,
// and the flight director bars and speed pointer work from what it stored. The remaining callbacks
// use their element's own source, shared panel words or a lookup made when they run. A click on
// the caution lamp begins a test that the lamp's callback then steps and ends, through state both
// share.
constexpr s32 P = pictures_of("Adi");

// Both words go into a PressTest in the click handler and in caution_lamp, so the two act on one
// test. They are file-wide, hence common to every placement of the gauge.
constinit u32 caution_test_end = 0;
constinit u32 caution_test_now = 0;
constinit f64 adi_ias = 0;
constinit f64 adi_speed_select = 0;

// Refreshed by the gauge callback before the update and again before drawing.
HostVar fd_pitch_ref{.token = TOKEN_FD_PITCH_REF};
HostVar attitude_bank{.token = TOKEN_ATTITUDE_BANK};
HostVar fd_on{.token = TOKEN_FD_ON};
HostVar ias{.token = TOKEN_IAS};
HostVar speed_select{.token = TOKEN_AP_AIRSPEED_SELECT};

// These are not part of refresh(), so a new callback must look them up before it reads their
// value.
HostVar nav1_flags{.token = TOKEN_NAV1_FLAGS};
HostVar gs_valid{.token = TOKEN_NAV1_GS_VALID};
HostVar loc_deviation{.token = TOKEN_NAV1_LOC_DEVIATION};
HostVar gs_deviation{.token = TOKEN_NAV1_GS_DEVIATION};
HostVar radio_height{.token = TOKEN_RADIO_HEIGHT};   // metres
HostVar eng1_n2{.token = TOKEN_ENG1_N2};
HostVar eng2_n2{.token = TOKEN_ENG2_N2};
HostVar clock_var{.token = TOKEN_TIME_SECONDS};

// The first three results stay in the variables' own value fields, where the flight director bars
// read them without a lookup. The two airspeeds are copied out for speed_pointer.
void refresh() {
    lookup(fd_pitch_ref);
    lookup(attitude_bank);
    lookup(fd_on);
    adi_ias = lookup(ias);
    adi_speed_select = lookup(speed_select);
}

// Lit with both engines below 25 % N2; otherwise for the test, which ends only here and only
// while an engine runs.
f64 GAUGE_CALL caution_lamp(ElementBase*) {
    // Both engines must be below the limit: at 20 and 60 % the lamp depends on the test alone.
    // This return also skips the step, so a running test does not advance meanwhile.
    if (lookup(eng1_n2) < 25 && lookup(eng2_n2) < 25) return 1;
    PressTest{caution_test_end, caution_test_now}.step(caution_test_active, clock_var, 18);
    return lamp(caution_test_active == 1);
}

f64 GAUGE_CALL sphere_pitch(ElementBase* e) { return clamp_dial(as<ElementSprite>(e).source_y.value, -45, 45, 0); }

// The difference is limited first and scaled after: 30 becomes 22, then about 14.7.
f64 GAUGE_CALL fd_pitch_bar(ElementBase* e) {
    show_self(e, fd_on.value > 0);
    return clamp_dial(fd_pitch_ref.value - as<ElementSlider>(e).source_y.value, -22, 22, 0) * 2 / 3;
}
f64 GAUGE_CALL fd_roll_bar(ElementBase* e) {
    show_self(e, fd_on.value > 0);
    return clamp_dial(attitude_bank.value - as<ElementSlider>(e).source_x.value, -15, 15, 0);
}

f64 GAUGE_CALL glide_slope_pointer(ElementBase* e) { return glide_slope_pointer_value(e, nav1_flags, gs_deviation); }

// The ILS test drives the pointer to full scale, up or down.
f64 GAUGE_CALL localizer_pointer(ElementBase*) {
    // The test comes before the receiver's flags, so the pointer moves without a localizer signal.
    if (ils_test_switch == 1) return 100;
    if (ils_test_switch == 2) return -100;
    // The bit test reads the variable itself, so it is looked up first. Without the localizer bit
    // the pointer centres; with it a deviation of 50 gives -50, which the slider's negative scale
    // turns back.
    lookup(nav1_flags);
    return host_var_bit_test(nav1_flags, NAV1_LOCALIZER) == 1 ? finite_or(-lookup(loc_deviation), 0) : 0;
}

// Rises into view below 75 m and meets the aircraft symbol from 27 m down.
f64 GAUGE_CALL rising_runway(ElementBase* e) {
    f64 h = lookup(radio_height);
    // Written as a negation so that a height that is no number still shows the runway, at 0. At 50
    // m it is visible but unmoved; at 7 m the value is 20.
    show_self(e, !(h > 75));
    return h <= 27 ? finite_or(27 - h, 0) : 0;
}

f64 GAUGE_CALL glide_slope_flag(ElementBase*) { return glide_slope_flag_frame(nav1_flags, gs_valid); }

// Positive while the selected airspeed is above the indicated.
f64 GAUGE_CALL speed_pointer(ElementBase* e) {
    // The slider is hidden at load, so this call is what brings it into view.
    show_self(e, true);
    // With 250 kt selected and 235 indicated, the difference of 15 is held at 12.
    return clamp_dial(adi_speed_select - adi_ias, -12, 12, 0);
}

// Either word at 1 is enough for frame 0; the gauge only reads them.
f64 GAUGE_CALL dh_lamp(ElementBase*) { return dh_alert == 1 || radalt_test == 1 ? 0 : -1; }
f64 GAUGE_CALL inclinometer_ball(ElementBase* e) { return clamp_dial(as<ElementSlider>(e).source_x.value, -15, 15, 0); }
f64 GAUGE_CALL tube_light(ElementBase*) { return lamp(panel_lights_on == 1); }

s32 GAUGE_CALL caution_test_click(PixelPoint*, u32) {
    PressTest{caution_test_end, caution_test_now}.press(caution_test_active, clock_var, 2);
    request(SOUND_CLICK);
    return 0;
}

constexpr Fail ATTITUDE = fail(2, 8, 1);

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Icon{.id = P + 20, .x = 140, .y = 8, .show = caution_lamp, .bright = true, .failures = FAIL_2},
    // The sphere, its pivot its picture's middle, is tall enough to fill the opening at 45 degrees
    // of pitch either way, 2 pixels a degree.
    Sprite{.id = P + 30, .x = 31, .y = 31, .pivot_x = 60, .pivot_y = 145, .scale_y = 2, .scale_angle = -1,
           .show_y = sphere_pitch, .token_y = TOKEN_ATTITUDE_PITCH, .token_angle = TOKEN_ATTITUDE_BANK,
           .failures = ATTITUDE},
    hidden_at_load(Slider{.id = P + 50, .x = 61, .y = 89, .scale_y = -2, .show_y = fd_pitch_bar,
                          .token_y = TOKEN_FD_PITCH_CMD, .failures = ATTITUDE}),
    hidden_at_load(Slider{.id = P + 60, .x = 89, .y = 61, .scale_x = 1.4, .show_x = fd_roll_bar,
                          .token_x = TOKEN_FD_BANK_CMD, .failures = ATTITUDE}),
    Slider{.id = P + 70, .x = 165, .y = 85, .scale_y = 0.22, .show_y = glide_slope_pointer,
           .token_y = TOKEN_NAV1_GS_DEVIATION},
    Slider{.id = P + 80, .x = 85, .y = 165, .scale_x = -0.2, .show_x = localizer_pointer,
           .token_x = TOKEN_NAV1_LOC_DEVIATION},
    hidden_at_load(Slider{.id = P + 90, .x = 76, .y = 110, .scale_y = -0.921, .show_y = rising_runway,
                          .token_y = TOKEN_RADIO_HEIGHT}),
    Icon{.id = P + 100, .x = 165, .y = 60, .frames = 1, .show = glide_slope_flag, .switch_type = 0,
         .failures = FAIL_2},
    Needle{.id = P + 110, .x = 91, .y = 91, .pivot_x = 4, .pivot_y = 60, .token = TOKEN_BANK_POINTER,
           .needle_word = 0, .flag_80 = false, .failures = ATTITUDE},
    hidden_at_load(Slider{.id = P + 120, .x = 5, .y = 85, .scale_y = 1.2, .show_y = speed_pointer}),
    Icon{.id = P + 130, .x = 10, .y = 8, .frames = 1, .show = dh_lamp, .token = TOKEN_MARKER, .bright = true,
         .switch_type = 0, .failures = FAIL_2},
    Slider{.id = P + 140, .x = 85, .y = 170, .scale_x = 1, .show_x = inclinometer_ball, .token_x = TOKEN_TURN_BALL},
    Icon{.id = P + 150, .x = 65, .y = 168, .show = tube_light, .failures = FAIL_2},
    Icon{.id = P + 160, .x = 65, .y = 168, .frames = 1, .dim_when_lit = true, .failures = FAIL_2});   // inclinometer glass

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

// The area starts at the caution lamp's own position, so move the two together.
constexpr auto areas = mouse(click({140, 8, 36, 20}, caution_test_click));

void GAUGE_CALL adi_callback(GaugeHeader* gauge, u32 service, u32) {
    if (service == SERVICE_PRE_UPDATE) {
        lit_layer_follow(gauge, TOKEN_PANEL_LIGHTS);
        refresh();
    } else if (service == SERVICE_PRE_DRAW) {
        // The bars subtract a refreshed value from the element's own source or the reverse, so the
        // stored side is renewed for drawing too.
        refresh();
    }
}

}  // namespace

CVT_GAUGE(Adi, chain, areas, adi_callback);
