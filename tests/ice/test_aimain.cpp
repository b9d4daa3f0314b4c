// The ice protection panel and the wing anti-ice dials: the panel's controls, of which only the
// valve switches reach another gauge, its six shared press-to-test lamps, and the wing
// temperatures ramping per needle call to what the valves, the lever and the battery allow.
#include <gtest/gtest.h>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using cabin_test::Sounds;
using cabin_test::take_requests;

constexpr const char* M = "Aimain";
// Area numbers as passed to click. The six lamps are consecutive from TEST_LAMP_1, so lamp n,
// counted from 0, is clicked at TEST_LAMP_1 + n and needs no name of its own.
enum AimainArea {
    THREE_POS_UP, THREE_POS_DOWN, KNOB_1, KNOB_2, KNOB_3, KNOB_4, LEFT_VALVE, RIGHT_VALVE,
    LEFT_LEVER, LEFT_GUARD, RIGHT_LEVER, RIGHT_GUARD, TEST_LAMP_1,
};
enum AimainDepth {
    RIGHT_GUARD_PICTURE = 1, RIGHT_LEVER_PICTURE, LEFT_GUARD_PICTURE, LEFT_LEVER_PICTURE, LAMP_6, LAMP_5, LAMP_4,
    LAMP_3, KNOB_4_PICTURE, KNOB_3_PICTURE, RIGHT_VALVE_PICTURE, LEFT_VALVE_PICTURE, KNOB_2_PICTURE, LAMP_2,
    KNOB_1_PICTURE, LAMP_1, THREE_POS_PICTURE,
};
// Adding this to an unlit depth gives its lit copy. It equals the last unlit depth,
// THREE_POS_PICTURE, so it must grow with the enum.
constexpr int M_LIT = 17;
// The lamps' depths are neither ascending nor consecutive (16, 14, 8, 7, 6, 5), so tests go from
// lamp to depth through this table and not by arithmetic.
constexpr int lamp_depth[6] = {LAMP_1, LAMP_2, LAMP_3, LAMP_4, LAMP_5, LAMP_6};
// The frames run against intuition: 0 is the lit picture and 1 the dark one.
constexpr f64 LIT = 0, DARK = 1;   // amber lamps

TEST(Aimain, EachControlShowsItsClicksWithItsSoundAndSendsNothing) {
    // frames holds the picture after each successive click. The two switch rows click a third time
    // to show that the control starts again from centre, as 1, 0, 1 for up.
    const struct {
        const char* what;
        int area, depth;
        std::vector<f64> frames;   // after each click
        u32 sound;
    } controls[] = {
        {"three-position switch up", THREE_POS_UP, THREE_POS_PICTURE, {1, 0, 1}, SOUND_KIPPCLICK},
        {"three-position switch down", THREE_POS_DOWN, THREE_POS_PICTURE, {2, 0, 2}, SOUND_KIPPCLICK},
        {"knob 1", KNOB_1, KNOB_1_PICTURE, {1, 0}, SOUND_CLICK},
        {"knob 2", KNOB_2, KNOB_2_PICTURE, {1, 0}, SOUND_CLICK},
        {"knob 3", KNOB_3, KNOB_3_PICTURE, {1, 0}, SOUND_CLICK},
        {"knob 4", KNOB_4, KNOB_4_PICTURE, {1, 0}, SOUND_CLICK},
        {"left wing valve", LEFT_VALVE, LEFT_VALVE_PICTURE, {1, 0}, SOUND_KIPPCLICK},
        {"right wing valve", RIGHT_VALVE, RIGHT_VALVE_PICTURE, {1, 0}, SOUND_KIPPCLICK},
        {"left guard", LEFT_GUARD, LEFT_GUARD_PICTURE, {1, 0}, SOUND_KIPPCLICK},
        {"right guard", RIGHT_GUARD, RIGHT_GUARD_PICTURE, {1, 0}, SOUND_KIPPCLICK},
    };
    for (const auto& k : controls) {
        SCOPED_TRACE(k.what);
        host::Cockpit c;
        c.place(M);
        c.update();
        for (f64 frame : k.frames) {
            c.click(M, k.area);
            // Taken before the update, so the sound has to come from the click itself, and exactly
            // one request is allowed. Taking it also empties the list for the next click.
            EXPECT_EQ(take_requests(c), Sounds{k.sound});
            c.update();
            EXPECT_EQ(c.shown(M, k.depth), frame);
            EXPECT_EQ(c.shown(M, k.depth + M_LIT), frame);
        }
        EXPECT_TRUE(c.key_events().empty());
    }
}

