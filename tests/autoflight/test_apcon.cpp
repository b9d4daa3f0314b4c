// Autopilot engage panel, the AP lamp and the flight director switch: the autopilot kept by the
// host, the panel's own switches, the spring-loaded rocker and the cabin door switch.
#include <limits>

#include "panel.h"

namespace {
using namespace cvt;
using autoflight_test::Panels;
using autoflight_test::shown;

constexpr const char* G = "Apcon";
// The eight elements of one layer. shown() reads each depth and the same one 8 further on, and
// expects both to agree. test_apset.cpp uses AP_SWITCH as a plain 6.
enum Depth { ROCKER = 1, SPARE, PITCH, ROLL, SECOND, AP_SWITCH, DOOR_LAMP, DOOR_SWITCH };
// Numbered from 0. test_apset.cpp clicks AP, ROLL_LEVER and PITCH_LEVER as plain 1, 3 and 4, so a
// change in this order has to be made there too.
enum Area { DOOR, AP, SECOND_SWITCH, ROLL_LEVER, PITCH_LEVER, SPARE_TOGGLE, ROCKER_LEFT, ROCKER_RIGHT };

// The host's value is cut to a whole number and compared with one: 1.7 gives 1 and engages, 2.0 is
// kept as 2 but does not engage. A negative value and a NaN have no defined conversion to unsigned
// in C++, so the rows pin them to 0.
TEST(Apcon, ApSwitchShowsEngagedOnlyWhenTheHostsAutopilotMasterTruncatesToOne) {
    const struct {
        f64 host;
        u32 engaged, master_int;
    } cases[] = {{0.0, 0, 0}, {1.0, 1, 1}, {1.7, 1, 1}, {0.99, 0, 0}, {2.0, 0, 2}, {-1.0, 0, 0},
                 {std::numeric_limits<f64>::quiet_NaN(), 0, 0}};
    // One panel serves all rows, so each update also has to replace what the row before left in
    // the words.
    Panels p({G});
    for (const auto& k : cases) {
        p.c.set(TOKEN_AP_MASTER, k.host);
        p.c.update();
        EXPECT_EQ(p.c.word("ap_engaged"), k.engaged) << k.host;
        EXPECT_EQ(p.c.word("ap_master_int"), k.master_int) << k.host;
        EXPECT_EQ(shown(p.c, G, AP_SWITCH), k.engaged) << k.host;
    }
}

TEST(Apcon, ApSwitchShowsTheClickUntilTheHostAnswersAtTheNextUpdate) {
    Panels p({G});
    p.c.update();
    p.press(G, AP);
    EXPECT_EQ(p.events(), std::vector<u32>{EVENT_AP_MASTER_TOGGLE});
    EXPECT_EQ(p.c.key_events()[0].value, 0u);
    EXPECT_TRUE(p.sounded(SOUND_KIPPCLICK));
    // Read before any update: the click flips the word itself, and the next update puts the host's
    // value in its place.
    EXPECT_EQ(p.c.word("ap_engaged"), 1u) << "flipped at once";
    p.c.update();
    EXPECT_EQ(p.c.word("ap_engaged"), 1u) << "the host engaged";
    EXPECT_EQ(shown(p.c, G, AP_SWITCH), 1);

    p.press(G, AP);
    EXPECT_EQ(p.c.word("ap_engaged"), 0u);
    // Set after the click, so it undoes what the toggle event did to the host; the update then has
    // to take back the 0 that the click left in the word.
    p.c.set(TOKEN_AP_MASTER, 1);   // the host refuses to let go
    p.c.update();
    EXPECT_EQ(p.c.word("ap_engaged"), 1u);
    EXPECT_EQ(shown(p.c, G, AP_SWITCH), 1);
    // press() empties the log before it clicks, so the count covers this click and the update
    // after it, which adds none.
    EXPECT_EQ(p.events().size(), 1u) << "one event per click";
}

TEST(Apcon, CabinDoorLampAndSwitchChangeTogetherAndTheHostHearsEveryClick) {
    Panels p({G});
    for (u32 unlocked : {1u, 0u, 1u}) {
        p.press(G, DOOR);
        EXPECT_EQ(p.c.word("cabin_door_unlocked"), unlocked);
        // The whole log is compared, so a second event from the same click would fail here.
        EXPECT_EQ(p.c.key_events(), (std::vector<host::KeyEvent>{{EVENT_CABIN_DOOR_TOGGLE, 0}}));
        EXPECT_TRUE(p.sounded(SOUND_KIPPCLICK));
        p.c.update();
        EXPECT_EQ(shown(p.c, G, DOOR_LAMP), unlocked);
        EXPECT_EQ(shown(p.c, G, DOOR_SWITCH), unlocked);
    }
}

TEST(Apcon, TheOtherSwitchesFlipTheirOwnStateAndOnlyTheSecondSwitchTellsTheHost) {
    const struct {
        const char* what;
        Area area;
        Depth depth;
        // Checked only when not null; the two switches without a word are judged by what they
        // show.
        const char* word;   // shared with the push-button panel's lamps, or none
        std::vector<u32> events;
    } switches[] = {
        {"second switch", SECOND_SWITCH, SECOND, nullptr, {EVENT_AP_SWITCH_B_TOGGLE}},
        {"roll channel", ROLL_LEVER, ROLL, "ap_roll_channel", {}},
        {"pitch channel", PITCH_LEVER, PITCH, "ap_pitch_channel", {}},
        {"spare toggle", SPARE_TOGGLE, SPARE, nullptr, {}},
    };
    for (const auto& k : switches) {
        SCOPED_TRACE(k.what);
        Panels p({G});
        // The panel itself starts at off, so the first click has to show 1 and the second 0
        // whatever the host says.
        p.c.set(TOKEN_AP_SWITCH_B, 1);   // never read back
        for (u32 on : {1u, 0u}) {
            p.press(G, k.area);
            EXPECT_EQ(p.events(), k.events);
            EXPECT_TRUE(p.sounded(SOUND_KIPPCLICK));
            p.c.update();
            EXPECT_EQ(shown(p.c, G, k.depth), on);
            if (k.word) {
                EXPECT_EQ(p.c.word(k.word), on);
            }
        }
    }
}

TEST(Apcon, RockerStaysTurnedForMoreThanTwoSecondsAndSpringsBackWithoutTellingTheHost) {
    Panels p({G});
    // Only whole seconds count: a press at 100.9 ends with second 102, so the rocker is held for
    // 2.1 s. A press right on a second is held for the full 3 s.
    p.c.set_clock(100.9);
    p.press(G, ROCKER_LEFT);
    EXPECT_TRUE(p.sounded(SOUND_CLICK));
    p.c.update();
    EXPECT_EQ(shown(p.c, G, ROCKER), 1);
    p.c.set_clock(102.99);
    p.c.update();
    EXPECT_EQ(shown(p.c, G, ROCKER), 1) << "through the end second";
    p.c.set_clock(103.0);
    p.c.update();
    EXPECT_EQ(shown(p.c, G, ROCKER), 0) << "back to the centre";
    // The log was last emptied by the press, so this covers the turn, the wait and the spring back
    // together.
    EXPECT_TRUE(p.c.key_events().empty());
}

TEST(Apcon, RockerTurnedTheOtherWayJumpsAcrossAndStartsItsWindowAgain) {
    Panels p({G});
    // Pressed at 100, the time Panels sets, so this window alone would end with second 102.
    p.press(G, ROCKER_LEFT);
    p.c.run(1.5);
    p.press(G, ROCKER_RIGHT);   // at 101.5 s: the window runs to 103
    p.c.update();
    EXPECT_EQ(shown(p.c, G, ROCKER), 2);
    // Past the first window but still in second 103, the end of the new one: a press that did not
    // restart the window would show 0 here.
    p.c.set_clock(103.9);
    p.c.update();
    EXPECT_EQ(shown(p.c, G, ROCKER), 2);
    p.c.set_clock(104.0);
    p.c.update();
    EXPECT_EQ(shown(p.c, G, ROCKER), 0);
}

// The window is dropped when its end lies too far ahead of the clock: 102 - 84 = 18 still holds
// it, 102 - 83 = 19 does not. Without this a clock set back would leave the rocker turned until
// time caught up again.
TEST(Apcon, RockerReturnsAtOnceWhenTheHostClockRunsBackPastItsGuard) {
    const struct {
        f64 back_to;
        f64 shown;
    } cases[] = {{83.0, 0}, {84.0, 2}};   // window end 102: 18 s guard
    for (const auto& k : cases) {
        Panels p({G});
        p.press(G, ROCKER_RIGHT);
        p.c.set_clock(k.back_to);
        p.c.update();
        EXPECT_EQ(shown(p.c, G, ROCKER), k.shown) << k.back_to;
    }
}

TEST(Aplight, TheHostShowsItsAutopilotMasterAsTheLamp) {
    Panels p({"Aplight"});
    // No mouse areas: the lamp can only be changed through the host.
    EXPECT_EQ(p.c.area_count("Aplight"), 0);
    for (f64 master : {1.0, 0.0}) {
        p.c.set(TOKEN_AP_MASTER, master);
        p.c.update();
        EXPECT_EQ(shown(p.c, "Aplight", 1), master);
        EXPECT_EQ(p.c.callback_calls("Aplight", 1), 0u) << "the host's own value, no callback";
    }
}

TEST(Fdir, SwitchTogglesTheHostsFlightDirectorAndShowsItsAnswer) {
    Panels p({"Fdir"});
    for (f64 on : {1.0, 0.0}) {
        // Area 0 is the switch and depth 1 what it shows; after the update the host's own value is
        // checked next to the display, so the event must have reached it.
        p.press("Fdir", 0);
        EXPECT_EQ(p.c.key_events(), (std::vector<host::KeyEvent>{{EVENT_FD_TOGGLE, 0}}));
        EXPECT_TRUE(p.sounded(SOUND_KIPPCLICK));
        p.c.update();
        EXPECT_EQ(p.c.get(TOKEN_FD_ON), on);
        EXPECT_EQ(shown(p.c, "Fdir", 1), on);
    }
}

}  // namespace
