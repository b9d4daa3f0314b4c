// Decision height, stall and GPWS panel: the DH knob and window, the DH lamp and alert, the
// STALL and GPWS buttons and their two-second tests behind the panel button.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using cabin_test::Sounds;
using cabin_test::take_requests;

constexpr const char* G = "Dhgpws";
// The gauge's elements come in two layers: the one at depth d has its twin at d + 8, so DH_LAMP at
// 1 pairs with 9 and PANEL_LAMP at 8 with 16.
constexpr int LIT = 8;
enum Depth { DH_LAMP = 1, HUNDREDS, TENS_STRIP, GPWS_LAMP, GPWS_LEGEND, STALL_LAMP, STALL_LEGEND, PANEL_LAMP };
// The order matters: these values are the area indices handed to click, and the Stall and Pullup
// tests use 0, 1 and 2 of them as plain numbers.
enum Area { STALL, GPWS, PANEL, DH_DOWN, DH_UP };
// What an element reports while it is hidden, as opposed to 0 for one that is drawn unlit.
constexpr f64 NONE = -1;

// A fresh cockpit with just this gauge, so that words, clock and logs don't carry over from one
// case to the next.
struct Panel {
    host::Cockpit c;
    Panel() { c.place(G); }
    // Returns the first layer's value after checking that the second agrees, so each lamp check in
    // these tests covers both layers.
    f64 shows(int depth, int axis = 0) {
        EXPECT_EQ(c.shown(G, depth, axis), c.shown(G, depth + LIT, axis)) << "both layers at depth " << depth;
        return c.shown(G, depth, axis);
    }
    u32& word(const char* name) { return c.word(name); }
};

TEST(Dhgpws, DhKnobStepsTenFeetBetweenZeroAndFiveHundredKeepingBothWordsAndTheWindow) {
    Panel p;
    // The steps run on one panel, each starting where the last one ended: 0 stays 0 at the lower
    // stop, then 10, 10 + 48 * 10 = 490, 500, 500 again at the upper stop, 490, and 490 - 24 * 10
    // = 250.
    const struct {
        int area, clicks;
        u32 feet;
    } steps[] = {{DH_DOWN, 1, 0}, {DH_UP, 1, 10}, {DH_UP, 48, 490}, {DH_UP, 1, 500}, {DH_UP, 1, 500},
                 {DH_DOWN, 1, 490}, {DH_DOWN, 24, 250}};
    for (const auto& s : steps) {
        for (int i = 0; i < s.clicks; ++i) {
            p.c.click(G, s.area);
            // The click is heard at the stops as well, where the value does not change.
            EXPECT_EQ(take_requests(p.c), Sounds{SOUND_CLICK});
        }
        p.c.update();
        SCOPED_TRACE(testing::Message() << "at " << s.feet << " ft");
        EXPECT_EQ(p.word("decision_height_ft"), s.feet);
        EXPECT_EQ(p.c.double_word("decision_height"), f64(s.feet));
        // The hundreds digit is a whole division, 490 / 100 = 4, while the strip is given the full
        // 490.
        EXPECT_EQ(p.shows(HUNDREDS), s.feet / 100);
        EXPECT_EQ(p.shows(TENS_STRIP, 1), s.feet);
    }
    EXPECT_TRUE(p.c.key_events().empty());
}

TEST(Dhgpws, DhLampAndAlertHoldAtOrBelowADecisionHeightAboveZero) {
    // The heights are in metres and the decision height in feet: 304.8 m is 1000 ft and 61.3 m
    // about 201 ft. A decision height of 0 turns the function off, so 0.6 m is dark with 0 and lit
    // with 200. A NaN height must light the lamp rather than leave it dark.
    const struct {
        const char* what;
        u32 dh;
        f64 radio_height_m;
        f64 lamp;
    } cases[] = {
        {"DH 0 on the ground", 0, 0.6, 0},
        {"DH 0 at any height", 0, 300, 0},
        {"DH 200 on the ground", 200, 0.6, 1},
        {"DH 200 at 199 ft", 200, 60.96, 1},
        {"DH 200 at 201 ft", 200, 61.3, 0},
        {"DH 200 with the radio height below zero", 200, -3.0, 1},
        {"DH 200 with no radio height (NaN)", 200, std::numeric_limits<f64>::quiet_NaN(), 1},
        {"DH 500 at 1000 ft", 500, 304.8, 0},
    };
    for (const auto& k : cases) {
        Panel p;
        // The knob is bypassed here, so both words that it keeps equal have to be written.
        p.word("decision_height_ft") = k.dh;
        p.c.double_word("decision_height") = k.dh;
        p.c.set(TOKEN_RADIO_HEIGHT, k.radio_height_m);
        p.c.update();
        EXPECT_EQ(p.shows(DH_LAMP), k.lamp) << k.what;
        EXPECT_EQ(p.word("dh_alert"), u32(k.lamp)) << k.what;
    }
}

