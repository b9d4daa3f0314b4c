// The test controls of the three NAV heads: the VOR and ILS test switches they share, and the
// NAV 1 and NAV 2 TEST buttons, which start the receivers' tests on the heads' timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../cabin/requests.h"
#include "heads.h"

namespace {
using namespace radio_test;

// Depths in the unlit layer, the same on all three heads. Adding the head's layer size gives the
// lit copy.
enum Depth { ILS_SWITCH = 1, VOR_LIGHT = 2 };
// The narrow head has no NAV TEST button: its ILS halves stand one place earlier.
int ils_up(const Head& h) { return std::string(h.gauge) == "Nav1rad" ? 6 : 7; }
// The halves are areas 6 and 7 on Nav1rad and 7 and 8 on the wider heads, which makes them the
// last two areas by the counts of 8 and 9 checked further down.
int ils_down(const Head& h) { return ils_up(h) + 1; }

// Each head takes its turn as the pressed one, with all three in the same cockpit. The switch
// state is a single shared word, so the lamp must light on heads that were not touched.
TEST(NavHeads, VorTestButtonOfAnyHeadLightsTheVorLightOfAllThree) {
    for (const Head& pressed : nav_heads) {
        host::Cockpit c;
        for (const Head& h : nav_heads) c.place(h.gauge);
        c.click(pressed.gauge, VOR_TEST);
        c.update();
        EXPECT_EQ(c.word("vor_test_switch"), 1u);
        for (const Head& h : nav_heads) {
            EXPECT_EQ(c.shown(h.gauge, VOR_LIGHT), 1) << pressed.gauge << " pressed, " << h.gauge << " lit";
            EXPECT_EQ(c.shown(h.gauge, VOR_LIGHT + h.layer), 1) << h.gauge;
        }
        EXPECT_EQ(cabin_test::take_requests(c), cabin_test::Sounds({SOUND_CLICK}));
        EXPECT_TRUE(c.key_events().empty());
        c.click(pressed.gauge, VOR_TEST);
        // Read without an update in between: the click itself writes the word, and the update is
        // needed just for the pictures.
        EXPECT_EQ(c.word("vor_test_switch"), 0u) << "a second press releases it";
    }
}

// The word holds 0 for the centre, 1 for up and 2 for down. A click away from the centre returns
// to 0 whichever half is hit, so getting from 1 to 2 takes two clicks: 1, lower half, 0, lower
// half, 2.
TEST(NavHeads, IlsTestSwitchGoesUpOrDownFromTheCentreAndBackToTheCentreFromEitherEnd) {
    const struct {
        u32 before;
        bool upper;
        u32 after;
    } cases[] = {{0, true, 1}, {0, false, 2}, {1, false, 0}, {2, true, 0}, {1, true, 0}, {2, false, 0}};
    for (const Head& clicked : nav_heads) {
        for (const auto& k : cases) {
            host::Cockpit c;
            for (const Head& h : nav_heads) c.place(h.gauge);
            // The start position is written directly instead of clicked into place, so the log
            // holds the sound of the tested click alone.
            c.word("ils_test_switch") = k.before;
            c.click(clicked.gauge, k.upper ? ils_up(clicked) : ils_down(clicked));
            c.update();
            SCOPED_TRACE(std::string(clicked.gauge) + " from " + std::to_string(k.before) +
                         (k.upper ? ", upper half" : ", lower half"));
            EXPECT_EQ(c.word("ils_test_switch"), k.after);
            for (const Head& h : nav_heads) EXPECT_EQ(c.shown(h.gauge, ILS_SWITCH), k.after) << h.gauge;
            EXPECT_EQ(cabin_test::take_requests(c), cabin_test::Sounds({SOUND_CLICK}));
        }
    }
}

TEST(NavHeads, NavTestStartsTheReceiversTestSilentlyOnItsHeadsTimerWords) {
    const struct {
        const Head* head;
        const char* active;
        const char* end;
        const char* now;
        const char* other_active;
    } cases[] = {{&vhf1nav, "nav1_test_active", "nav1_timer_end", "nav1_timer_now", "nav2_test_active"},
                 {&vhf2nav, "nav2_test_active", "nav2_timer_end", "nav2_timer_now", "nav1_test_active"}};
    for (const auto& k : cases) {
        host::Cockpit c;
        c.place(k.head->gauge);
        // The fraction shows that the timer works in whole seconds: 40.8 is stored as 40, and the
        // end is 40 + 2 = 42, not 42.8 rounded to 43.
        c.set_clock(40.8);
        c.click(k.head->gauge, NAV_TEST);
        SCOPED_TRACE(k.head->gauge);
        EXPECT_EQ(c.word(k.active), 1u);
        EXPECT_EQ(c.word(k.now), 40u);
        EXPECT_EQ(c.word(k.end), 42u);
        // The receivers keep separate active words; a press on one head must not start the other
        // receiver's test.
        EXPECT_EQ(c.word(k.other_active), 0u);
        EXPECT_TRUE(c.key_events().empty());
        EXPECT_TRUE(cabin_test::take_requests(c).empty()) << "the NAV TEST button makes no sound";
        c.run(10.0);
        EXPECT_EQ(c.word(k.active), 1u) << "the head never ends the test: the RMI does";
    }
}

// NAV TEST and TRANSFER both write nav1_timer_end as the whole second of the click plus 2. The
// clicks at 30, 31 and 31.5 give 32, 33 and 33 in turn. Whole second 33 is not yet past the end,
// so the switch is still thrown at 33.9 and springs back at 34.
TEST(NavHeads, NavTestAndTransferShareOneEndTime) {
    host::Cockpit c;
    c.place("Vhf1nav");
    c.set_clock(30.0);
    c.click("Vhf1nav", NAV_TEST);   // ends past 32
    c.set_clock(31.0);
    c.click("Vhf1nav", TRANSFER);   // the test now ends past 33 too
    EXPECT_EQ(c.word("nav1_timer_end"), 33u);
    c.set_clock(31.5);
    c.click("Vhf1nav", NAV_TEST);   // and a press while thrown keeps it thrown to the new end
    c.set_clock(33.9);
    c.update();
    EXPECT_EQ(c.shown("Vhf1nav", transfer_switch(vhf1nav)), 1);
    c.set_clock(34.0);
    c.update();
    EXPECT_EQ(c.shown("Vhf1nav", transfer_switch(vhf1nav)), 0);
}

TEST(NavHeads, NarrowHeadHasNoNavTestButton) {
    host::Cockpit c;
    EXPECT_EQ(c.area_count("Vhf1nav"), 9);
    EXPECT_EQ(c.area_count("Vhf2nav"), 9);
    EXPECT_EQ(c.area_count("Nav1rad"), 8);
    // Clicking all the areas, 0 to 7, shows that none of them starts the test, whatever number it
    // has on the wider heads.
    for (int a = 0; a < c.area_count("Nav1rad"); ++a) c.click("Nav1rad", a);
    EXPECT_EQ(c.word("nav1_test_active"), 0u);
}

}  // namespace
