// Trim switch and knob, the STAB. TRIM and SPEED BRAKE dials, the speed brake lamp and the
// three switchable indications.
#include <gtest/gtest.h>

#include <vector>

#include "quadrant.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using host::KeyEvent;
using quadrant_test::both_layers;
using quadrant_test::Sounds;
using quadrant_test::take_requests;

// The order is that of the gauge's mouse areas, since the values are used as indices.
enum TrimArea { TRIM_UP, TRIM_DOWN, KNOB_LEFT, KNOB_RIGHT };
enum TrimDepth { KNOB = 1, POINTER };
// Frames of the knob picture, so the values must stay 0, 1 and 2 in this order.
enum Knob { CENTRE, LEFT, RIGHT };

// The switch events carry the value 1, whereas the quadrant's toggles carry 0. Area flags and
// cursor are checked too, because they decide which mouse actions reach the switch and what the
// pointer shows.
TEST(Trim, TrimSwitchSendsTheHostsTrimEventsWithAButtonClick) {
    host::Cockpit c;
    c.place("Trim");
    const struct {
        int area;
        u32 event;
        s32 cursor;
    } cases[] = {{TRIM_UP, EVENT_TRIM_SWITCH_UP, CURSOR_UP}, {TRIM_DOWN, EVENT_TRIM_SWITCH_DOWN, CURSOR_DOWN}};
    for (const auto& k : cases) {
        c.clear_log();
        EXPECT_EQ(c.area("Trim", k.area).flags, u32{MOUSE_PRIMARY_CLICK | MOUSE_STEPPING});
        EXPECT_EQ(c.area("Trim", k.area).cursor, k.cursor);
        c.click("Trim", k.area);
        EXPECT_EQ(c.key_events(), std::vector<KeyEvent>({{k.event, 1}}));
        EXPECT_EQ(take_requests(c), Sounds{SOUND_CLICK});
    }
}

// A turn made at 500 still shows at 502, exactly two seconds later, and is gone at 503. Each
// direction keeps its own time and left is shown first. With left at 500 and right at 501, left
// shows up to 502, right appears at 503 while its own two seconds last, and the centre returns at
// 504.
TEST(Trim, KnobSpringsBackToCentreTwoSecondsAfterATurn) {
    const struct {
        const char* what;
        std::vector<std::pair<f64, int>> turns;   // clock, area
        std::vector<f64> frames;                  // at 500, 501, ...
    } cases[] = {
        {"left at 500", {{500, KNOB_LEFT}}, {LEFT, LEFT, LEFT, CENTRE, CENTRE}},
        {"right at 500", {{500, KNOB_RIGHT}}, {RIGHT, RIGHT, RIGHT, CENTRE, CENTRE}},
        {"left then right: the left turn shows first", {{500, KNOB_LEFT}, {501, KNOB_RIGHT}},
         {LEFT, LEFT, LEFT, RIGHT, CENTRE}},
        {"right then left", {{500, KNOB_RIGHT}, {501, KNOB_LEFT}}, {RIGHT, LEFT, LEFT, LEFT, CENTRE}},
    };
    for (const auto& k : cases) {
        host::Cockpit c;
        c.place("Trim");
        std::vector<f64> frames;
        std::vector<u32> events;
        // This index moves forward through the turns across the whole clock loop, so a case must
        // list its turns in order of time. One listed too late would never be clicked.
        std::size_t next = 0;
        for (int t = 500; t < 505; ++t) {
            // The clock is set before the click because the turn is timed from it, and the update
            // follows the click so that the frame for the same second already shows the turn.
            c.set_clock(t);
            for (; next < k.turns.size() && k.turns[next].first == t; ++next) {
                c.click("Trim", k.turns[next].second);
                EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK}) << k.what;
                events.push_back(k.turns[next].second == KNOB_LEFT ? EVENT_TRIM_KNOB_LEFT : EVENT_TRIM_KNOB_RIGHT);
            }
            c.update();
            frames.push_back(both_layers(c, "Trim", KNOB, 2));
        }
        EXPECT_EQ(frames, k.frames) << k.what;
        // The log covers all five seconds, so the spring back to centre must send no event of its
        // own.
        EXPECT_EQ(c.key_event_ids(), events) << k.what << ": one event per turn";
        for (const KeyEvent& e : c.key_events()) EXPECT_EQ(e.value, 1u);
    }
}

TEST(Trim, PointerShowsTheKnobPositionTimesTen) {
    host::Cockpit c;
    c.place("Trim");
    for (f64 v : {0.0, 0.5, -1.2}) {
        c.set(TOKEN_TRIM_KNOB_POSITION, v);
        c.update();
        EXPECT_EQ(both_layers(c, "Trim", POINTER, 2), v * 10);
    }
}

