// Main-panel light switches and the fire warning TEST button.
#include <gtest/gtest.h>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Lightsp";
constexpr int LAYER = 5;
// Depths 3 to 5 are three pictures driven by the one light 14 token, so a single click has to move
// them together.
enum Depth { SWITCH_369 = 1, SWITCH_620, SWITCH_14_A, SWITCH_14_B, SWITCH_14_C };
// Area order differs from depth order, for example LIGHT_369 is area 2 but its switch is depth 1,
// so the two enums must not be mixed.
enum Area { LIGHTS_14, LIGHT_620, LIGHT_369, FIRE_TEST };

void expect_shown(const host::Cockpit& c, int depth, f64 value) {
    EXPECT_EQ(c.shown(G, depth), value) << "depth " << depth;
    EXPECT_EQ(c.shown(G, depth + LAYER), value) << "depth " << depth + LAYER;
}

TEST(Lightsp, EachLightSwitchSendsItsToggleAndShowsTheHostsLight) {
    const struct {
        Area area;
        u32 event, token;
        std::vector<int> pictures;
    } switches[] = {
        {LIGHTS_14, EVENT_LIGHT_TOGGLE_14, TOKEN_LIGHT_STATE_14, {SWITCH_14_A, SWITCH_14_B, SWITCH_14_C}},
        {LIGHT_620, EVENT_LIGHT_TOGGLE_620, TOKEN_LIGHT_STATE_620, {SWITCH_620}},
        {LIGHT_369, EVENT_LIGHT_TOGGLE_369, TOKEN_LIGHT_STATE_369, {SWITCH_369}},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(testing::Message() << "event " << s.event);
        host::Cockpit c;
        c.place(G);
        c.update();
        // The light starts off, so the first click must bring it to 1 and the second back to 0.
        for (f64 light : {1.0, 0.0}) {
            c.clear_log();
            c.sound_flag(SOUND_KIPPCLICK) = 0;
            c.click(G, s.area);
            EXPECT_EQ(c.key_events(), (std::vector<host::KeyEvent>{{s.event, 0}}));
            EXPECT_EQ(c.sound_flag(SOUND_KIPPCLICK), 1);
            c.update();
            // The token is read as well as the pictures, which ties what the panel shows to the
            // light the host holds after the toggle.
            EXPECT_EQ(c.get(s.token), light);
            for (int d : s.pictures) expect_shown(c, d, light);
        }
    }
}

TEST(Lightsp, FireTestStartsOnlyWithBatteryPowerAndRunsFromThePress) {
    host::Cockpit c;
    c.place(G);
    c.click(G, FIRE_TEST);
    EXPECT_EQ(c.word("fire_test_active"), 0u) << "no test without battery power";

    c.word("battery_on") = 1;
    // The fraction of the clock is dropped: 100.9 is stored as 100 and the test ends two seconds
    // later at 102. Rounding would give 101 and 103.
    c.set_clock(100.9);
    c.click(G, FIRE_TEST);
    EXPECT_EQ(c.word("fire_test_active"), 1u);
    EXPECT_EQ(c.word("fire_test_now"), 100u);
    EXPECT_EQ(c.word("fire_test_end"), 102u);
    EXPECT_TRUE(c.key_events().empty());
    // Starting the test must raise no sound request, so the whole range of flags is checked and
    // not just the two click sounds.
    for (u32 sound = 0; sound < SOUND_COUNT; ++sound) EXPECT_EQ(c.sound_flag(sound), 0) << sound;
}

TEST(Lightsp, FireTestRunsUntilTestIsPressedAgainWhileTheFirePanelIsAway) {
    host::Cockpit c;
    c.place(G);
    c.word("battery_on") = 1;
    c.set_clock(100);
    c.click(G, FIRE_TEST);
    // This takes the clock to 130, well past the end time of 102, with the flag still set. The end
    // time must not creep forward either; a fresh start at 130 is what moves it to 132.
    c.run(30);
    EXPECT_EQ(c.word("fire_test_active"), 1u) << "the light panel never ends it by time";
    EXPECT_EQ(c.word("fire_test_end"), 102u);
    c.click(G, FIRE_TEST);
    EXPECT_EQ(c.word("fire_test_active"), 0u) << "a second press ends it";
    c.click(G, FIRE_TEST);
    EXPECT_EQ(c.word("fire_test_active"), 1u) << "and a third starts it again";
    EXPECT_EQ(c.word("fire_test_end"), 132u);
}

TEST(Lightsp, TestPressWithoutBatteryPowerCancelsARunningTest) {
    host::Cockpit c;
    c.place(G);
    c.word("battery_on") = 1;
    c.set_clock(50);
    c.click(G, FIRE_TEST);
    c.word("battery_on") = 0;
    // Battery power is needed to start a test but not to cancel one, so this press clears the
    // flag. The next press finds no test running and no power, and changes nothing.
    c.click(G, FIRE_TEST);
    EXPECT_EQ(c.word("fire_test_active"), 0u);
    c.click(G, FIRE_TEST);
    EXPECT_EQ(c.word("fire_test_active"), 0u) << "and starts none";
}

TEST(Lightsp, FireTestPressesWithinTwoSecondsCancelTheFirst) {
    host::Cockpit c;
    c.place(G);
    c.word("battery_on") = 1;
    c.set_clock(20);
    c.click(G, FIRE_TEST);
    // The clock is now at 21, before the end at 22. The second press clears the flag but leaves
    // the end time alone; a restart would have moved it to 23.
    c.run(1);
    c.click(G, FIRE_TEST);
    EXPECT_EQ(c.word("fire_test_active"), 0u);
    EXPECT_EQ(c.word("fire_test_end"), 22u) << "the test ran from the first press";
}

}  // namespace
