// The fuel control panel, the SHUT lamp and the fuel request switch: levers that follow the
// host's valves, pump switches with their start events and FUEL PRESS lamps, the spring-back.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "../frame/both_layers.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using layers_test::shown_alike;
using Events = std::vector<host::KeyEvent>;

constexpr const char* G = "Cutoff";
// The depths below run from 1 to 15 and the second layer repeats them 15 further on, so LEVER_1 is
// 15 in one layer and 30 in the other. A new entry in the enum shifts the depths after it and has
// to go with a new layer distance.
constexpr int LAYER = 15;
enum Depth {
    GREEN_RIGHT = 1, GREEN_LEFT, RED_RIGHT, RED_LEFT, PRESS_2A, PRESS_2B, PRESS_1A, PRESS_1B,
    OUTER_RIGHT, PUMP_2, PUMP_1, OUTER_LEFT, CENTRE, LEVER_2, LEVER_1
};
enum Area { LEVER_1_AREA, LEVER_2_AREA, CENTRE_AREA, OUTER_LEFT_AREA, PUMP_1_AREA, PUMP_2_AREA, OUTER_RIGHT_AREA };

// The update in the constructor gives the pictures their load state before a test reads them. Both
// gauges share one cockpit, so a lever click on the panel can be followed through to the SHUT
// lamp.
struct FuelPanel {
    host::Cockpit c;
    FuelPanel() {
        c.place(G);
        c.place("Fuelshut");
        c.update();
    }
    f64 at(int depth) { return shown_alike(c, G, depth, LAYER); }
    f64 shut() { return shown_alike(c, "Fuelshut", 1, 1); }
    // Clicks an area and returns the events it sent, checking its click sound.
    Events click(Area a) {
        // Emptying the log and zeroing the flag first ties both results to this click alone.
        // Clicks made to prepare a case therefore leave nothing behind in a later comparison. No
        // update runs here, so a test that reads pictures afterwards calls update itself.
        c.clear_log();
        c.sound_flag(SOUND_KIPPCLICK) = 0;
        c.click(G, a);
        EXPECT_EQ(c.sound_flag(SOUND_KIPPCLICK), 1) << "area " << a;
        return c.key_events();
    }
};

TEST(FuelLevers, ALeverAsksTheHostAndFollowsItsValveFromTheNextUpdate) {
    FuelPanel p;
    EXPECT_EQ(p.at(LEVER_1), 0) << "shut at load";
    EXPECT_EQ(p.at(RED_LEFT), 0) << "the red lamp lit";
    EXPECT_EQ(p.shut(), 0) << "SHUT lit";
    // The click only sends a toggle event. The lever picture is drawn from the host's valve during
    // update, which is why it still reads 0 on the next line and 1 after the update.
    EXPECT_EQ(p.click(LEVER_1_AREA), (Events{{EVENT_ENG1_FUEL_VALVE_TOGGLE, 0}}));
    EXPECT_EQ(p.c.shown(G, LEVER_1), 0) << "nothing moves before the host has answered";
    p.c.update();
    EXPECT_EQ(p.at(LEVER_1), 1);
    EXPECT_EQ(p.at(RED_LEFT), 1) << "dark";
    EXPECT_EQ(p.at(LEVER_2), 0) << "the other lever stays shut";
    EXPECT_EQ(p.shut(), 0) << "SHUT while engine 2's valve is closed";
    EXPECT_EQ(p.click(LEVER_2_AREA), (Events{{EVENT_ENG2_FUEL_VALVE_TOGGLE, 0}}));
    p.c.update();
    EXPECT_EQ(p.at(LEVER_2), 1);
    EXPECT_EQ(p.at(RED_RIGHT), 1);
    EXPECT_EQ(p.shut(), 1) << "dark with both valves open";
    p.click(LEVER_1_AREA);
    p.c.update();
    EXPECT_EQ(p.at(LEVER_1), 0);
    EXPECT_EQ(p.at(RED_LEFT), 0);
    EXPECT_EQ(p.shut(), 0);
}

TEST(FuelLevers, ShutLampGoesDarkOnlyWithBothValvesAtExactlyOne) {
    // Frame 1 is dark and 0 is lit. The comparison is with exactly 1, so 0.999 and 2 both count as
    // not open, and NaN, which equals nothing, lights the lamp too. The first row leaves the lamp
    // dark, so the second also proves that it comes back on.
    const struct {
        f64 valve_1, valve_2, frame;
    } cases[] = {{1, 1, 1},     {1, 0, 0},       {0, 1, 0},   {0.999, 1, 0},
                 {1, 0.999, 0}, {1, 2, 0},       {0, 0, 0},   {std::numeric_limits<f64>::quiet_NaN(), 1, 0}};
    FuelPanel p;
    for (const auto& k : cases) {
        p.c.set(TOKEN_ENG1_FUEL_VALVE, k.valve_1);
        p.c.set(TOKEN_ENG2_FUEL_VALVE, k.valve_2);
        p.c.update();
        EXPECT_EQ(p.shut(), k.frame) << "valves " << k.valve_1 << ", " << k.valve_2;
    }
}