TEST(Dhgpws, RadioAltimeterTestLightsTheDhLampAndLeavesTheAlertAsItWas) {
    // Both starting values are needed: 0 alone would miss a test that clears the alert, and 1
    // alone a test that raises it.
    for (u32 alert : {0u, 1u}) {
        Panel p;
        p.c.set(TOKEN_RADIO_HEIGHT, 600);   // far above any decision height
        p.word("dh_alert") = alert;
        p.word("radalt_test") = 1;
        p.c.update();
        EXPECT_EQ(p.shows(DH_LAMP), 1);
        EXPECT_EQ(p.word("dh_alert"), alert);
    }
}

// What differs between the two buttons, so that the same test bodies can run for both. Only GPWS
// sends a key event to the host.
struct System {
    const char* name;
    int area, button_lamp, legend;
    const char* on_word;
    const char* test_word;
    u32 warning_sound;
    bool sends_gpws_toggle;
};
const System systems[] = {
    {"STALL", STALL, STALL_LAMP, STALL_LEGEND, "stall_warning_on", "stall_test_active", SOUND_STALL, false},
    {"GPWS", GPWS, GPWS_LAMP, GPWS_LEGEND, "gpws_on", "gpws_test_active", SOUND_GPWS, true},
};

TEST(Dhgpws, PrimaryClickSwitchesTheSystemAndItsButtonLamp) {
    for (const System& s : systems) {
        SCOPED_TRACE(s.name);
        Panel p;
        // The first click switches on and the second off. Clearing the log before each means that
        // exactly one toggle event is expected per click, in either direction.
        for (u32 on : {1u, 0u}) {
            p.c.clear_log();
            p.c.click(G, s.area);
            EXPECT_EQ(take_requests(p.c), Sounds{SOUND_CLICK});
            EXPECT_EQ(p.word(s.on_word), on);
            EXPECT_EQ(p.word(s.test_word), 0u);
            p.c.update();
            EXPECT_EQ(p.shows(s.button_lamp), on);
            if (s.sends_gpws_toggle)
                EXPECT_EQ(p.c.key_events(), (std::vector<host::KeyEvent>{{EVENT_GPWS_TOGGLE, 0}}));
            else
                EXPECT_TRUE(p.c.key_events().empty());
        }
    }
}

TEST(Dhgpws, ClickWithBothButtonsOnlySwitchesTheSystem) {
    Panel p;
    // The panel switch has to be on: without it a test would be refused anyway, and the check that
    // none started would prove nothing.
    p.c.click(G, PANEL);
    p.c.click(G, STALL, MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK);
    EXPECT_EQ(p.word("stall_warning_on"), 1u);
    EXPECT_EQ(p.word("stall_test_active"), 0u);
    EXPECT_EQ(take_requests(p.c), Sounds{SOUND_CLICK});
}

TEST(Dhgpws, TestWithThePanelSwitchOffIsRefusedWithOnlyTheClick) {
    for (const System& s : systems) {
        SCOPED_TRACE(s.name);
        Panel p;
        p.c.set_clock(1000.4);
        // The click still reports that it was handled, although the test is refused.
        EXPECT_TRUE(p.c.click(G, s.area, MOUSE_SECONDARY_CLICK));
        EXPECT_EQ(take_requests(p.c), Sounds{SOUND_CLICK});
        p.c.update();
        EXPECT_EQ(p.word(s.test_word), 0u);
        EXPECT_EQ(p.shows(s.button_lamp), 0);
        EXPECT_EQ(p.shows(s.legend), NONE) << "the legend is dark without the panel switch";
        EXPECT_EQ(p.shows(PANEL_LAMP), 0);
    }
}

