// Flight-mode annunciators: the lamps worked out from the autoflight state and the host's NAV 1
// receiver, airspeed and altitude on every update, the green and amber lamp tests and the speed
// command test that the IAS lamp and the airspeed indicator read.
#include <array>

#include "panel.h"

namespace {
using namespace cvt;
using autoflight_test::Panels;
using autoflight_test::shown;

// Sets the autoflight words and the host's receiver, speed, altitude and clock, then reads the
// frame drawn by each annunciator lamp after an update. Lamp tests start from a click and run on a
// timed window that ends during an update, so those cases move the clock and update before they
// read. The other cases need no click: the lamps follow the current inputs. Two tests add the
// Apset panel, whose IAS lamp depends on the speed_cmd_test word.
constexpr const char* G = "Cat2apsys";
enum Depth { ALT_HOLD_R = 1, GLIDE_SLOPE_R, VOR_LOC_R, CAT2_R, SPEED_COMMAND_L, GLIDE_SLOPE_L, VOR_LOC_L, CAT2_L };
enum Area { GREEN_TEST, AMBER_TEST, SPEED_COMMAND_TEST };
// The CAT 2 pictures have two frames and the other lamps three, so a lit CAT 2 is frame 1, the
// number that means amber elsewhere.
enum Frame { DARK = 0, AMBER = 1, GREEN = 2, CAT2_LIT = 1 };
constexpr u32 GLIDE_SLOPE = 0x40, LOCALIZER = 0x80;

// The eight lamps in chain order: ALT HOLD, GLIDE SLOPE, VOR LOC, CAT 2 (right), SPEED COMMAND,
// GLIDE SLOPE, VOR LOC, CAT 2 (left).
using Lamps = std::array<f64, 8>;

struct Annunciators : Panels {
    Annunciators() : Panels({G}) {}
    // Runs one update before reading, so two calls in a row can differ. The lit copies, eight
    // depths further on, must agree or shown reports a failure.
    Lamps lamps() {
        c.update();
        Lamps l{};
        for (int d = 1; d <= 8; ++d) l[d - 1] = shown(c, G, d);
        return l;
    }
    void approach(u32 mode, u32 armed, u32 flags, f64 gs_valid) {
        c.word("ap_mode_select") = mode;
        c.word("ap_glide_armed") = armed;
        c.set_bits(TOKEN_NAV1_FLAGS, flags);
        c.set(TOKEN_NAV1_GS_VALID, gs_valid);
    }
};

TEST(Cat2apsys, GreenTestLightsEveryLampGreenForMoreThanTwoSeconds) {
    Annunciators a;
    // The window counts whole seconds: a press at 100.9 counts from 100 and lasts through second
    // 102, so 102.99 is still green and 103.0 is not.
    a.c.set_clock(100.9);
    a.press(G, GREEN_TEST);
    EXPECT_TRUE(a.c.key_events().empty());
    for (u32 s = 0; s < SOUND_COUNT; ++s) EXPECT_EQ(a.c.sound_flag(s), 0) << "no sound " << s;
    const Lamps green = {GREEN, GREEN, GREEN, CAT2_LIT, GREEN, GREEN, GREEN, CAT2_LIT};
    EXPECT_EQ(a.lamps(), green);
    a.c.set_clock(102.99);
    EXPECT_EQ(a.lamps(), green);
    a.c.set_clock(103.0);
    // Updates without lamps(), whose comparison of the layers would fail here: depths 1 to 3 still
    // show green while their lit copies at 9 to 11 are already dark.
    a.c.update();
    // The right-hand CAT 2 lamp ends the green test: the unlit lamps before it in the chain show
    // green once more in that update.
    for (int d : {ALT_HOLD_R, GLIDE_SLOPE_R, VOR_LOC_R}) EXPECT_EQ(a.c.shown(G, d), GREEN) << d;
    for (int d = CAT2_R; d <= 16; ++d) EXPECT_EQ(a.c.shown(G, d), DARK) << d;
    EXPECT_EQ(a.lamps(), Lamps{});
}

TEST(Cat2apsys, AmberTestLightsEveryLampButCat2WhichKeepsItsOwnRule) {
    const struct {
        f64 gs_valid;
        f64 cat2;
    } cases[] = {{1.0, CAT2_LIT}, {0.5, DARK}};
    for (const auto& k : cases) {
        Annunciators a;
        // With a validity of 1.0 these inputs alone would turn VOR LOC and GLIDE SLOPE green, so
        // amber shows the test taking precedence.
        a.approach(3, 1, GLIDE_SLOPE | LOCALIZER, k.gs_valid);
        a.press(G, AMBER_TEST);
        EXPECT_EQ(a.lamps(), (Lamps{AMBER, AMBER, AMBER, k.cat2, AMBER, AMBER, AMBER, k.cat2})) << k.gs_valid;
    }
}

TEST(Cat2apsys, BothTestsInOneWindowShowAmberButSpeedCommandGreenAndEndTogether) {
    Annunciators a;
    a.press(G, GREEN_TEST);
    // The green test alone would be over at 103.0; its lamps still showing at 103.5 prove that the
    // second press extended it as well.
    a.c.set_clock(101.5);
    a.press(G, AMBER_TEST);   // restarts the one window: to 103
    EXPECT_EQ(a.lamps(), (Lamps{AMBER, AMBER, AMBER, CAT2_LIT, GREEN, AMBER, AMBER, CAT2_LIT}));
    a.c.set_clock(103.5);
    EXPECT_EQ(a.lamps(), (Lamps{AMBER, AMBER, AMBER, CAT2_LIT, GREEN, AMBER, AMBER, CAT2_LIT})) << "green too";
    a.c.set_clock(104.0);
    a.c.update();
    EXPECT_EQ(a.lamps(), Lamps{});
}

TEST(Cat2apsys, LampTestsEndAtOnceWhenTheHostClockRunsBackPastTheGuard) {
    Annunciators a;
    a.press(G, GREEN_TEST);
    a.press(G, AMBER_TEST);
    a.c.set_clock(83.0);
    a.c.update();
    // Only the last lamp of the layer is read after the first update, since lamps drawn before the
    // right-hand CAT 2 lamp may still show the test.
    EXPECT_EQ(a.c.shown(G, CAT2_L), DARK);
    EXPECT_EQ(a.lamps(), Lamps{});
}

struct Approach {
    const char* what;
    u32 mode, armed, flags;
    f64 gs_valid;
    f64 cat2, vor_loc, glide_slope;
};

TEST(Cat2apsys, ApproachLampsFollowTheSelectorTheArmingAndTheReceiver) {
    // All three lamps need the arming. CAT 2 and GLIDE SLOPE also need a mode from 3 to 5 and the
    // glide slope bit, VOR LOC mode 3 and the localizer bit. A validity of exactly 1.0 then gives
    // green and a lit CAT 2, while 0.5, 0.999 and 1.5 give amber and a dark CAT 2.
    const Approach cases[] = {
        {"mode 3, localizer, not yet valid", 3, 1, LOCALIZER, 0.999, DARK, AMBER, DARK},
        {"mode 3, both received and valid", 3, 1, LOCALIZER | GLIDE_SLOPE, 1.0, CAT2_LIT, GREEN, GREEN},
        {"mode 3, both received, valid above 1", 3, 1, LOCALIZER | GLIDE_SLOPE, 1.5, DARK, AMBER, AMBER},
        {"mode 4, glide slope not valid", 4, 1, GLIDE_SLOPE, 0.5, DARK, DARK, AMBER},
        {"mode 4, localizer too: VOR LOC needs mode 3", 4, 1, LOCALIZER | GLIDE_SLOPE, 1.0, CAT2_LIT, DARK, GREEN},
        {"mode 5", 5, 1, GLIDE_SLOPE, 1.0, CAT2_LIT, DARK, GREEN},
        {"mode 2", 2, 1, LOCALIZER | GLIDE_SLOPE, 1.0, DARK, DARK, DARK},
        {"not armed", 3, 0, LOCALIZER | GLIDE_SLOPE, 1.0, DARK, DARK, DARK},
        {"nothing received", 3, 1, 0, 1.0, DARK, DARK, DARK},
        {"glide slope only", 3, 1, GLIDE_SLOPE, 1.0, CAT2_LIT, DARK, GREEN},
    };
    for (const Approach& k : cases) {
        Annunciators a;
        a.approach(k.mode, k.armed, k.flags, k.gs_valid);
        const Lamps l = a.lamps();
        SCOPED_TRACE(k.what);
        EXPECT_EQ(l[CAT2_R - 1], k.cat2);
        EXPECT_EQ(l[VOR_LOC_R - 1], k.vor_loc);
        EXPECT_EQ(l[GLIDE_SLOPE_R - 1], k.glide_slope);
        EXPECT_EQ(l[CAT2_L - 1], k.cat2) << "the columns agree";
        EXPECT_EQ(l[VOR_LOC_L - 1], k.vor_loc);
        EXPECT_EQ(l[GLIDE_SLOPE_L - 1], k.glide_slope);
    }
}

TEST(Cat2apsys, SpeedCommandIsGreenWithinTenKnotsOfTheSelectionEndsIncluded) {
    const struct {
        u32 ath, ias_hold;
        f64 ias;
        f64 lamp;
    } cases[] = {{1, 1, 240, GREEN}, {1, 1, 250, GREEN}, {1, 1, 239.5, AMBER}, {1, 1, 260, GREEN},
                 {1, 1, 260.5, AMBER}, {0, 1, 250, DARK}, {1, 0, 250, DARK}};
    Annunciators a;
    // The green band runs from 240 to 260, and half a knot outside it gives amber. With either
    // ath_engaged or ias_hold at 0 the lamp is dark even at 250.
    a.c.set(TOKEN_AP_AIRSPEED_SELECT, 250);
    for (const auto& k : cases) {
        a.c.word("ath_engaged") = k.ath;
        a.c.word("ias_hold") = k.ias_hold;
        a.c.set(TOKEN_IAS, k.ias);
        EXPECT_EQ(a.lamps()[SPEED_COMMAND_L - 1], k.lamp) << k.ath << k.ias_hold << " at " << k.ias;
    }
}

TEST(Cat2apsys, AltHoldIsGreenWithin250FeetOfTheSelectionEndsExcluded) {
    const struct {
        u32 hold;
        f64 altitude;
        f64 lamp;
    } cases[] = {{1, 10000, GREEN}, {1, 9751, GREEN}, {1, 9750, AMBER}, {1, 10249, GREEN},
                 {1, 10250, AMBER}, {0, 10000, DARK}};
    Annunciators a;
    // The comparison is strict, unlike the speed band: 9750 is exactly 250 feet off and shows
    // amber, 9751 is 249 off and shows green.
    a.c.set(TOKEN_AP_ALTITUDE_SELECT, 10000);
    for (const auto& k : cases) {
        a.c.word("ap_alt_hold") = k.hold;
        a.c.set(TOKEN_ALTITUDE, k.altitude);
        EXPECT_EQ(a.lamps()[ALT_HOLD_R - 1], k.lamp) << k.hold << " at " << k.altitude;
    }
}

TEST(Cat2apsys, SpeedCommandTestIsAmberWithFlapsUpAndLightsTheIasLampEitherWay) {
    const struct {
        f64 flaps;
        f64 lamp;
    } cases[] = {{0.0, AMBER}, {1.0, DARK}, {16383, DARK}};
    const int ias_lamp = 2;
    for (const auto& k : cases) {
        Panels p({G, "Apset"});
        p.c.word("ath_engaged") = 1;
        p.c.word("ias_hold") = 1;   // the test outranks the speed band
        p.c.set(TOKEN_FLAPS, k.flaps);
        p.c.set_clock(100.9);
        p.press(G, SPEED_COMMAND_TEST);
        EXPECT_EQ(p.c.word("speed_cmd_test"), 1u);
        // With IAS hold off this lamp is dark once the test ends, so the 1 read in the loop comes
        // from the test.
        p.c.word("ias_hold") = 0;
        for (f64 t : {101.0, 102.99}) {
            p.c.set_clock(t);
            p.c.update();
            EXPECT_EQ(shown(p.c, G, SPEED_COMMAND_L), k.lamp) << k.flaps << " at " << t;
            EXPECT_EQ(shown(p.c, "Apset", ias_lamp), 1) << k.flaps << " at " << t;
        }
        p.c.set_clock(103.0);
        p.c.update();
        EXPECT_EQ(p.c.word("speed_cmd_test"), 0u);
        EXPECT_EQ(shown(p.c, "Apset", ias_lamp), 0) << "IAS hold shows again";
    }
}

TEST(Cat2apsys, SpeedCommandTestRunsOnWhileTheAnnunciatorsAreNotUpdated) {
    Panels p({"Apset"});
    host::Cockpit& c = p.c;
    c.place(G);
    c.update();
    c.click(G, SPEED_COMMAND_TEST);
    // The word is cleared during this panel's own update, so once the panel is killed nothing ends
    // the window and the word stays 1.
    c.kill(G);   // its window closed
    c.run(10);
    EXPECT_EQ(c.word("speed_cmd_test"), 1u) << "for the IAS lamp and the airspeed indicator";
    EXPECT_EQ(shown(c, "Apset", 2), 1);
}

}  // namespace
