// Ram air and the pressure-control switches: guarded switches that a closed guard holds off,
// the ram-air switch toggling the host's ram air on every click, the guarded selector, the
// press-to-test lamp, and the manual-control knob with its momentary turn.
#include <gtest/gtest.h>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using cabin_test::Sounds;
using cabin_test::take_requests;

// Tests three small panels by clicking their areas and reading the pictures, sounds and host key
// events that result. Panel places one gauge, and its shown() requires both layers to agree before
// returning a value. after_click() suits the switches and guards, which share one sound; the test
// lamp and the knob are clicked directly because their sounds differ. A closed guard forces its
// switch or selector to 0, and timed pictures follow the clock the tests set.
constexpr const char* R = "Ramair";
enum RamairArea { RAM_AIR_SWITCH, RAM_AIR_GUARD, SELECTOR, SELECTOR_GUARD, TEST_LAMP };
enum RamairDepth { LAMP = 1, SELECTOR_GUARD_PICTURE, SELECTOR_PICTURE, RAM_AIR_GUARD_PICTURE, RAM_AIR_PICTURE };
constexpr int R_LIT = 5;

struct Panel {
    host::Cockpit c;
    const char* gauge;
    int layer;
    Panel(const char* g, int l) : gauge(g), layer(l) { c.place(gauge); }
    // Checks the sound before updating, then runs one update so that the pictures reflect the
    // click.
    void after_click(int area) {
        c.click(gauge, area);
        EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK});
        c.update();
    }
    f64 shown(int depth) {
        EXPECT_EQ(c.shown(gauge, depth), c.shown(gauge, depth + layer)) << gauge << " depth " << depth;
        return c.shown(gauge, depth);
    }
};

// The switch picture and the host part ways here: two clicks turn the host's ram air on and off
// again while the picture stays at 0.
TEST(Ramair, EveryClickOnTheSwitchTogglesTheHostsRamAirThoughAClosedGuardHoldsItOff) {
    Panel p(R, R_LIT);
    for (f64 host_ram_air : {1.0, 0.0}) {
        p.after_click(RAM_AIR_SWITCH);
        EXPECT_EQ(p.shown(RAM_AIR_PICTURE), 0);
        EXPECT_EQ(p.c.get(TOKEN_RAM_AIR), host_ram_air);
    }
    EXPECT_EQ(p.c.key_events(), (std::vector<host::KeyEvent>{{EVENT_RAM_AIR_TOGGLE, 0}, {EVENT_RAM_AIR_TOGGLE, 0}}));
}

TEST(Ramair, UnderAnOpenGuardTheSwitchTurnsOnAndClosingTheGuardTurnsItOffSilentlyToTheHost) {
    Panel p(R, R_LIT);
    p.after_click(RAM_AIR_GUARD);
    EXPECT_EQ(p.shown(RAM_AIR_GUARD_PICTURE), 1);
    p.after_click(RAM_AIR_SWITCH);
    EXPECT_EQ(p.shown(RAM_AIR_PICTURE), 1);
    p.after_click(RAM_AIR_SWITCH);
    EXPECT_EQ(p.shown(RAM_AIR_PICTURE), 0) << "a click on a switch that is on turns it off";
    p.after_click(RAM_AIR_SWITCH);
    // The earlier clicks each sent a toggle; clearing them leaves only what closing the guard
    // might send, which must be nothing.
    p.c.clear_log();
    p.after_click(RAM_AIR_GUARD);
    EXPECT_EQ(p.shown(RAM_AIR_GUARD_PICTURE), 0);
    EXPECT_EQ(p.shown(RAM_AIR_PICTURE), 0);
    EXPECT_TRUE(p.c.key_events().empty());
    p.after_click(RAM_AIR_GUARD);
    EXPECT_EQ(p.shown(RAM_AIR_PICTURE), 0) << "stays off when the guard opens again";
}

TEST(Ramair, SelectorCyclesOnlyWhileItsGuardIsOpen) {
    Panel p(R, R_LIT);
    p.after_click(SELECTOR);
    EXPECT_EQ(p.shown(SELECTOR_PICTURE), 0);
    p.after_click(SELECTOR_GUARD);
    EXPECT_EQ(p.shown(SELECTOR_GUARD_PICTURE), 1);
    // The selector wraps from 3 to 0. The run ends at 2, so closing the guard afterwards has a
    // position to reset, and opening it again must not bring that position back.
    for (f64 frame : {1, 2, 3, 0, 1, 2}) {
        p.after_click(SELECTOR);
        EXPECT_EQ(p.shown(SELECTOR_PICTURE), frame);
    }
    p.after_click(SELECTOR_GUARD);
    EXPECT_EQ(p.shown(SELECTOR_PICTURE), 0);
    p.after_click(SELECTOR_GUARD);
    EXPECT_EQ(p.shown(SELECTOR_PICTURE), 0);
    EXPECT_TRUE(p.c.key_events().empty());
}

// Frame 0 is the lit lamp and 1 the dark one. Seconds are compared whole: a click at 300.5 lights
// it through 302.9 and it goes out at 303.0. A clock set back to 250.0 also puts it out.
TEST(Ramair, TestLampLightsAmberForTwoWholeSecondsWithoutASound) {
    const struct {
        f64 clock;
        f64 frame;
    } cases[] = {{300.5, 0}, {302.9, 0}, {303.0, 1}, {250.0, 1}};
    for (const auto& k : cases) {
        Panel p(R, R_LIT);
        p.c.update();
        EXPECT_EQ(p.shown(LAMP), 1);
        p.c.set_clock(300.5);
        p.c.click(R, TEST_LAMP);
        EXPECT_TRUE(take_requests(p.c).empty());
        p.c.set_clock(k.clock);
        p.c.update();
        EXPECT_EQ(p.shown(LAMP), k.frame) << "clock " << k.clock;
    }
}

