// Horizontal situation indicator on the captain's panel: compass card, heading bug, NAV 1 course
// arrow and deviation bar, TO/FROM, glide slope, course and distance windows, the autoflight mode
// window and the ALERT lamp. It shows the NAV heads' VOR and ILS tests.
#include "frame/gauge.h"
#include "instruments/nav_indications.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Hsi");

// 1 while the GPS drives the NAV display: the deviation bar centres.
constinit u32 hsi_gps_source = 0;

// Looked up by the card; the arrow, the bug and the bar, later in the chain, read this pass's value.
HostVar heading{.token = TOKEN_HEADING};
HostVar course{.token = TOKEN_NAV1_COURSE};
HostVar gps_drives_nav{.token = TOKEN_GPS_DRIVES_NAV};
HostVar cdi{.token = TOKEN_HSI_CDI};
HostVar distance{.token = TOKEN_HSI_DISTANCE};   // metres
HostVar nav1_flags{.token = TOKEN_NAV1_FLAGS};
HostVar gs_valid{.token = TOKEN_NAV1_GS_VALID};
HostVar gs_deviation{.token = TOKEN_NAV1_GS_DEVIATION};

f64 GAUGE_CALL up_down_window(ElementBase*) { return ils_test_switch == 1 ? 1 : ils_test_switch == 2 ? 2 : 0; }
f64 GAUGE_CALL compass_card(ElementBase*) { return finite_or(lookup(heading), 0); }

f64 GAUGE_CALL course_arrow(ElementBase*) {
    if (vor_test_condition()) return 0;
    hsi_gps_source = lookup(gps_drives_nav) != 0.0 ? 1 : 0;
    return finite_or(lookup(course) - heading.value + 0.5, 0);
}

f64 GAUGE_CALL heading_bug(ElementBase* e) { return finite_or(as<ElementNeedle>(e).source.value + 0.5 - (heading.value + 90), 0); }

// FROM, the OFF flag, TO for -1, 0, 1; a value in between or beyond shows the nearest frame,
// no value the OFF flag.
f64 GAUGE_CALL to_from_window(ElementBase* e) { return clamp_dial(as<ElementIcon>(e).source.value + 1, 0, 2, 1); }

f64 GAUGE_CALL to_overlay(ElementBase*) { return vor_test_condition() ? 0 : -1; }

f64 GAUGE_CALL glide_slope_pointer(ElementBase* e) { return glide_slope_pointer_value(e, nav1_flags, gs_deviation); }

f64 GAUGE_CALL glide_slope_flag(ElementBase*) { return glide_slope_flag_frame(nav1_flags, gs_valid); }

bool gps_nav_mode() { return nav_source_gps == 1 && ap_mode_select == 5; }

// Lit below 8320 m to go, that is while the left distance window reads below 1.
f64 GAUGE_CALL alert_lamp(ElementBase*) { return lamp(lookup(distance) / 832 < 10 && gps_nav_mode()); }

// Blank 0, MAG 1, HDG 2, NAV 3: the first that holds.
f64 GAUGE_CALL mode_window(ElementBase*) {
    if (vor_test_condition()) return 3;
    if (ils_test_switch != 0) return 3;
    if (ap_engaged == 0) return 1;
    if (ap_hdg_hold == 1) return 2;
    if (gps_nav_mode()) return 3;
    return 0;
}

f64 GAUGE_CALL deviation_bar_angle(ElementBase*) {
    if (vor_test_condition()) return 0;
    return finite_or(lookup(course) - heading.value + 0.5, 0);
}
// 5 dots of 25.4: the host's deviation to the bar's travel, not clamped.
f64 GAUGE_CALL deviation_bar_offset(ElementBase*) { return hsi_gps_source == 0 ? finite_or(lookup(cdi) * 127, 0) : 0; }

// Left window: tenths of the distance over 832 m, each drum its last digits so that all roll.
template <int Modulus>
f64 GAUGE_CALL left_distance_drum(ElementBase* e) {
    return finite_or(fast_fmod(as<ElementMovingImage>(e).source_y.value / 832 / 10, Modulus), 0);
}
// Right window: tenths of a nautical mile.
template <int Modulus>
f64 GAUGE_CALL right_distance_drum(ElementBase* e) {
    return finite_or(fast_fmod(as<ElementMovingImage>(e).source_y.value * 0.0054, Modulus), 0);
}

f64 GAUGE_CALL course_hundreds(ElementBase* e) { return decimal_digit(as<ElementMovingImage>(e).source_y.value, 2); }
f64 GAUGE_CALL course_tens(ElementBase* e) { return decimal_digit(as<ElementMovingImage>(e).source_y.value, 1); }
f64 GAUGE_CALL course_units(ElementBase* e) { return finite_or(fast_fmod(as<ElementMovingImage>(e).source_y.value, 10), 0); }

