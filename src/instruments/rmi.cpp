// Radio magnetic indicator with its two DME windows on the captain's panel. It also runs out the
// NAV 1 and NAV 2 tests that the NAV heads start: while one runs, its DME window reads 000.0.
#include "frame/gauge.h"
#include "instruments/nav_indications.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Rmi");

// Knob 2 starts on the ADF; knob 1 (rmi_needle1_source) on VOR.
constinit u32 rmi_needle2_source = 1;

// Hundreds, tens, units, tenths; -1 is a dash.
constinit f64 dme1_digits[4] = {};
constinit f64 dme2_digits[4] = {};

HostVar heading{.token = TOKEN_HEADING};
HostVar nav1_bearing{.token = TOKEN_NAV1_BEARING};
HostVar nav2_bearing{.token = TOKEN_NAV2_BEARING};
HostVar adf_bearing{.token = TOKEN_ADF_BEARING};
HostVar nav1_signal{.token = TOKEN_NAV1_SIGNAL};
HostVar nav2_signal{.token = TOKEN_NAV2_SIGNAL};

// The window's digits of a distance in nautical miles, dashes while the pointer is on the ADF or
// no distance is received. The whole miles come from the truncated distance in integers, so a
// whole distance reads its own digits; the tenths from the distance's fraction, so a distance
// held just below a tenth shows one tenth less.
void dme_digits(f64 (&digits)[4], f64 distance, u32 source) {
    if (source != 0 || distance < 0) {
        for (f64& d : digits) d = -1.0;
        return;
    }
    u32 miles = to_u32(distance);
    digits[0] = miles / 100;
    digits[1] = miles / 10 % 10;
    digits[2] = miles % 10;
    digits[3] = to_u32((distance - std::trunc(distance)) * 10);
}

void rmi_pre_draw() {
    HostVar dme1{.token = TOKEN_DME1_DISTANCE};
    HostVar dme2{.token = TOKEN_DME2_DISTANCE};
    dme_digits(dme1_digits, lookup(dme1), rmi_needle1_source);
    dme_digits(dme2_digits, lookup(dme2), rmi_needle2_source);
}

f64 GAUGE_CALL compass_card(ElementBase*) { return finite_or(lookup(heading), 0); }
f64 GAUGE_CALL knob2(ElementBase*) { return rmi_needle2_source; }
f64 GAUGE_CALL knob1(ElementBase*) { return rmi_needle1_source; }

// Grey (frame 1) with a usable VOR signal, red otherwise.
f64 GAUGE_CALL flag2(ElementBase*) { return lamp(rmi_needle2_source == 0 && lookup(nav2_signal) > 0); }
f64 GAUGE_CALL flag1(ElementBase*) {
    if (vor_test_condition()) return 1;
    return lamp(rmi_needle1_source == 0 && lookup(nav1_signal) > 0);
}

// The needles' zero points right, so a bearing turns them by its value less 90.
f64 GAUGE_CALL pointer2(ElementBase*) {
    return finite_or((rmi_needle2_source == 0 ? lookup(nav2_bearing) : lookup(adf_bearing)) - 90, 0);
}
f64 GAUGE_CALL pointer1(ElementBase*) {
    if (vor_test_condition()) return 90;
    return finite_or((rmi_needle1_source == 0 ? lookup(nav1_bearing) : lookup(adf_bearing)) - 90, 0);
}

// Every drum of a window runs out that NAV test; the window reads zero while it runs.
template <u32 Nav, int Digit>
f64 GAUGE_CALL dme_drum(ElementBase*) {
    if constexpr (Nav == 1) {
        PressTest{nav1_timer_end, nav1_timer_now}.step(nav1_test_active, vhf1nav_clock_var, 3);
        return nav1_test_active == 1 ? 0.0 : dme1_digits[Digit];
    } else {
        PressTest{nav2_timer_end, nav2_timer_now}.step(nav2_test_active, vhf2nav_clock_var, 3);
        return nav2_test_active == 1 ? 0.0 : dme2_digits[Digit];
    }
}

// VOR or ADF.
template <u32& Source>
s32 GAUGE_CALL knob_click(PixelPoint*, u32) {
    Source = toggled(Source);
    request(SOUND_CLICK);
    return 0;
}

constexpr Fail INDICATION = fail(2, 21, 2);
constexpr Fail POINTER_2 = fail(2, 21, 2, 15, 2);
constexpr Fail POINTER_1 = fail(2, 21, 2, 14, 2);

constexpr MovingImage drum(s32 id, s32 x, ElementCallback digit) {
    return MovingImage{.id = id, .x = x, .y = 120, .min_y = -1, .max_y = 9, .show_y = digit,
                       .failures = INDICATION};
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Sprite{.id = P + 20, .x = 20, .y = 10, .pivot_x = 50, .pivot_y = 50, .show_angle = compass_card,
           .failures = NO_FAIL},
    // The knobs in the lower corners, between the card's bezel and the DME windows.
    Icon{.id = pictures::ROTARY_KNOB, .x = 113, .y = 93, .show = knob2, .failures = fail(3, 21, 2)},
    Icon{.id = pictures::ROTARY_KNOB, .x = 4, .y = 93, .show = knob1, .failures = fail(3, 21, 2)},
    Icon{.id = P + 40, .x = 104, .y = 20, .show = flag2, .failures = INDICATION},
    Icon{.id = P + 50, .x = 14, .y = 20, .show = flag1, .failures = INDICATION},
    Needle{.id = P + 60, .x = 70, .y = 60, .pivot_x = 45, .pivot_y = 4, .show = pointer2,
           .token = TOKEN_ADF_BEARING, .failures = POINTER_2},
    Needle{.id = P + 70, .x = 70, .y = 60, .pivot_x = 45, .pivot_y = 4, .show = pointer1,
           .token = TOKEN_NAV2_BEARING, .failures = POINTER_1},
    drum(P + 80, 84, dme_drum<2, 0>), drum(P + 80, 96, dme_drum<2, 1>),      // right window
    drum(P + 80, 108, dme_drum<2, 2>), drum(P + 90, 120, dme_drum<2, 3>),
    drum(P + 80, 2, dme_drum<1, 0>), drum(P + 80, 14, dme_drum<1, 1>),       // left window
    drum(P + 80, 26, dme_drum<1, 2>), drum(P + 90, 38, dme_drum<1, 3>));

enum Depth { POINTER_2_DEPTH = 7, POINTER_1_DEPTH = 8 };
static_assert(layer[POINTER_2_DEPTH - 1].kind == ELEMENT_NEEDLE && layer[POINTER_1_DEPTH - 1].kind == ELEMENT_NEEDLE);

// Lit, the two pointers sit 3 pixels higher.
constexpr auto chain = lit_override(
    lit_override(lit_pair(background(P), layer, LIT_HIDDEN), POINTER_2_DEPTH, [](ElementSpec& e) { e.y -= 3; }),
    POINTER_1_DEPTH, [](ElementSpec& e) { e.y -= 3; });

constexpr auto areas = mouse(
    click({4, 93, 24, 24}, knob_click<rmi_needle1_source>),
    click({113, 93, 24, 24}, knob_click<rmi_needle2_source>));

void GAUGE_CALL rmi_callback(GaugeHeader* gauge, u32 service, u32) {
    if (service == SERVICE_PRE_UPDATE) lit_layer_follow(gauge, TOKEN_PANEL_LIGHTS);
    if (service == SERVICE_PRE_DRAW) rmi_pre_draw();
}

}  // namespace

CVT_GAUGE(Rmi, chain, areas, rmi_callback);