TEST(FuelPumps, SwitchingAPumpOnWithTheCentreSwitchOnAndTheOtherPumpOffStartsItFirst) {
    // The extra SOLE_ON event goes out ahead of the toggle only when the centre switch is on and
    // the other pump is off. With the centre off, or the other pump already running, the toggle
    // goes alone. The vectors are compared in order, so a swapped pair fails.
    const struct {
        const char* what;
        bool centre;
        bool other_pump_on;
        Area pump;
        Events sent;
    } cases[] = {
        {"pump 1 on, centre on, pump 2 off", true, false, PUMP_1_AREA,
         {{EVENT_FUEL_PUMP1_SOLE_ON, 0}, {EVENT_FUEL_PUMP1_TOGGLE, 0}}},
        {"pump 1 on, centre off", false, false, PUMP_1_AREA, {{EVENT_FUEL_PUMP1_TOGGLE, 0}}},
        {"pump 1 on, pump 2 already on", true, true, PUMP_1_AREA, {{EVENT_FUEL_PUMP1_TOGGLE, 0}}},
        {"pump 2 on, centre on, pump 1 off", true, false, PUMP_2_AREA,
         {{EVENT_FUEL_PUMP2_SOLE_ON, 0}, {EVENT_FUEL_PUMP2_TOGGLE, 0}}},
        {"pump 2 on, pump 1 already on", true, true, PUMP_2_AREA, {{EVENT_FUEL_PUMP2_TOGGLE, 0}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Switch positions persist between clicks, so each case needs a panel of its own with the
        // switches off.
        FuelPanel p;
        const Area other = k.pump == PUMP_1_AREA ? PUMP_2_AREA : PUMP_1_AREA;
        if (k.centre) p.click(CENTRE_AREA);
        // With the centre on, this click would itself send a start event for the other pump. The
        // log is cleared at the next click, so that event does not reach the comparison.
        if (k.other_pump_on) p.click(other);
        EXPECT_EQ(p.click(k.pump), k.sent);
        const u32 toggle = k.pump == PUMP_1_AREA ? EVENT_FUEL_PUMP1_TOGGLE : EVENT_FUEL_PUMP2_TOGGLE;
        // Centre on and other pump off still holds here in two of the cases, yet only the toggle
        // is expected: the start event belongs to switching on, not to switching off.
        EXPECT_EQ(p.click(k.pump), (Events{{toggle, 0}})) << "switching it off";
    }
}

TEST(FuelPumps, BothFuelPressLampsOfAnEngineGoDarkTogetherWhenItsPumpIsOn) {
    FuelPanel p;
    // These lamps run opposite to the red lamps and SHUT: frame 1 is lit and 0 is dark.
    for (int d : {PRESS_1A, PRESS_1B, PRESS_2A, PRESS_2B}) EXPECT_EQ(p.at(d), 1) << "lit at load, depth " << d;
    p.click(PUMP_1_AREA);
    p.c.update();
    EXPECT_EQ(p.c.word("fuel_pump_switch_1"), 1u);
    EXPECT_EQ(p.at(PUMP_1), 1) << "switch up";
    EXPECT_EQ(p.at(PRESS_1A), 0);
    EXPECT_EQ(p.at(PRESS_1B), 0);
    EXPECT_EQ(p.at(PRESS_2A), 1);
    EXPECT_EQ(p.at(PRESS_2B), 1);
    // Pump 2 goes on and pump 1 goes off before a single update, so one redraw has to move the
    // lamps of both engines in opposite directions.
    p.click(PUMP_2_AREA);
    p.click(PUMP_1_AREA);
    p.c.update();
    EXPECT_EQ(p.at(PUMP_1), 0);
    EXPECT_EQ(p.at(PUMP_2), 1);
    EXPECT_EQ(p.at(PRESS_1A), 1);
    EXPECT_EQ(p.at(PRESS_1B), 1);
    EXPECT_EQ(p.at(PRESS_2A), 0);
    EXPECT_EQ(p.at(PRESS_2B), 0);
}

TEST(FuelPanel, CentreAndOuterSwitchesToggleTheirPicturesTheCentreAlsoTellingTheHost) {
    const struct {
        Area area;
        int depth;
        bool event;
    } switches[] = {{CENTRE_AREA, CENTRE, true}, {OUTER_LEFT_AREA, OUTER_LEFT, false},
                    {OUTER_RIGHT_AREA, OUTER_RIGHT, false}};
    for (const auto& s : switches) {
        FuelPanel p;
        // The first click puts the switch at 1 and the second returns it to 0. The centre switch
        // sends the same event both ways, so the host is not told the position in the event's
        // value.
        for (f64 position : {1.0, 0.0}) {
            const Events sent = p.click(s.area);
            EXPECT_EQ(sent, (s.event ? Events{{EVENT_FUEL_CENTRE_SWITCH, 0}} : Events{})) << "area " << s.area;
            p.c.update();
            EXPECT_EQ(p.at(s.depth), position) << "area " << s.area;
        }
    }
    FuelPanel p;
    p.click(OUTER_LEFT_AREA);
    p.click(OUTER_RIGHT_AREA);
    EXPECT_EQ(p.c.word("cutoff_left_switch"), 1u);
    EXPECT_EQ(p.c.word("cutoff_right_switch"), 1u);
}

TEST(FuelPanel, GreenLampsShowTheIndicatorSelectorsAtTheirRightPositionWithoutPower) {
    FuelPanel p;
    for (u32 position : {0u, 1u, 2u, 0u}) {
        p.c.word("fuel_ind_select_1") = position;
        // The right selector gets 2 exactly when the left does not, so the two lamps must differ
        // in each step. Lamps wired to the wrong selector would fail. The closing 0 in the list
        // checks that the left lamp goes out again after 2.
        p.c.word("fuel_ind_select_2") = position == 2 ? 0 : 2;
        p.c.update();
        EXPECT_EQ(p.at(GREEN_LEFT), position == 2 ? 1 : 0) << "left selector at " << position;
        EXPECT_EQ(p.at(GREEN_RIGHT), position == 2 ? 0 : 1);
    }
}

// ---- fuel request ----------------------------------------------------------------------------

TEST(FuelRequest, EachClickAsksTheHostForFuelAndHoldsTheSwitchUpForTwoWholeSeconds) {
    host::Cockpit c;
    c.place("Fuelreq");
    c.set_clock(100.9);
    c.click("Fuelreq", 0);
    EXPECT_EQ(c.key_events(), (Events{{EVENT_FUEL_REQUEST, 0}}));
    EXPECT_EQ(c.sound_flag(SOUND_CLICK), 1);
    // The hold counts whole seconds from the whole second of the click. A click at 100.9 counts
    // from 100, so 102.99 is still second 2 and the switch falls at 103.0, only 2.1 seconds after
    // the click.
    for (f64 t : {100.9, 102.0, 102.99}) {
        c.set_clock(t);
        c.update();
        EXPECT_EQ(shown_alike(c, "Fuelreq", 1, 1), 1) << "held at " << t;
    }
    c.set_clock(103.0);
    c.update();
    EXPECT_EQ(shown_alike(c, "Fuelreq", 1, 1), 0) << "back down by itself";
    EXPECT_EQ(c.key_events().size(), 1u) << "without an event";
}

TEST(FuelRequest, AClickWhileHeldAsksAgainAndRestartsTheTwoSeconds) {
    host::Cockpit c;
    c.place("Fuelreq");
    c.set_clock(50);
    c.click("Fuelreq", 0);
    c.set_clock(51.5);
    c.click("Fuelreq", 0);
    EXPECT_EQ(c.key_events(), (Events{{EVENT_FUEL_REQUEST, 0}, {EVENT_FUEL_REQUEST, 0}}));
    // The first click alone would have let go at 53. Still being up at 53.9 shows that the second
    // click, counted from 51, moved the release to 54.
    c.set_clock(53.9);
    c.update();
    EXPECT_EQ(c.shown("Fuelreq", 1), 1);
    c.set_clock(54);
    c.update();
    EXPECT_EQ(c.shown("Fuelreq", 1), 0);
}

TEST(FuelRequest, SpringsBackAtOnceWhenTheClockRunsBackOrReadsBelowTheGuard) {
    // A clock that runs back is tolerated for 16 seconds: after a click at 100, 84 still holds and
    // 83.9 releases. Low readings release as well, even with no time passed: 5 does, while 16.5
    // holds.
    const struct {
        f64 clicked, next;
        f64 frame;
    } cases[] = {{100, 84, 1}, {100, 83.9, 0}, {5, 5, 0}, {16.5, 16.5, 1}};
    for (const auto& k : cases) {
        host::Cockpit c;
        c.place("Fuelreq");
        c.set_clock(k.clicked);
        c.click("Fuelreq", 0);
        c.set_clock(k.next);
        c.update();
        EXPECT_EQ(c.shown("Fuelreq", 1), k.frame) << "clicked at " << k.clicked << ", clock " << k.next;
    }
}

}  // namespace