// With the lever out, a host value of exactly 1 puts the needle at 60, while 0.5, 0 and 45 pass
// through unchanged. The lamp looks at the lever alone, so it is lit even when the host reports 0.
// With the lever in, needle and lamp both stay at 0 whatever the host says.
TEST(SpeedBrakeIndications, NeedleAndLampShowTheHostsSpeedBrakeOnlyWithTheLeverOut) {
    const struct {
        u32 lever;
        f64 host, needle, lamp;
    } cases[] = {{1, 1.0, 60, 1}, {1, 0.5, 0.5, 1}, {1, 0.0, 0, 1}, {1, 45, 45, 1},
                 {0, 1.0, 0, 0},  {0, 0.5, 0, 0}};
    host::Cockpit c;
    c.place("Sbrake");
    c.place("Sbrakelg");
    for (const auto& k : cases) {
        // The lever is set directly, so no toggle reaches the host and the value set on the next
        // line stands.
        c.word("speedbrake_lever_out") = k.lever;
        c.set(TOKEN_SPEED_BRAKE, k.host);
        c.update();
        EXPECT_EQ(both_layers(c, "Sbrake", 2, 3), k.needle) << "lever " << k.lever << ", host " << k.host;
        EXPECT_EQ(both_layers(c, "Sbrakelg", 1, 1), k.lamp) << "lever " << k.lever;
    }
}

// The sign is kept, so -0.3 gives -3, and the closing 0.0 checks that the needle comes back from
// 9.
TEST(SpeedBrakeIndications, StabTrimNeedleReadsTheHostTimesTen) {
    host::Cockpit c;
    c.place("Sbrake");
    for (f64 v : {0.4, -0.3, 0.9, 0.0}) {
        c.set(TOKEN_STAB_TRIM, v);
        c.update();
        EXPECT_EQ(both_layers(c, "Sbrake", 3, 3), v * 10);
    }
}

enum StabindArea { BUTTON_C, BUTTON_A, BUTTON_B };
// The pictures stand in the order C, B, A but the mouse areas in the order C, A, B. An area number
// can therefore not be turned into a picture depth by adding 1, and the table in the test pairs
// them by hand.
enum StabindDepth { C_PICTURE = 1, B_PICTURE, A_PICTURE, NEEDLE, HORIZONTAL, VERTICAL };

TEST(Stabind, EachButtonSwitchesItsOwnIndication) {
    const struct {
        int area;
        const char* word;
        int picture;
    } buttons[] = {{BUTTON_C, "stabind_sw_c", C_PICTURE}, {BUTTON_A, "stabind_sw_a", A_PICTURE},
                   {BUTTON_B, "stabind_sw_b", B_PICTURE}};
    host::Cockpit c;
    c.place("Stabind");
    // The three inputs differ so that an indication wired to the wrong variable gives a wrong
    // reading. A bank pointer of 10 is shown as 350, that is 360 - 10, while the other two are
    // shown unchanged; the Sbrake dial multiplies the same trim value by ten.
    c.set(TOKEN_BANK_POINTER, 10);
    c.set(TOKEN_STABIND_X, 0.25);
    c.set(TOKEN_STAB_TRIM, 0.4);
    const f64 on[] = {0, 0, 0, 350, 0.25, 0.4};   // by depth - 1, with every button on
    std::vector<bool> pressed(3, false);
    // The buttons stay on from one pass to the next. Each pass thus checks that the new button
    // leaves the earlier indications showing and that those not yet switched on still read 0.
    for (const auto& b : buttons) {
        c.click("Stabind", b.area);
        c.update();
        EXPECT_EQ(c.word(b.word), 1u);
        EXPECT_EQ(both_layers(c, "Stabind", b.picture, 6), 1);
        EXPECT_EQ(take_requests(c), Sounds{SOUND_CLICK});
        pressed[b.area] = true;
        EXPECT_EQ(both_layers(c, "Stabind", NEEDLE, 6), pressed[BUTTON_C] ? on[NEEDLE - 1] : 0) << b.word;
        EXPECT_EQ(both_layers(c, "Stabind", HORIZONTAL, 6), pressed[BUTTON_B] ? on[HORIZONTAL - 1] : 0) << b.word;
        EXPECT_EQ(both_layers(c, "Stabind", VERTICAL, 6, 1), pressed[BUTTON_A] ? on[VERTICAL - 1] : 0) << b.word;
    }
    // A second click on the same button switches its indication off again.
    c.click("Stabind", BUTTON_C);
    c.update();
    EXPECT_EQ(both_layers(c, "Stabind", NEEDLE, 6), 0) << "the needle lies at angle 0 when switched off";
    EXPECT_TRUE(c.key_events().empty());
}

}  // namespace
