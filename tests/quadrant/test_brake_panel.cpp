// The brake panel of the left quadrant and its virtual-cockpit copy: brake temperatures and
// pressures, the anti-skid switch and its two-second test.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "quadrant.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using host::KeyEvent;
using quadrant_test::both_layers;
using quadrant_test::Sounds;
using quadrant_test::take_requests;

// Runs one set of tests over two brake panels that differ only in their Panel record. Each test
// builds a powered BrakePanel, sets host variables or clicks the anti-skid area, runs an update
// and then reads needles, switch and lamp by depth. Readings go through both_layers, so each also
// checks the lit copy. The enumerators are depths in the element chain and must keep its order,
// since one test loops over a range of them.
enum Depth { FACE = 1, ANTISKID_SWITCH, TEST_LAMP, LOWER_PRESS, LOWER_TEMP_RIGHT, LOWER_TEMP_LEFT, UPPER_PRESS,
             UPPER_TEMP_RIGHT, UPPER_TEMP_LEFT };

// The layer is the distance from an unlit element to its lit copy: the test lamp at depth 3 is
// read again at 15 on Thleft and at 12 on Vcbrake.
struct Panel {
    const char* gauge;
    int layer, antiskid_area;
    const char* switch_word;   // null: the panel's own word
};
const Panel thleft{"Thleft", 12, 3, "antiskid_switch"};
const Panel vcbrake{"Vcbrake", 9, 0, nullptr};

// A powered cockpit at rest on the ground with the panel placed.
struct BrakePanel {
    host::Cockpit c;
    Panel p;
    // Other gauges share this cockpit and its variables. The clock starts at 1000, which the
    // timing tests count from, and the closing update lets the panel take in power and time before
    // a test acts.
    explicit BrakePanel(const Panel& panel, std::vector<const char*> others = {}) : p(panel) {
        c.place(p.gauge);
        for (const char* g : others) c.place(g);
        c.word("battery_on") = 1;
        c.set_clock(1000);
        c.update();
    }
    f64 show(int depth) { return both_layers(c, p.gauge, depth, p.layer); }
    // The assertion returns from this helper only, so after a click that fails the calling test
    // still runs on.
    void antiskid(u32 flags) { ASSERT_TRUE(c.click(p.gauge, p.antiskid_area, flags)); }
    void at_clock(f64 seconds) {
        c.set_clock(seconds);
        c.update();
    }
};

TEST(BrakePanel, TemperatureNeedlesReadTheBrakePositionsBandsAnEdgeKeepingTheBandBelow) {
    const struct {
        // The bands change just above 10000 and 30000: 10000 still reads 160 and 150, while 10001
        // reads 200 on both dials. Negative positions and NaN belong to the lowest band. As NaN
        // compares false with every number, a chain of greater-than tests gives that result and a
        // chain of at-most tests would not.
        f64 position, upper, lower;
    } cases[] = {{0, 160, 150},     {9999, 160, 150},  {10000, 160, 150}, {10001, 200, 200},
                 {30000, 200, 200}, {30001, 220, 220}, {32767, 220, 220}, {-5, 160, 150},
                 {std::numeric_limits<f64>::quiet_NaN(), 160, 150}};
    for (const Panel& p : {thleft, vcbrake}) {
        BrakePanel b(p);
        for (const auto& k : cases) {
            b.c.set(TOKEN_BRAKE_LEFT, k.position);
            // The right brake stays at 0 while the left one moves, so a needle wired to the wrong
            // side would leave 160 or 150.
            b.c.set(TOKEN_BRAKE_RIGHT, 0);
            b.c.update();
            SCOPED_TRACE(testing::Message() << p.gauge << ", left brake at " << k.position);
            EXPECT_EQ(b.show(UPPER_TEMP_LEFT), k.upper);
            EXPECT_EQ(b.show(LOWER_TEMP_LEFT), k.lower);
            EXPECT_EQ(b.show(UPPER_TEMP_RIGHT), 160) << "the right brake reads its own position";
            EXPECT_EQ(b.show(LOWER_TEMP_RIGHT), 150);
        }
    }
}