constexpr const char* S = "Spdrive";
enum SpdriveArea { LEFT_SWITCH, RIGHT_SWITCH, LEFT_GUARD, RIGHT_GUARD };
enum SpdriveDepth { RIGHT_LAMP = 1, LEFT_LAMP, RIGHT_GUARD_PICTURE, RIGHT_SWITCH_PICTURE, LEFT_GUARD_PICTURE,
                    LEFT_SWITCH_PICTURE };
constexpr int S_LIT = 6;

TEST(Spdrive, EachLampIsLitExactlyWhileItsGuardedSwitchIsOn) {
    const struct {
        const char* side;
        int switch_area, guard_area, lamp, switch_picture, guard_picture, other_lamp;
    } sides[] = {
        {"left", LEFT_SWITCH, LEFT_GUARD, LEFT_LAMP, LEFT_SWITCH_PICTURE, LEFT_GUARD_PICTURE, RIGHT_LAMP},
        {"right", RIGHT_SWITCH, RIGHT_GUARD, RIGHT_LAMP, RIGHT_SWITCH_PICTURE, RIGHT_GUARD_PICTURE, LEFT_LAMP},
    };
    for (const auto& s : sides) {
        SCOPED_TRACE(s.side);
        Panel p(S, S_LIT);
        // Looks at the other side's lamp too, so that a switch acting on both sides would fail.
        auto expect_switch = [&](f64 on) {
            EXPECT_EQ(p.shown(s.switch_picture), on);
            EXPECT_EQ(p.shown(s.lamp), on);
            EXPECT_EQ(p.shown(s.other_lamp), 0);
        };
        p.after_click(s.switch_area);
        expect_switch(0);
        p.after_click(s.guard_area);
        EXPECT_EQ(p.shown(s.guard_picture), 1);
        p.after_click(s.switch_area);
        expect_switch(1);
        p.after_click(s.switch_area);
        expect_switch(0);
        p.after_click(s.switch_area);
        p.after_click(s.guard_area);   // the lamps, drawn before the switch, see it off one update later
        // The guard takes effect when the switch is drawn, and the lamps have lower depths.
        // Without this second update they would still show the switch on.
        p.c.update();
        expect_switch(0);
        EXPECT_TRUE(p.c.key_events().empty());
    }
}

constexpr const char* K = "Mancon";
// The second layer's knob lies directly above the first, at depth 2.
constexpr int KNOB = 1, K_LIT = 1;
constexpr u32 PRIMARY = MOUSE_PRIMARY_CLICK, SECONDARY = MOUSE_SECONDARY_CLICK;

// Frame 0 is the knob at rest, 1 engaged and 2 turned. The turn begun at 500.4 lasts through
// 502.99. Reaching 503.0 ends it for good, so moving the clock back to 501.0, inside the old span,
// still shows 1.
TEST(Mancon, PrimaryEngagesTheKnobAndSecondaryTurnsItOnUntilTheClockPassesTwoSeconds) {
    Panel p(K, K_LIT);
    p.c.set_clock(500.4);
    p.c.click(K, 0, PRIMARY);
    EXPECT_EQ(take_requests(p.c), Sounds{SOUND_CLICK});
    p.c.update();
    EXPECT_EQ(p.shown(KNOB), 1);
    p.c.click(K, 0, SECONDARY);
    EXPECT_EQ(take_requests(p.c), Sounds{SOUND_CLICK});
    for (auto [clock, frame] : {std::pair{500.4, 2.0}, {502.99, 2.0}, {503.0, 1.0}, {501.0, 1.0}}) {
        p.c.set_clock(clock);
        p.c.update();
        EXPECT_EQ(p.shown(KNOB), frame) << "clock " << clock;
    }
    EXPECT_TRUE(p.c.key_events().empty());
}

// The secondary click starts its two seconds even with the knob at rest, where nothing shows.
// Engaging it at the same clock time then goes straight to frame 2.
TEST(Mancon, AMomentaryTurnShowsOnlyWhileTheKnobIsEngaged) {
    Panel p(K, K_LIT);
    p.c.set_clock(100);
    p.c.click(K, 0, SECONDARY);
    p.c.update();
    EXPECT_EQ(p.shown(KNOB), 0);
    p.c.click(K, 0, PRIMARY);
    p.c.update();
    EXPECT_EQ(p.shown(KNOB), 2) << "the turn's two seconds still run";
}

// Both buttons together count as the engaging click and start no turn: the first gives frame 1,
// not 2, and the second returns the knob to 0.
TEST(Mancon, AClickWithBothButtonsOnlyTurnsTheKnobBetweenItsPositions) {
    Panel p(K, K_LIT);
    p.c.set_clock(100);
    p.c.click(K, 0, PRIMARY | SECONDARY);
    p.c.update();
    EXPECT_EQ(p.shown(KNOB), 1);
    p.c.click(K, 0, PRIMARY | SECONDARY);
    p.c.update();
    EXPECT_EQ(p.shown(KNOB), 0);
}

}  // namespace
