// Flight-mode annunciators: CAT 2, VOR LOC and GLIDE SLOPE in both columns, SPEED COMMAND on the
// left and ALT HOLD on the right, each worked out afresh on every update from the autoflight
// state and the host's NAV 1 receiver, altitude and airspeed; a green and an amber lamp test and
// the speed command test.
#include "autoflight/autopilot.h"
#include "frame/gauge.h"

namespace {
using namespace cvt;
using namespace cvt::autoflight;

constexpr s32 P = pictures_of("Cat2apsys");
enum Frame : u32 { DARK = 0, AMBER = 1, GREEN = 2 };

// The two lamp tests share one window; the speed command test has its own.
constinit u32 fma_test_green = 0;
constinit u32 fma_test_amber = 0;
constinit u32 fma_test_end = 0;
constinit u32 fma_test_now = 0;
constinit u32 speed_cmd_test_end = 0;
constinit u32 speed_cmd_test_now = 0;
constinit PressTest lamp_test{fma_test_end, fma_test_now};
constinit PressTest speed_test{speed_cmd_test_end, speed_cmd_test_now};

HostVar lamp_test_clock{.token = TOKEN_TIME_SECONDS};
HostVar speed_test_clock{.token = TOKEN_TIME_SECONDS};
HostVar nav1_flags{.token = TOKEN_NAV1_FLAGS};
HostVar nav1_gs_valid{.token = TOKEN_NAV1_GS_VALID};
HostVar flaps{.token = TOKEN_FLAPS};
HostVar selected_airspeed{.token = TOKEN_AP_AIRSPEED_SELECT};
HostVar airspeed{.token = TOKEN_IAS};
HostVar selected_altitude{.token = TOKEN_AP_ALTITUDE_SELECT};
HostVar altitude{.token = TOKEN_ALTITUDE};

// Every lamp runs the lamp tests' window; each ends the one test whose colour it shows first.
void lamp_test_window(u32& test) { lamp_test.step(test, lamp_test_clock, 18); }

bool received(u32 bit) {
    lookup(nav1_flags);
    return host_var_bit_test(nav1_flags, bit) == 1;
}
bool glide_slope_valid() { return lookup(nav1_gs_valid) == 1.0; }
bool approach_armed() { return ap_mode_select > 2 && ap_glide_armed == 1; }

f64 GAUGE_CALL cat2_lamp(ElementBase*) {
    lamp_test_window(fma_test_green);
    if (fma_test_green == 1) return 1;
    if (approach_armed() && received(GLIDE_SLOPE_RECEIVED)) return lamp(glide_slope_valid());
    return 0;
}

f64 GAUGE_CALL vor_loc_lamp(ElementBase*) {
    lamp_test_window(fma_test_amber);
    if (fma_test_amber == 1) return AMBER;
    if (fma_test_green == 1) return GREEN;
    if (ap_mode_select == 3 && ap_glide_armed == 1 && received(LOCALIZER_RECEIVED))
        return glide_slope_valid() ? GREEN : AMBER;
    return DARK;
}

f64 GAUGE_CALL glide_slope_lamp(ElementBase*) {
    lamp_test_window(fma_test_amber);
    if (fma_test_amber == 1) return AMBER;
    if (fma_test_green == 1) return GREEN;
    if (approach_armed() && received(GLIDE_SLOPE_RECEIVED)) return glide_slope_valid() ? GREEN : AMBER;
    return DARK;
}

// Green within 10 kt of the selected airspeed, ends included.
f64 GAUGE_CALL speed_command_lamp(ElementBase*) {
    lamp_test_window(fma_test_green);
    if (fma_test_green == 1) return GREEN;
    if (fma_test_amber == 1) return AMBER;
    speed_test.step(speed_cmd_test, speed_test_clock, 18);
    if (speed_cmd_test == 1) return lookup(flaps) == 0.0 ? AMBER : DARK;
    if (ath_engaged == 1 && ias_hold == 1) {
        f64 selected = lookup(selected_airspeed), ias = lookup(airspeed);
        return selected - 10 <= ias && ias <= selected + 10 ? GREEN : AMBER;
    }
    return DARK;
}

// Green within 250 ft of the selected altitude, ends excluded.
f64 GAUGE_CALL alt_hold_lamp(ElementBase*) {
    lamp_test_window(fma_test_amber);
    if (fma_test_amber == 1) return AMBER;
    if (fma_test_green == 1) return GREEN;
    if (ap_alt_hold == 1) {
        f64 selected = lookup(selected_altitude), alt = lookup(altitude);
        return selected - 250 < alt && alt < selected + 250 ? GREEN : AMBER;
    }
    return DARK;
}

s32 GAUGE_CALL green_test_click(PixelPoint*, u32) {
    lamp_test.press(fma_test_green, lamp_test_clock, 2);
    return 0;
}

s32 GAUGE_CALL amber_test_click(PixelPoint*, u32) {
    lamp_test.press(fma_test_amber, lamp_test_clock, 2);
    return 0;
}

s32 GAUGE_CALL speed_command_test_click(PixelPoint*, u32) {
    speed_test.press(speed_cmd_test, speed_test_clock, 2);
    return 0;
}

constexpr Icon annunciator(s32 id, s32 x, s32 y, ElementCallback rule, u32 frames = 3) {
    return {.id = id, .x = x, .y = y, .frames = frames, .show = rule, .bright = true};
}

constexpr auto layer = elements(
    annunciator(P + 10, 56, 70, alt_hold_lamp),           // ALT HOLD (right)
    annunciator(P + 20, 56, 48, glide_slope_lamp),        // GLIDE SLOPE (right)
    annunciator(P + 30, 56, 26, vor_loc_lamp),            // VOR LOC (right)
    annunciator(P + 40, 56, 4, cat2_lamp, 2),             // CAT 2 (right)
    annunciator(P + 50, 6, 70, speed_command_lamp),       // SPEED COMMAND (left)
    annunciator(P + 20, 6, 48, glide_slope_lamp),         // GLIDE SLOPE (left)
    annunciator(P + 30, 6, 26, vor_loc_lamp),             // VOR LOC (left)
    annunciator(P + 40, 6, 4, cat2_lamp, 2));             // CAT 2 (left)

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({6, 94, 20, 14}, green_test_click),
    click({72, 94, 20, 14}, amber_test_click),
    click({6, 70, 36, 20}, speed_command_test_click));

}  // namespace

CVT_GAUGE(Cat2apsys, chain, areas, panel_light_test);
