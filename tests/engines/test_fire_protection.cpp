// Fire handles, the two rows of fire warning lamps and the fire bell: the fire test started on
// the light panel lights them all and is run out by the captain's row; the APU generator's TEST
// position lights the APU FIRE lamps alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../frame/both_layers.h"
#include "../sound/sound_bench.h"
#include "../sound/sound_files.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

// Mouse areas count from 0 and run from engine 1 to engine 2, while the pictures below count from
// 1 in the opposite order.
enum Handle { ENG1_HANDLE, APU_HANDLE, ENG2_HANDLE };   // areas
enum Depth { ENG2 = 1, APU, ENG1 };                     // Firesw, Cafire and Fofire alike
// Pictures in one layer of each fire gauge, so the lit copy of depth 1 is depth 4.
constexpr int LAYER = 3;
constexpr int LIGHTSP_FIRE_TEST = 3;
constexpr u32 PRIMARY = MOUSE_PRIMARY_CLICK, SECONDARY = MOUSE_SECONDARY_CLICK;

// Indexed by Handle: area 0 (engine 1) is drawn at depth 3, area 1 at 2 and area 2 at 1.
constexpr int handle_depth[] = {ENG1, APU, ENG2};

// Also fails the test if the lit copy shows something else, so each reading below covers both
// layers.
f64 shown(host::Cockpit& c, const char* gauge, int depth) { return layers_test::shown_alike(c, gauge, depth, LAYER); }

// The fire panels with the light panel's TEST button, powered.
struct FirePanels {
    host::Cockpit c;
    // Without the captain's row nothing ends a running fire test by time; one test below relies on
    // that.
    explicit FirePanels(bool captains_row = true) {
        c.place("Lightsp");
        c.place("Firesw");
        if (captains_row) c.place("Cafire");
        c.place("Fofire");
        c.word("battery_on") = 1;
    }
    void press_test() { c.click("Lightsp", LIGHTSP_FIRE_TEST); }
    // The update at `seconds` on the host clock; whether the bell was asked for in it.
    bool update_at(f64 seconds) {
        // Cleared first, so a 1 read afterwards was raised by this update and not left over from
        // an earlier one.
        c.sound_flag(SOUND_FIRE) = 0;
        c.set_clock(seconds);
        c.update();
        return c.sound_flag(SOUND_FIRE) == 1;
    }
    // In depth order: engine 2, APU, engine 1. Every expected list below is written that way
    // round.
    std::vector<f64> lamps(const char* row) { return {shown(c, row, ENG2), shown(c, row, APU), shown(c, row, ENG1)}; }
    // Works for the handles too, because Firesw uses the same three depths as the lamp rows.
    std::vector<f64> handles() { return lamps("Firesw"); }
};

// With the fire handles placed alone, their own picture rings the bell through the fire test.
TEST(FireHandles, RingTheBellOnTheirOwnWhileTheFireTestRuns) {
    host::Cockpit c;
    c.place("Firesw");
    // Set directly instead of through the button, so that no other gauge has to be placed.
    c.word("fire_test_active") = 1;
    // Several updates, because the request must be raised anew in each one and not just when the
    // test starts.
    for (int u = 0; u < 3; ++u) {
        c.sound_flag(SOUND_FIRE) = 0;
        c.update();
        EXPECT_EQ(c.sound_flag(SOUND_FIRE), 1) << "update " << u;
    }
    c.word("fire_test_active") = 0;
    c.sound_flag(SOUND_FIRE) = 0;
    c.update();
    EXPECT_EQ(c.sound_flag(SOUND_FIRE), 0);
}

