// The ADI: flight director bars, localizer, rising runway, speed deviation, the DH and CAUTION
// lamps, sphere and inclinometer. The glide slope is tested with the HSI's.
#include <gtest/gtest.h>

#include "instrument.h"

namespace {
using namespace cvt;
using instruments_test::Instrument;

// The named depths run from 2 to 14 within a layer of 15 elements, and the lit copies follow at
// depth plus 15. The order is the gauge's own, so an element added in between shifts the later
// values.
enum Depth {
    CAUTION = 2, SPHERE, FD_PITCH, FD_ROLL, GS_POINTER, LOCALIZER, RUNWAY, GS_FLAG, BANK, SPEED, DH, BALL, TUBE,
};
constexpr int CAUTION_AREA = 0;
// What an icon reads when it draws no frame at all, as distinct from drawing frame 0.
constexpr f64 NO_FRAME = -1;

struct Adi : Instrument {
    Adi() : Instrument("Adi", 15) {}
    void engines(f64 n2_1, f64 n2_2) {
        c.set(TOKEN_ENG1_N2, n2_1);
        c.set(TOKEN_ENG2_N2, n2_2);
    }
};

TEST(Adi, ElementsItsCallbacksShowAreHiddenUntilTheFirstUpdate) {
    Adi a;
    for (int d : {FD_PITCH, FD_ROLL, RUNWAY, SPEED}) EXPECT_TRUE(a.hides_itself(d)) << d;
    // At 500 metres the runway stays hidden because of its height, while the speed pointer appears
    // with the first update.
    a.c.set(TOKEN_RADIO_HEIGHT, 500);
    a.c.update();
    EXPECT_FALSE(a.hides_itself(SPEED));
    EXPECT_TRUE(a.hides_itself(RUNWAY));
}

// Each bar shows the reference or bank less its command, limited to 22 in pitch and 15 in bank,
// with pitch then scaled by two thirds: 12 less 3 is 9 and puts the bar at 6, while -20 less 10 is
// held at -22 and gives -14.67. At 0 or -1 the director hides the bars, yet their positions are
// still worked out.
TEST(Adi, FlightDirectorBarsShowTheCommandDifferencesWithinTheirTravelWhileTheDirectorIsOn) {
    const struct {
        const char* what;
        f64 fd_on, pitch_ref, pitch_cmd, bank, bank_cmd;
        bool shown;
        f64 pitch_bar, roll_bar;
    } cases[] = {
        {"on the commands", 1, 5, 5, -10, -10, true, 0, 0},
        {"bank 30 right of the command", 1, 0, 0, 30, 0, true, 0, 15},
        {"bank 30 left of the command", 1, 0, 0, -10, 20, true, 0, -15},
        {"pitch 9 above", 1, 12, 3, 0, 0, true, 6, 0},
        {"pitch 30 below: two thirds of 22", 1, -20, 10, 0, 0, true, -22.0 * 2 / 3, 0},
        {"exactly at the bounds", 1, 22, 0, 15, 0, true, 22.0 * 2 / 3, 15},
        {"director off", 0, 12, 3, 30, 0, false, 6, 15},
        {"director at -1", -1, 0, 0, 0, 0, false, 0, 0},
    };
    Adi a;
    for (const auto& k : cases) {
        a.c.set(TOKEN_FD_ON, k.fd_on);
        a.c.set(TOKEN_FD_PITCH_REF, k.pitch_ref);
        a.c.set(TOKEN_FD_PITCH_CMD, k.pitch_cmd);
        a.c.set(TOKEN_ATTITUDE_BANK, k.bank);
        a.c.set(TOKEN_FD_BANK_CMD, k.bank_cmd);
        a.c.update();
        EXPECT_EQ(a.hides_itself(FD_PITCH), !k.shown) << k.what;
        EXPECT_EQ(a.hides_itself(FD_ROLL), !k.shown) << k.what;
        EXPECT_DOUBLE_EQ(a.shows(FD_PITCH, 1), k.pitch_bar) << k.what;
        EXPECT_EQ(a.shows(FD_ROLL, 0), k.roll_bar) << k.what;
    }
}

// Test state 1 drives the pointer to 100 and 2 to -100, whatever the flags. With the test at 0,
// bit 0x80 must be set for it to take the deviation with its sign turned, 2.5 giving -2.5; 0x40
// alone leaves it at 0.
TEST(Adi, LocalizerPointerGoesToFullScaleInTheIlsTest) {
    const struct {
        u32 ils_test, flags;
        f64 pointer;
    } cases[] = {{1, 0, 100}, {2, 0x80, -100}, {0, 0x80, -2.5}, {0, 0xC0, -2.5}, {0, 0x40, 0}, {0, 0, 0}};
    Adi a;
    a.c.set(TOKEN_NAV1_LOC_DEVIATION, 2.5);
    for (const auto& k : cases) {
        a.c.word("ils_test_switch") = k.ils_test;
        a.c.set_bits(TOKEN_NAV1_FLAGS, k.flags);
        EXPECT_EQ(a.after_update(LOCALIZER), k.pointer) << "ILS test " << k.ils_test << ", flags " << k.flags;
    }
}

// 75 itself still shows the runway. Below 27 the position is 27 less the height, so 10 metres
// gives 17; from 27 up it stays at 0.
TEST(Adi, RisingRunwayShowsBelow75MetresAndRisesFrom27) {
    const struct {
        f64 metres;
        bool shown;
        f64 position;
    } cases[] = {{80, false, 0}, {75.5, false, 0}, {75, true, 0}, {50, true, 0},
                 {27, true, 0},  {10, true, 17},   {0, true, 27}};
    Adi a;
    for (const auto& k : cases) {
        a.c.set(TOKEN_RADIO_HEIGHT, k.metres);
        EXPECT_EQ(a.after_update(RUNWAY, 1), k.position) << k.metres << " m";
        EXPECT_EQ(a.hides_itself(RUNWAY), !k.shown) << k.metres << " m";
    }
}

// 150 less 130 is 20 and is held at 12, while 140 less 145 gives -5 unchanged.
TEST(Adi, SpeedPointerShowsTheSelectedLessTheIndicatedAirspeedWithin12Knots) {
    const struct {
        f64 selected, indicated, pointer;
    } cases[] = {{150, 130, 12}, {140, 140, 0}, {140, 145, -5}, {100, 200, -12}, {152, 140, 12}};
    Adi a;
    for (const auto& k : cases) {
        a.c.set(TOKEN_AP_AIRSPEED_SELECT, k.selected);
        a.c.set(TOKEN_IAS, k.indicated);
        EXPECT_EQ(a.after_update(SPEED, 1), k.pointer) << k.selected << " selected, " << k.indicated << " indicated";
    }
}

// Both values must be under 25, and 25 itself counts as running: 24.9 with 0 lights the lamp, 25
// with 20 does not.
TEST(Adi, CautionLampIsLitWithBothEnginesBelow25PercentN2) {
    const struct {
        f64 n2_1, n2_2, lamp;
    } cases[] = {{20, 20, 1}, {24.9, 0, 1}, {25, 20, 0}, {20, 60, 0}, {60, 60, 0}};
    Adi a;
    for (const auto& k : cases) {
        a.engines(k.n2_1, k.n2_2);
        EXPECT_EQ(a.after_update(CAUTION), k.lamp) << k.n2_1 << " / " << k.n2_2;
    }
}

TEST(Adi, CautionTestLightsTheLampForTwoSecondsWithAnEngineRunning) {
    Adi a;
    // Engine 1 at 60 would keep the lamp dark, so the light that follows can come only from the
    // test.
    a.engines(60, 0);
    a.c.set_clock(100.5);
    ASSERT_TRUE(a.c.click(a.gauge, CAUTION_AREA));
    EXPECT_EQ(a.requests(), std::vector<u32>{SOUND_CLICK});
    EXPECT_EQ(a.c.word("caution_test_active"), 1u);
    // Whole seconds count, so the press at 100.5 runs from 100 and ends at 103, 2.5 seconds later.
    for (f64 t : {100.5, 101.0, 102.0, 102.99}) {
        a.c.set_clock(t);
        EXPECT_EQ(a.after_update(CAUTION), 1) << t << " s";
    }
    a.c.set_clock(103);
    EXPECT_EQ(a.after_update(CAUTION), 0);
    EXPECT_EQ(a.c.word("caution_test_active"), 0u);
}

TEST(Adi, CautionTestPressedWithBothEnginesStoppedRunsUntilAnEngineStarts) {
    Adi a;
    a.engines(20, 20);
    a.c.set_clock(300);
    a.c.click(a.gauge, CAUTION_AREA);
    a.c.run(10);
    EXPECT_EQ(a.c.word("caution_test_active"), 1u) << "the master warning still sees the test";
    // One engine at 26 is enough: the same update darkens the lamp and clears the word.
    a.engines(26, 20);
    EXPECT_EQ(a.after_update(CAUTION), 0);
    EXPECT_EQ(a.c.word("caution_test_active"), 0u);
}

// Frame 0 is the lit lamp here and no frame the dark one, whereas 0 means dark for the caution
// lamp. An alert word of 1 lights it; 2 does not.
TEST(Adi, DhLampLightsOnTheDecisionHeightAlertAndDuringTheRadioAltimeterTest) {
    const struct {
        u32 dh_alert, radalt_test;
        f64 lamp;
    } cases[] = {{0, 0, NO_FRAME}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 0, NO_FRAME}};
    Adi a;
    for (const auto& k : cases) {
        a.c.word("dh_alert") = k.dh_alert;
        a.c.word("radalt_test") = k.radalt_test;
        EXPECT_EQ(a.after_update(DH), k.lamp) << k.dh_alert << " " << k.radalt_test;
    }
}