TEST(Aimain, WingValveSwitchesAreTheSharedWords) {
    host::Cockpit c;
    c.place(M);
    c.click(M, LEFT_VALVE);
    // The words are read without an update, so the click writes them directly. The right word must
    // still be 0 here, which shows that the sides are separate.
    EXPECT_EQ(c.word("wing_antiice_valve_left"), 1u);
    EXPECT_EQ(c.word("wing_antiice_valve_right"), 0u);
    c.click(M, RIGHT_VALVE);
    EXPECT_EQ(c.word("wing_antiice_valve_right"), 1u);
}

TEST(Aimain, AGuardedLeverStepsOnlyWhileItsGuardIsOpenAndFallsWhenItCloses) {
    const struct {
        const char* side;
        int lever, guard, lever_depth;
    } sides[] = {{"left", LEFT_LEVER, LEFT_GUARD, LEFT_LEVER_PICTURE},
                 {"right", RIGHT_LEVER, RIGHT_GUARD, RIGHT_LEVER_PICTURE}};
    for (const auto& s : sides) {
        SCOPED_TRACE(s.side);
        host::Cockpit c;
        c.place(M);
        // Clicks once and returns the lever's picture after an update. The sound is required every
        // time, even when a closed guard keeps the lever from moving.
        auto lever_after_click = [&] {
            c.click(M, s.lever);
            EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK});
            c.update();
            return c.shown(M, s.lever_depth);
        };
        EXPECT_EQ(lever_after_click(), 0) << "guard closed";
        c.click(M, s.guard);
        // The lever has four positions and wraps from 3 to 0. The sequence stops at 2 so that
        // closing the guard has a raised lever to drop.
        for (f64 frame : {1, 2, 3, 0, 1, 2}) EXPECT_EQ(lever_after_click(), frame);
        c.click(M, s.guard);   // closed over the lever at 2
        c.update();
        EXPECT_EQ(c.shown(M, s.lever_depth), 0);
        c.click(M, s.guard);
        c.update();
        EXPECT_EQ(c.shown(M, s.lever_depth), 0) << "stays down when the guard opens again";
        // The first click after reopening gives 1 and not 3, so closing the guard reset the
        // position and did not merely hide it.
        EXPECT_EQ(lever_after_click(), 1);
    }
}

TEST(Aimain, EachTestLampLightsAmberForTwoSecondsWithoutASound) {
    for (int lamp = 0; lamp < 6; ++lamp) {
        SCOPED_TRACE(testing::Message() << "lamp " << lamp + 1);
        host::Cockpit c;
        c.place(M);
        c.set_clock(50.2);
        c.click(M, TEST_LAMP_1 + lamp);
        EXPECT_TRUE(take_requests(c).empty());
        // Time counts in whole seconds: pressed at 50.2, the lamp lasts through second 52, so it
        // is lit at 52.9 and dark at 53. The loop also checks that the other five lamps stay dark.
        c.set_clock(52.9);
        c.update();
        for (int other = 0; other < 6; ++other) {
            EXPECT_EQ(c.shown(M, lamp_depth[other]), other == lamp ? LIT : DARK) << "lamp " << other + 1;
            EXPECT_EQ(c.shown(M, lamp_depth[other] + M_LIT), other == lamp ? LIT : DARK);
        }
        c.set_clock(53);
        c.update();
        EXPECT_EQ(c.shown(M, lamp_depth[lamp]), DARK);
    }
}

TEST(Aimain, PressingAnotherLampKeepsEveryLitLampLitToTheNewEnd) {
    host::Cockpit c;
    c.place(M);
    c.set_clock(100);
    c.click(M, TEST_LAMP_1);
    c.set_clock(101);
    c.update();
    c.click(M, TEST_LAMP_1 + 3);
    // The lamps share one end time. The press at 100 alone would have ended at 103, but the press
    // at 101 moves the end for both, so they are lit at 103.5 and dark together at 104.
    c.set_clock(103.5);
    c.update();
    EXPECT_EQ(c.shown(M, LAMP_1), LIT);
    EXPECT_EQ(c.shown(M, LAMP_4), LIT);
    c.set_clock(104);
    c.update();
    EXPECT_EQ(c.shown(M, LAMP_1), DARK);
    EXPECT_EQ(c.shown(M, LAMP_4), DARK);
}