TEST(FireHandles, PrimaryPushesBackAnyOtherClickPullsOutEachClicking) {
    // The steps build on each other: three pulls give 1, 2, 2, and three clicks with both buttons
    // then give 1, 0, 0. Positions stay within 0 to 2.
    const struct {
        u32 flags;
        f64 position;
    } steps[] = {
        {SECONDARY, 1}, {SECONDARY, 2}, {SECONDARY, 2},                        // pulled out, then turned
        {PRIMARY | SECONDARY, 1}, {PRIMARY | SECONDARY, 0}, {PRIMARY | SECONDARY, 0},   // both: pushed back only
        {PRIMARY, 0}, {SECONDARY, 1}, {PRIMARY, 0},
    };
    for (int h : {ENG1_HANDLE, APU_HANDLE, ENG2_HANDLE}) {
        // A new cockpit for each handle, so the steps start from a stowed handle and the other two
        // have never been touched.
        host::Cockpit c;
        c.place("Firesw");
        for (const auto& step : steps) {
            // Cleared before every click, so each step has to raise its own request, even at an
            // end stop.
            c.sound_flag(SOUND_KIPPCLICK) = 0;
            ASSERT_TRUE(c.click("Firesw", h, step.flags));
            c.update();
            SCOPED_TRACE(testing::Message() << "handle " << h << ", flags " << std::hex << step.flags);
            EXPECT_EQ(shown(c, "Firesw", handle_depth[h]), step.position);
            EXPECT_EQ(c.sound_flag(SOUND_KIPPCLICK), 1) << "clicks also when it does not move";
            for (int other : {ENG1_HANDLE, APU_HANDLE, ENG2_HANDLE}) {
                if (other == h) continue;
                EXPECT_EQ(c.shown("Firesw", handle_depth[other]), 0) << "the others stay stowed";
            }
        }
        // Moving a handle sends the host no key event.
        EXPECT_TRUE(c.key_events().empty());
    }
}

TEST(FireTest, LightsEveryLampAndHandleAndRingsUntilTwoWholeSecondsHavePassed) {
    FirePanels p;
    // Engine 1 ends at 2 and the APU at 1 while engine 2 stays at 0. Three different positions
    // prove at the end that each handle gets its own back.
    p.c.click("Firesw", ENG1_HANDLE, SECONDARY);
    p.c.click("Firesw", ENG1_HANDLE, SECONDARY);
    p.c.click("Firesw", APU_HANDLE, SECONDARY);
    // Started late in a second on purpose. At 102.99 the test has run 2.09 s and still goes on,
    // yet 103.0 ends it: whole clock seconds count (100 to 103), not the time elapsed.
    p.c.set_clock(100.9);
    p.press_test();
    const std::vector<f64> all_lit = {1, 1, 1};
    for (f64 t : {100.9, 101.5, 102.0, 102.99}) {
        EXPECT_TRUE(p.update_at(t)) << "the bell at " << t;
        EXPECT_EQ(p.lamps("Cafire"), all_lit) << t;
        EXPECT_EQ(p.lamps("Fofire"), all_lit) << t;
        EXPECT_EQ(p.handles(), all_lit) << t;
        EXPECT_EQ(p.c.word("fire_test_active"), 1u) << t;
    }
    // The bell's answer in the ending update is left unchecked; only the update after it must be
    // silent.
    p.update_at(103.0);
    EXPECT_EQ(p.c.word("fire_test_active"), 0u) << "ended by the captain's row";
    EXPECT_FALSE(p.update_at(103.1));
    EXPECT_EQ(p.lamps("Cafire"), std::vector<f64>(3, 0));
    EXPECT_EQ(p.lamps("Fofire"), std::vector<f64>(3, 0));
    EXPECT_EQ(p.handles(), (std::vector<f64>{0, 1, 2})) << "the handles show their own positions again";
    EXPECT_TRUE(p.c.key_events().empty());
}

// A single update follows each press, so that update alone decides whether the test survives.
// Going back from 100 to 84 is exactly 16 s and is tolerated; 83.9 is not.
TEST(FireTest, EndsAtOnceWhenTheClockRunsBackOrTheTestIsStartedEarlyInTheSimulation) {
    const struct {
        const char* what;
        f64 pressed, next_update;
        bool still_running;
    } cases[] = {
        {"clock steady", 100, 100.5, true},
        {"clock back by 16 s", 100, 84, true},
        {"clock back by more than 16 s", 100, 83.9, false},
        {"started at 5 s, within the guard", 5, 5, false},
        {"started at 17 s", 17, 17, true},
    };
    for (const auto& k : cases) {
        FirePanels p;
        p.c.set_clock(k.pressed);
        p.press_test();
        p.update_at(k.next_update);
        EXPECT_EQ(p.c.word("fire_test_active"), k.still_running ? 1u : 0u) << k.what;
    }
}