// Pitch stops at 45 and the ball at 15 either way, but bank passes through unlimited, -200
// included. The tube shows 1 for a light word of 1, while 2 gives 0.
TEST(Adi, SphereAndBallStayWithinTheirTravelAndTheTubeLightsWithThePanelLights) {
    const struct {
        f64 pitch, bank, ball;
        u32 panel_lights;
        f64 sphere_y, sphere_angle, ball_x, tube;
    } cases[] = {
        {10, 30, 3, 1, 10, 30, 3, 1},
        {50, -200, 20, 0, 45, -200, 15, 0},
        {-60, 0, -16, 2, -45, 0, -15, 0},
        {45, 0, 15, 1, 45, 0, 15, 1},
    };
    Adi a;
    for (const auto& k : cases) {
        a.c.set(TOKEN_ATTITUDE_PITCH, k.pitch);
        a.c.set(TOKEN_ATTITUDE_BANK, k.bank);
        a.c.set(TOKEN_TURN_BALL, k.ball);
        a.c.set(TOKEN_BANK_POINTER, k.bank);
        a.c.word("panel_lights_on") = k.panel_lights;
        EXPECT_EQ(a.after_update(SPHERE, 1), k.sphere_y) << k.pitch;
        // The after_update call above ran this case's one update; shows only reads the result, so
        // that call must stay first.
        EXPECT_EQ(a.shows(SPHERE, 2), k.sphere_angle);
        EXPECT_EQ(a.shows(BANK), k.bank);
        EXPECT_EQ(a.shows(BALL, 0), k.ball_x);
        EXPECT_EQ(a.shows(TUBE), k.tube);
    }
}

}  // namespace
