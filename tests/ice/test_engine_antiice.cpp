// Engine anti-ice: the selectors switch the host's engine anti-ice in and out of their centre
// positions, and the pressure dials ramp by a step set per needle call to what the selector, the
// test switch and the battery allow.
#include <gtest/gtest.h>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using cabin_test::Sounds;
using cabin_test::take_requests;

constexpr const char* A = "Antiice";
// The numbers are the areas passed to click. The test switch has one area for each direction but a
// single picture, TEST_SWITCH.
enum AntiiceArea { LEFT_SELECTOR, RIGHT_SELECTOR, TEST_UP, TEST_DOWN };
enum AntiiceDepth { TEST_SWITCH = 1, RIGHT_SELECTOR_PICTURE, LEFT_SELECTOR_PICTURE };
// The three pictures repeat in the lit layer at depths 4 to 6, so this offset has to equal the
// number of unlit ones.
constexpr int A_LIT = 3;

constexpr const char* PSI = "Icepsi";
enum IcepsiDepth { RIGHT_NEEDLE = 2, LEFT_NEEDLE };
constexpr int PSI_LIT = 3;
// Values of the shared word antiice_test_switch: up is 1 and tests the left side, down is 2 and
// tests the right.
constexpr u32 TEST_LEFT = 1, TEST_RIGHT = 2;

TEST(Antiice, FourClicksOnASelectorSendOnOffOnOffAndBringItBackToCentre) {
    const struct {
        int area, depth;
        const char* word;
    } selectors[] = {{LEFT_SELECTOR, LEFT_SELECTOR_PICTURE, "eng_antiice_sel_left"},
                     {RIGHT_SELECTOR, RIGHT_SELECTOR_PICTURE, "eng_antiice_sel_right"}};
    // The selector moves one position per click and wraps from 3 to 0. Odd positions switch the
    // anti-ice on; 0 and 2 are both centres and switch it off. The rows must stay in this order,
    // since each starts where the last one ended.
    const struct {
        u32 position, event;
        f64 host_anti_ice;
    } steps[] = {{1, EVENT_ENG_ANTI_ICE_ON, 1},
                 {2, EVENT_ENG_ANTI_ICE_OFF, 0},
                 {3, EVENT_ENG_ANTI_ICE_ON, 1},
                 {0, EVENT_ENG_ANTI_ICE_OFF, 0}};
    for (const auto& s : selectors) {
        SCOPED_TRACE(s.word);
        host::Cockpit c;
        c.place(A);
        for (const auto& k : steps) {
            c.click(A, s.area);
            // Exactly one event with parameter 0 is allowed per click. The log is cleared at the
            // end of each step so that the next comparison sees only its own event.
            EXPECT_EQ(c.key_events(), (std::vector<host::KeyEvent>{{k.event, 0}}));
            EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK});
            c.update();
            EXPECT_EQ(c.word(s.word), k.position);
            EXPECT_EQ(c.shown(A, s.depth), k.position);
            EXPECT_EQ(c.shown(A, s.depth + A_LIT), k.position);
            EXPECT_EQ(c.get(TOKEN_ENG_ANTI_ICE), k.host_anti_ice);
            c.clear_log();
        }
    }
}

TEST(Antiice, ASelectorLeftBeyondItsLastPositionReturnsToCentreWithTheOffEvent) {
    host::Cockpit c;
    c.place(A);
    // Positions run from 0 to 3, so 7 is out of range. One click must bring the selector straight
    // to 0 instead of counting on to 8, and the host has to be told off.
    c.word("eng_antiice_sel_left") = 7;
    c.click(A, LEFT_SELECTOR);
    EXPECT_EQ(c.word("eng_antiice_sel_left"), 0u);
    EXPECT_EQ(c.key_event_ids(), std::vector<u32>{EVENT_ENG_ANTI_ICE_OFF});
}

TEST(Antiice, TestSwitchGoesUpOrDownFromCentreAndBackToCentreFromEither) {
    const struct {
        u32 from;
        int area;
        u32 to;
    } cases[] = {{0, TEST_UP, 1}, {0, TEST_DOWN, 2}, {1, TEST_UP, 0}, {1, TEST_DOWN, 0}, {2, TEST_UP, 0}, {2, TEST_DOWN, 0}};
    host::Cockpit c;
    c.place(A);
    for (const auto& k : cases) {
        // The start position is written straight into the word, so the rows do not depend on one
        // another although they share a cockpit.
        c.word("antiice_test_switch") = k.from;
        c.click(A, k.area);
        EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK});
        c.update();
        EXPECT_EQ(c.shown(A, TEST_SWITCH), k.to) << "from " << k.from << ", area " << k.area;
    }
    EXPECT_TRUE(c.key_events().empty());
}