// A click carrying both buttons is the primary click alone: the switch turns, no test starts.
TEST(BrakePanel, AntiSkidClickWithBothButtonsOnlyTurnsTheSwitch) {
    const u32 both = MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK;
    for (const Panel& p : {thleft, vcbrake}) {
        SCOPED_TRACE(p.gauge);
        BrakePanel b(p);
        b.antiskid(both);
        b.c.update();
        EXPECT_EQ(b.show(ANTISKID_SWITCH), 1) << "turned on";
        EXPECT_EQ(b.show(TEST_LAMP), 0) << "no test";
        // The second click comes with the switch on, the state in which a secondary click could
        // start a test. Together the two clicks would expose a secondary action handled either
        // before or after the toggle.
        b.antiskid(both);
        b.c.update();
        EXPECT_EQ(b.show(ANTISKID_SWITCH), 0) << "turned off, not tested";
        EXPECT_EQ(b.show(TEST_LAMP), 0);
        EXPECT_EQ(b.c.key_events(), std::vector<KeyEvent>({{EVENT_ANTISKID_TOGGLE, 0}, {EVENT_ANTISKID_TOGGLE, 0}}));
    }
}

TEST(BrakePanel, PressureNeedlesRead3200OnPowerAndEveryNeedleRestsWithoutIt) {
    for (const Panel& p : {thleft, vcbrake}) {
        BrakePanel b(p);
        b.c.set(TOKEN_BRAKE_LEFT, 20000);
        b.c.update();
        EXPECT_EQ(b.show(LOWER_PRESS), 3200) << p.gauge;
        EXPECT_EQ(b.show(UPPER_PRESS), 3200) << p.gauge;
        // The test has to be started before power goes, with the switch turned on first. Its lamp
        // then stays lit without the battery, yet the temperature needles drop to 0 and not to the
        // 120 they show during a powered test.
        b.antiskid(MOUSE_PRIMARY_CLICK);
        b.antiskid(MOUSE_SECONDARY_CLICK);
        b.c.word("battery_on") = 0;
        b.c.update();
        EXPECT_EQ(b.show(TEST_LAMP), 1) << p.gauge << ": the test runs on";
        for (int d = LOWER_PRESS; d <= UPPER_TEMP_LEFT; ++d) EXPECT_EQ(b.show(d), 0) << p.gauge << " depth " << d;
    }
}

TEST(BrakePanel, AntiskidSwitchTogglesAndSendsTheHostsAntiskidEvent) {
    for (const Panel& p : {thleft, vcbrake}) {
        BrakePanel b(p);
        // The switch starts off, so the first click gives 1 and the second 0. Clearing the log
        // each round leaves exactly one toggle event to find.
        for (f64 position : {1.0, 0.0}) {
            b.c.clear_log();
            b.antiskid(MOUSE_PRIMARY_CLICK);
            b.c.update();
            EXPECT_EQ(b.show(ANTISKID_SWITCH), position) << p.gauge;
            if (p.switch_word) {
                EXPECT_EQ(b.c.word(p.switch_word), position);
            }
            EXPECT_EQ(b.c.key_events(), std::vector<KeyEvent>({{EVENT_ANTISKID_TOGGLE, 0}})) << p.gauge;
            EXPECT_EQ(take_requests(b.c), Sounds{SOUND_KIPPCLICK}) << p.gauge;
        }
    }
}