constexpr MovingImage drum(s32 id, s32 x, s32 y, f64 max, ElementCallback show, u32 token) {
    return MovingImage{.id = id, .x = x, .y = y, .max_y = max, .show_y = show, .token_y = token, .failures = FAIL_2};
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Icon{.id = P + 20, .x = 20, .y = 150, .frames = 3, .show = up_down_window, .failures = FAIL_2},
    Needle{.id = P + 30, .x = 160, .y = 160, .pivot_x = 10, .pivot_y = 10, .token = TOKEN_NAV1_COURSE,
           .needle_word = 0, .failures = NO_FAIL},                                        // course knob
    Sprite{.id = P + 40, .x = 31, .y = 31, .pivot_x = 60, .pivot_y = 60, .show_angle = compass_card},
    Needle{.id = P + 60, .x = 91, .y = 91, .pivot_x = 4, .pivot_y = 55, .show = course_arrow,
           .token = TOKEN_HSI_COURSE, .needle_word = 0},
    Icon{.id = P + 70, .x = 81, .y = 81, .frames = 1, .failures = FAIL_2},              // aircraft symbol
    Needle{.id = P + 80, .x = 91, .y = 91, .pivot_x = 60, .pivot_y = 4, .show = heading_bug,
           .token = TOKEN_HEADING_BUG, .needle_word = 0, .failures = NO_FAIL},
    Icon{.id = P + 90, .x = 120, .y = 70, .frames = 3, .show = to_from_window, .token = TOKEN_TO_FROM,
         .switch_type = 0, .failures = FAIL_2},
    Icon{.id = P + 100, .x = 120, .y = 70, .frames = 1, .show = to_overlay, .switch_type = 0,
         .failures = FAIL_2},
    Slider{.id = P + 110, .x = 165, .y = 85, .scale_y = 0.24, .show_y = glide_slope_pointer,
           .token_y = TOKEN_NAV1_GS_DEVIATION},
    Icon{.id = P + 120, .x = 165, .y = 60, .frames = 1, .show = glide_slope_flag, .switch_type = 0,
         .failures = FAIL_2},
    Icon{.id = P + 130, .x = 140, .y = 5, .show = alert_lamp, .bright = true, .switch_type = 0, .range = 1,
         .failures = FAIL_2},
    Icon{.id = P + 140, .x = 5, .y = 5, .frames = 4, .show = mode_window, .failures = FAIL_2},
    Sprite{.id = P + 150, .x = 41, .y = 41, .pivot_x = 50, .pivot_y = 50, .scale_x = -0.14, .scale_angle = -1,
           .show_x = deviation_bar_offset, .show_angle = deviation_bar_angle,
           .token_x = TOKEN_NAV1_LOC_DEVIATION, .token_angle = TOKEN_HSI_COURSE},
    drum(P + 160, 10, 30, 1000, left_distance_drum<1000>, TOKEN_HSI_DISTANCE),
    drum(P + 170, 24, 30, 100, left_distance_drum<100>, TOKEN_HSI_DISTANCE),
    drum(P + 180, 38, 30, 10, left_distance_drum<10>, TOKEN_HSI_DISTANCE),
    drum(P + 190, 70, 5, 9, course_hundreds, TOKEN_NAV1_COURSE),
    drum(P + 190, 84, 5, 9, course_tens, TOKEN_NAV1_COURSE),
    drum(P + 190, 98, 5, 9, course_units, TOKEN_NAV1_COURSE),
    drum(P + 160, 120, 30, 10000, right_distance_drum<10000>, TOKEN_HSI_DISTANCE),
    drum(P + 160, 134, 30, 1000, right_distance_drum<1000>, TOKEN_HSI_DISTANCE),
    drum(P + 170, 148, 30, 100, right_distance_drum<100>, TOKEN_HSI_DISTANCE),
    drum(P + 180, 162, 30, 10, right_distance_drum<10>, TOKEN_HSI_DISTANCE));

enum Depth { UP_DOWN_WINDOW = 2, COURSE_UNITS = 20 };
static_assert(layer[UP_DOWN_WINDOW - 1].kind == ELEMENT_ICON && layer[COURSE_UNITS - 1].kind == ELEMENT_MOVING_IMAGE);

// Lit, the course window's units drum shows the autopilot panels' strip, and the UP/DN window
// shows the ILS test switch's position itself, as the NAV heads' switch picture does: blank, UP,
// DN for its three positions, as the unlit window.
constexpr auto chain = lit_override(
    lit_override(lit_pair(background(P), layer, LIT_HIDDEN), COURSE_UNITS,
                 [](ElementSpec& e) { e.id = pictures::COURSE_DRUM; }),
    UP_DOWN_WINDOW, [](ElementSpec& e) { e.callback[0] = shows<ils_test_switch>; });

constexpr auto areas = mouse(
    click_down({150, 150, 16, 30}, host_knob_click<EVENT_COURSE_DEC, 1>, MOUSE_PRIMARY_CLICK | MOUSE_STEPPING),
    click_up({166, 150, 16, 30}, host_knob_click<EVENT_COURSE_INC, 1>, MOUSE_PRIMARY_CLICK | MOUSE_STEPPING));

}  // namespace

CVT_GAUGE(Hsi, chain, areas, panel_light_test);