constexpr const char* F = "Airfoil";
enum AirfoilDepth { LEVER_PICTURE = 2, RIGHT_WING = 3, LEFT_WING = 4 };
// The lit layer repeats the gauge's elements four depths higher, so the left wing's needle is at 4
// and 8.
constexpr int F_LIT = 4;

// The wing dials with the battery on; each update calls each needle twice, once per layer.
struct WingDials {
    host::Cockpit c;
    WingDials() {
        c.place(F);
        c.word("battery_on") = 1;
    }
    // Writes the shared words that the Aimain valve switches set, so the dials can be tested
    // without placing that panel.
    void valves(u32 left, u32 right) {
        c.word("wing_antiice_valve_left") = left;
        c.word("wing_antiice_valve_right") = right;
    }
    // Reads the lit copy, the second needle call of an update, so it gives the latest value. Tests
    // read the unlit depth when they want the call before it.
    f64 left() { return c.shown(F, LEFT_WING + F_LIT); }
    f64 right() { return c.shown(F, RIGHT_WING + F_LIT); }
};

TEST(Airfoil, AnOpenValveTakesItsWingFromRestTo501Or581In246Calls) {
    WingDials d;
    d.c.update();
    EXPECT_EQ(d.left(), 9);
    d.valves(1, 1);
    // 123 updates make the 246 calls; the two calls of the first update, with the valves closed,
    // bring the total to 248. After n calls the frame is 10 + 2n: 500 at 245, then 502 at 246. The
    // left wing stops at 501 while the right goes on to 581.
    d.c.update(123);
    EXPECT_EQ(d.c.callback_calls(F, LEFT_WING) + d.c.callback_calls(F, LEFT_WING + F_LIT), 248u);
    EXPECT_EQ(d.c.shown(F, LEFT_WING), 500) << "the 245th call since the valve opened";
    EXPECT_EQ(d.left(), 501) << "the 246th";
    EXPECT_EQ(d.right(), 502);
    d.c.update(100);
    EXPECT_EQ(d.left(), 501);
    EXPECT_EQ(d.right(), 581);
}

TEST(Airfoil, TheLeverMovesTheSettledTemperaturesUpADegreeAndBack) {
    WingDials d;
    d.valves(1, 1);
    // 800 calls are far more than the ramp needs, so both wings have settled before the lever
    // moves.
    d.c.update(400);
    // The first click raises both ends by ten frames and the second takes them back. Ten updates
    // are enough, since at two frames per call the rise needs only five calls.
    for (auto [left, right] : {std::pair{511.0, 591.0}, std::pair{501.0, 581.0}}) {
        d.c.click(F, 0);
        EXPECT_EQ(take_requests(d.c), Sounds{SOUND_KIPPCLICK});
        d.c.update(10);
        EXPECT_EQ(d.left(), left);
        EXPECT_EQ(d.right(), right);
        EXPECT_EQ(d.c.shown(F, LEVER_PICTURE), left == 511 ? 1 : 0);
    }
    EXPECT_TRUE(d.c.key_events().empty());
}

TEST(Airfoil, AClosedValveOrTheBatteryOffPutsTheDialAtRestAtOnce) {
    const struct {
        u32 battery, left_valve, right_valve;
        f64 left, right;
    } cases[] = {{1, 0, 1, 9, 581}, {1, 1, 0, 501, 9}, {0, 1, 1, 12, 12}, {0, 0, 0, 9, 9}};
    for (const auto& k : cases) {
        WingDials d;
        d.valves(1, 1);
        d.c.update(400);
        d.c.word("battery_on") = k.battery;
        d.valves(k.left_valve, k.right_valve);
        d.c.update();
        // The unlit needle is the first one called after the change, so a dial that ramped down
        // would still show a high value here.
        EXPECT_EQ(d.c.shown(F, LEFT_WING), k.left) << "battery " << k.battery << ", valves " << k.left_valve;
        EXPECT_EQ(d.c.shown(F, RIGHT_WING), k.right) << "battery " << k.battery << ", valves " << k.right_valve;
    }
}

}  // namespace