TEST(BrakePanel, AntiskidTestRunsTwoSecondsOnlyWithTheSwitchOnStandingAndTheParkingBrakeOff) {
    // The limits are strict: 19.9 knots still allows the test and 20 does not, and a parking brake
    // at 0.5 blocks it just as a full 1 does.
    const struct {
        const char* what;
        bool switch_on;
        f64 parking_brake, ias;
        bool runs;
    } cases[] = {
        {"switch on, at rest", true, 0, 0, true},
        {"switch on, taxiing at 19 knots", true, 0, 19.9, true},
        {"switch off", false, 0, 0, false},
        {"parking brake set", true, 1, 0, false},
        {"parking brake partly set", true, 0.5, 0, false},
        {"rolling at 20 knots", true, 0, 20, false},
    };
    for (const Panel& p : {thleft, vcbrake}) {
        for (const auto& k : cases) {
            BrakePanel b(p);
            if (k.switch_on) b.antiskid(MOUSE_PRIMARY_CLICK);
            b.c.set(TOKEN_PARKING_BRAKE, k.parking_brake);
            b.c.set(TOKEN_IAS, k.ias);
            b.c.update();
            // Turning the switch on has already raised a sound and sent an event. Both are cleared
            // here so that the checks below see the secondary click alone, which must sound even
            // when the test is refused.
            take_requests(b.c);
            b.c.clear_log();
            b.antiskid(MOUSE_SECONDARY_CLICK);
            SCOPED_TRACE(testing::Message() << p.gauge << ": " << k.what);
            EXPECT_TRUE(b.c.key_events().empty()) << "the test sends nothing";
            EXPECT_EQ(take_requests(b.c), Sounds{SOUND_KIPPCLICK});
            // A test started at 1000 is still lit at 1002 and dark at 1003, so the second at which
            // it ends belongs to it.
            for (f64 t : {1000.0, 1001.0, 1002.0}) {
                b.at_clock(t);
                EXPECT_EQ(b.show(TEST_LAMP), k.runs ? 1 : 0) << "at " << t;
                // The condition groups as (switch_on || runs) ? 1 : 0. Starting a test must not
                // move the switch.
                EXPECT_EQ(b.show(ANTISKID_SWITCH), k.switch_on || k.runs ? 1 : 0) << "at " << t;
                // During the test upper and lower needles alike read 120; otherwise they show the
                // lowest band, 160 above and 150 below.
                EXPECT_EQ(b.show(UPPER_TEMP_LEFT), k.runs ? 120 : 160) << "at " << t;
                EXPECT_EQ(b.show(LOWER_TEMP_RIGHT), k.runs ? 120 : 150) << "at " << t;
            }
            b.at_clock(1003);
            EXPECT_EQ(b.show(TEST_LAMP), 0);
            EXPECT_EQ(b.show(UPPER_TEMP_LEFT), 160);
        }
    }
}

TEST(BrakePanel, AntiskidTestEndsAtOnceWhenTheClockRunsBack) {
    BrakePanel b(thleft);
    b.antiskid(MOUSE_PRIMARY_CLICK);
    b.antiskid(MOUSE_SECONDARY_CLICK);
    // The test began at 1000 and would end at 1002. A clock 16 seconds behind the start leaves it
    // running, and one second further back, at 983, ends it without waiting for 1002 to come round
    // again.
    b.at_clock(984);
    EXPECT_EQ(b.show(TEST_LAMP), 1) << "984 is still within the guard";
    b.at_clock(983);
    EXPECT_EQ(b.show(TEST_LAMP), 0);
}

TEST(BrakePanel, EachBrakePanelRunsItsOwnSwitchAndTest) {
    BrakePanel b(vcbrake, {"Thleft"});
    b.antiskid(MOUSE_PRIMARY_CLICK);
    b.antiskid(MOUSE_SECONDARY_CLICK);
    b.c.update();
    EXPECT_EQ(b.show(TEST_LAMP), 1);
    EXPECT_EQ(b.show(UPPER_TEMP_RIGHT), 120);
    // The show helper reads only the panel under test, so the other gauge is read directly with
    // its own layer size. Its lamp, needle and switch, and the shared word behind that switch,
    // must be untouched by clicks on Vcbrake.
    EXPECT_EQ(both_layers(b.c, "Thleft", TEST_LAMP, thleft.layer), 0);
    EXPECT_EQ(both_layers(b.c, "Thleft", UPPER_TEMP_RIGHT, thleft.layer), 160);
    EXPECT_EQ(both_layers(b.c, "Thleft", ANTISKID_SWITCH, thleft.layer), 0);
    EXPECT_EQ(b.c.word("antiskid_switch"), 0u);
}

}  // namespace