TEST(FireTest, RunsOnWhileTheCaptainsRowIsNotShownUntilTestIsPressedAgain) {
    FirePanels p(false);
    p.c.set_clock(100);
    p.press_test();
    // Goes on to 129.5, far beyond the point at which the captain's row would have ended it.
    for (f64 t = 100; t < 130; t += 0.5) ASSERT_TRUE(p.update_at(t)) << t;
    EXPECT_EQ(p.lamps("Fofire"), std::vector<f64>(3, 1));
    // The button toggles: pressed during a running test, it stops it.
    p.press_test();
    EXPECT_FALSE(p.update_at(130.5));
    EXPECT_EQ(p.lamps("Fofire"), std::vector<f64>(3, 0));
    EXPECT_EQ(p.handles(), std::vector<f64>(3, 0));
}

TEST(FireTest, ApuGeneratorTestLightsOnlyTheApuFireLampsAndRingsTheBell) {
    FirePanels p;
    p.c.word("apu_gen_switch") = 2;
    // Thirty seconds apart, because this test has no time limit; it lasts as long as the switch
    // stays in position 2.
    for (f64 t : {10.0, 40.0}) {
        EXPECT_TRUE(p.update_at(t));
        EXPECT_EQ(p.lamps("Cafire"), (std::vector<f64>{0, 1, 0}));
        EXPECT_EQ(p.lamps("Fofire"), (std::vector<f64>{0, 1, 0}));
        EXPECT_EQ(p.handles(), std::vector<f64>(3, 0));
    }
    // The switch lights the lamps without starting the fire test, which is why the handles stay
    // dark.
    EXPECT_EQ(p.c.word("fire_test_active"), 0u);
    for (u32 position : {0u, 1u}) {
        p.c.word("apu_gen_switch") = position;
        EXPECT_FALSE(p.update_at(50)) << "generator at " << position;
        EXPECT_EQ(p.lamps("Cafire"), std::vector<f64>(3, 0));
    }
}

// ---- the bell through the sound manager -----------------------------------------------------

// The cockpit's sounds in a working folder of their own, each a second long.
struct SoundPack {
    sound_test::FreshPlatform fresh;
    sound_test::TempFolder folder;
    SoundPack() {
        // The sounds are looked up from the working folder, so a SoundPack has to exist before
        // Msnd is placed.
        host::platform::set_working_folder(folder.path().string());
        const sound_test::Bytes one_second = sound_test::pcm_wave(8000);
        for (const sound_test::SoundFile& s : sound_test::SOUNDS)
            sound_test::write_file(sound_test::under(folder.path(), s.path), one_second);
    }
};

// Start times in seconds on the host clock, in the order in which the sounds were played.
std::vector<f64> bells_rung() {
    std::vector<f64> at;
    for (const host::platform::Play& play : host::platform::plays())
        if (play.sound == sound_test::SOUNDS[SOUND_FIRE].path) at.push_back(play.at);
    return at;
}

TEST(FireTest, TheBellIsHeardAgainEachTimeItHasPlayedAndStopsWithTheTest) {
    // Declared before the cockpit, so the files are there when the sounds load and are removed
    // only after the cockpit is gone.
    SoundPack pack;
    host::Cockpit c;
    c.place("Msnd");
    ASSERT_TRUE(host::platform::message_texts().empty()) << "every sound loaded";
    for (const char* g : {"Lightsp", "Firesw", "Cafire", "Fofire"}) c.place(g);
    c.word("battery_on") = 1;
    c.set_clock(100);
    c.click("Lightsp", LIGHTSP_FIRE_TEST);
    // Six seconds leave room for about six bells, so a count of three shows that the ringing
    // stopped with the test.
    c.run(6);
    const std::vector<f64> rung = bells_rung();
    ASSERT_EQ(rung.size(), 3u) << "at 100, 101 and 102 s; the test ends at 103 s while the third plays";
    EXPECT_LT(rung[0], 100.2) << "at the first updates after the press";
    for (std::size_t i = 1; i < rung.size(); ++i) {
        // The file lasts one second, so a smaller gap would mean that the bell was restarted while
        // still playing.
        EXPECT_GE(rung[i] - rung[i - 1], 1.0) << "never over itself";
        EXPECT_LT(rung[i] - rung[i - 1], 1.0 + 2.0 / 18) << "again at once after it ended";
    }
    EXPECT_EQ(c.word("fire_test_active"), 0u);
    EXPECT_TRUE(host::platform::misuse().empty());
}

}  // namespace