TEST(Dhgpws, TestLightsTheButtonThroughTheSecondAfterItsEndAndSoundsTheWarningOnce) {
    for (const System& s : systems) {
        SCOPED_TRACE(s.name);
        Panel p;
        p.c.click(G, PANEL);
        EXPECT_EQ(take_requests(p.c), Sounds{}) << "the panel button is silent";
        p.c.update();
        EXPECT_EQ(p.shows(PANEL_LAMP), 1);
        EXPECT_EQ(p.shows(s.legend), 0);
        p.c.set_clock(1000.4);   // end 1002
        p.c.click(G, s.area, MOUSE_SECONDARY_CLICK);
        EXPECT_EQ(take_requests(p.c), (Sounds{SOUND_CLICK, s.warning_sound}));
        // The end is counted in whole seconds: 1000.4 is cut to 1000, plus 2 gives 1002. The lamp
        // stays lit while the cut clock is not past that, so 1002.9 is still lit and 1003 is dark.
        for (f64 t : {1000.4, 1001.0, 1002.9}) {
            p.c.set_clock(t);
            p.c.update();
            EXPECT_EQ(p.shows(s.button_lamp), 1) << "at " << t << " with the system off";
            EXPECT_EQ(p.shows(s.legend), NONE) << "legend hidden during the test, at " << t;
        }
        EXPECT_EQ(take_requests(p.c), Sounds{}) << "no repeated warning during the test";
        p.c.set_clock(1003);
        p.c.update();
        EXPECT_EQ(p.word(s.test_word), 0u);
        EXPECT_EQ(p.shows(s.button_lamp), 0);
        EXPECT_EQ(p.shows(s.legend), 0);
    }
}

TEST(Dhgpws, TheTwoTestsShareOneEndSoASecondTestExtendsTheFirst) {
    Panel p;
    p.c.click(G, PANEL);
    p.c.set_clock(1000);
    p.c.click(G, STALL, MOUSE_SECONDARY_CLICK);
    p.c.set_clock(1001);
    p.c.click(G, GPWS, MOUSE_SECONDARY_CLICK);   // end 1003 for both
    // Alone, the STALL test begun at 1000 would end at 1002 and be dark from 1003. It is still lit
    // because the GPWS press moved the common end to 1003.
    p.c.set_clock(1003.5);
    p.c.update();
    EXPECT_EQ(p.shows(STALL_LAMP), 1);
    EXPECT_EQ(p.shows(GPWS_LAMP), 1);
    p.c.set_clock(1004);
    p.c.update();
    EXPECT_EQ(p.shows(STALL_LAMP), 0);
    EXPECT_EQ(p.shows(GPWS_LAMP), 0);
}

TEST(Dhgpws, TestEndsAtOnceWhenTheClockRunsBackAndItsLampNeedsThePanelSwitch) {
    Panel p;
    p.c.click(G, PANEL);
    p.c.set_clock(1000);
    p.c.click(G, STALL, MOUSE_SECONDARY_CLICK);
    // A clock far before the end counts as run back and not as a test still to finish: the end is
    // 1002, and 1002 - 18 = 984 is later than 980.
    p.c.set_clock(980);
    p.c.update();
    EXPECT_EQ(p.word("stall_test_active"), 0u) << "1002 - 18 > 980";

    p.c.set_clock(2000);
    p.c.click(G, GPWS, MOUSE_SECONDARY_CLICK);
    p.c.click(G, PANEL);   // panel off during the test: the button goes dark, the test runs on
    p.c.update();
    EXPECT_EQ(p.shows(GPWS_LAMP), 0);
    // The word stays 1 because the panel switch governs only what the button shows; the clock is
    // still at 2000, before the new end at 2002.
    EXPECT_EQ(p.word("gpws_test_active"), 1u);
}

}  // namespace