// The pressure dials with the battery on; each update calls each needle twice, once per layer.
struct Dials {
    host::Cockpit c;
    // No update runs here, so a test can set the selectors before the needles' first call.
    Dials() {
        c.place(PSI);
        c.word("battery_on") = 1;
    }
    // Writes the words that the Antiice panel sets, leaving the test switch at centre unless a
    // test asks otherwise.
    void select(u32 left, u32 right, u32 test = 0) {
        c.word("eng_antiice_sel_left") = left;
        c.word("eng_antiice_sel_right") = right;
        c.word("antiice_test_switch") = test;
    }
    f64 left() { return c.shown(PSI, LEFT_NEEDLE + PSI_LIT); }
    f64 right() { return c.shown(PSI, RIGHT_NEEDLE + PSI_LIT); }
};

TEST(Icepsi, FirstCallAfterLoadRestsAnIdleDialJustBelowZero) {
    Dials d;
    d.c.update();
    // The unlit needles are the first ones called after loading, so the rest position must be
    // right without any settling.
    EXPECT_EQ(d.c.shown(PSI, LEFT_NEEDLE), 9);
    EXPECT_EQ(d.c.shown(PSI, RIGHT_NEEDLE), 9);
}

TEST(Icepsi, PressureRisesTwoTenthsPerCallFromRestTo541In266Calls) {
    Dials d;
    d.select(1, 0);
    // After n calls the frame is 10 + 2n: 264 calls give 538 and the 265th gives 540. The 266th
    // would give 542 but is held at 541, so the last step is shorter than the others.
    d.c.update(132);
    EXPECT_EQ(d.left(), 538);
    d.c.update();
    EXPECT_EQ(d.c.callback_calls(PSI, LEFT_NEEDLE) + d.c.callback_calls(PSI, LEFT_NEEDLE + PSI_LIT), 266u);
    EXPECT_EQ(d.c.shown(PSI, LEFT_NEEDLE), 540) << "the 265th call";
    EXPECT_EQ(d.left(), 541);
    d.c.update(10);
    EXPECT_EQ(d.left(), 541);
    EXPECT_EQ(d.right(), 9);
}

TEST(Icepsi, EachSideSettlesWhereItsSelectorAndTheTestSwitchAllow) {
    const struct {
        u32 selector, test;
        f64 left, right;   // the selector on both sides
    } cases[] = {
        {1, 0, 541, 541},          {3, 0, 521, 521},
        {1, TEST_LEFT, 1001, 541}, {1, TEST_RIGHT, 541, 1001},
        {3, TEST_LEFT, 1001, 521}, {3, TEST_RIGHT, 521, 1001},
        {0, TEST_LEFT, 9, 9},      {2, TEST_RIGHT, 9, 9},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "selectors " << k.selector << ", test switch " << k.test);
        Dials d;
        d.select(k.selector, k.selector, k.test);
        // The slowest ramp, position 3 under test, moves one frame per call and needs about 990
        // calls to reach 1001. 600 updates give 1200.
        d.c.update(600);
        EXPECT_EQ(d.left(), k.left);
        EXPECT_EQ(d.right(), k.right);
        // left and right read the lit copies. The unlit copy of one more update must show the
        // same, so the needle does not swing between two values from call to call.
        d.c.update();
        EXPECT_EQ(d.c.shown(PSI, LEFT_NEEDLE), k.left) << "settled, call after call";
    }
}

TEST(Icepsi, ASelectorTurnedToItsOtherCentreDropsThePressureAtOnce) {
    Dials d;
    d.select(1, 1, TEST_LEFT);
    d.c.update(600);
    // Both centres are covered at once, 2 on the left and 0 on the right. The test switch stays
    // on, so it cannot hold the pressure up by itself.
    d.select(2, 0, TEST_LEFT);
    d.c.update();
    EXPECT_EQ(d.c.shown(PSI, LEFT_NEEDLE), 9);
    EXPECT_EQ(d.c.shown(PSI, RIGHT_NEEDLE), 9);
}

TEST(Icepsi, WithTheBatteryOffTheDialsShowOnlyTheSelectorsLastStep) {
    const struct {
        u32 selector, test;
        f64 left;
    } cases[] = {{1, 0, 12}, {3, 0, 12}, {3, TEST_LEFT, 11}, {1, TEST_LEFT, 12}, {0, 0, 9}, {2, 0, 9}};
    for (const auto& k : cases) {
        Dials d;
        d.select(k.selector, 0, k.test);
        // The pressure is first run up with the battery on, so the low reading afterwards has to
        // come from switching it off.
        d.c.update(300);
        d.c.word("battery_on") = 0;
        d.c.update();
        EXPECT_EQ(d.left(), k.left) << "selector " << k.selector << ", test switch " << k.test;
        // Both layers must show the same frame, so the step is not added up from call to call.
        EXPECT_EQ(d.c.shown(PSI, LEFT_NEEDLE), k.left);
    }
}

}  // namespace
