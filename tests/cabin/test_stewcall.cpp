// Cabin signs and crew call: the sign switches toggle the host's signs and chime, the crew-call
// button chimes and lights its lamp for two seconds.
#include <gtest/gtest.h>

#include "cockpit.h"
#include "frame/ids.h"
#include "requests.h"

namespace {
using namespace cvt;
using cabin_test::Sounds;
using cabin_test::record;
using cabin_test::take_requests;

// These are click area indices, and their order differs from that of the depths below: SEAT_BELTS
// is area 2, but its switch is at depth 1.
enum Area { CREW_CALL, NO_SMOKING, SEAT_BELTS };
constexpr int SEAT_BELT_SWITCH = 1, NO_SMOKING_SWITCH = 2, CREW_CALL_LAMP = 3, LIT = 3;   // depths

// A flip touches two separate states: word is the switch's own position, and token reads the
// host's sign, which changes through event. They are checked apart because they can disagree.
struct SignSwitch {
    const char* name;
    int area, depth;
    u32 event, token;
    const char* word;
};
const SignSwitch signs[] = {
    {"no smoking", NO_SMOKING, NO_SMOKING_SWITCH, EVENT_NO_SMOKING_SIGN_TOGGLE, TOKEN_SIGN_NO_SMOKING,
     "sign_nosmoking_switch"},
    {"seat belts", SEAT_BELTS, SEAT_BELT_SWITCH, EVENT_SEAT_BELT_SIGN_TOGGLE, TOKEN_SIGN_SEAT_BELT,
     "sign_seatbelt_switch"},
};

TEST(Stewcall, EachSignFlipTogglesTheHostsSignAndChimes) {
    for (const SignSwitch& s : signs) {
        SCOPED_TRACE(s.name);
        host::Cockpit c;
        c.place("Stewcall");
        // From a new cockpit the first flip turns switch and sign on, and the second turns both
        // off.
        for (f64 expected : {1.0, 0.0}) {
            c.click("Stewcall", s.area);
            // The event carries 0 and no target state, so the host simply inverts whatever its
            // sign shows.
            EXPECT_EQ(c.key_events(), (std::vector<host::KeyEvent>{{s.event, 0}}));
            EXPECT_EQ(take_requests(c), Sounds{SOUND_SIGNS});
            c.update();
            EXPECT_EQ(c.word(s.word), expected);
            EXPECT_EQ(c.get(s.token), expected);
            EXPECT_EQ(c.shown("Stewcall", s.depth), expected);
            EXPECT_EQ(c.shown("Stewcall", s.depth + LIT), expected);
            // Without this the second round would still find the first flip's event in the log and
            // fail the comparison with a single event.
            c.clear_log();
        }
    }
}

TEST(Stewcall, SignSwitchesShowTheirOwnStateNotTheHostsSign) {
    for (const SignSwitch& s : signs) {
        SCOPED_TRACE(s.name);
        host::Cockpit c;
        c.place("Stewcall");
        // Writing the word moves the switch but leaves the host's sign at 0, which sets up the
        // disagreement.
        c.word(s.word) = 1;   // as a start preset leaves it: no event sent
        c.update();
        EXPECT_EQ(c.shown("Stewcall", s.depth), 1);
        EXPECT_EQ(c.get(s.token), 0);
        // One click inverts each side separately: the word goes from 1 to 0 and the host's sign
        // from 0 to 1.
        c.click("Stewcall", s.area);   // switch off, host sign on: they disagree from now on
        c.update();
        EXPECT_EQ(c.shown("Stewcall", s.depth), 0);
        EXPECT_EQ(c.get(s.token), 1);
    }
}

// Both times are clock readings in seconds, and lit is the lamp expected after the clock is moved
// to clock_after.
struct CrewCallCase {
    f64 pressed_at, clock_after;
    bool lit;
};

TEST(Stewcall, CrewCallLampLightsForTheRestOfThePressedSecondAndTwoMore) {
    // The lamp counts whole seconds. A press at 100.9 belongs to second 100 and ends with second
    // 102, so 102.99 is lit and 103.0 is not. The lower limit is the end less 18: 102 - 18 = 84,
    // so 84.0 is lit and 83.9 is not. A press at 16.0 ends at 18, which puts the lower limit at
    // exactly 0.
    const CrewCallCase cases[] = {
        {100.9, 100.9, true},
        {100.9, 102.99, true},
        {100.9, 103.0, false},
        {100.9, 84.0, true},    // a small step back keeps it lit
        {100.9, 83.9, false},   // 17 whole seconds back puts it out
        {16.0, 16.0, true},
        {15.9, 15.9, false},    // end - 18 wraps below zero
        {0.0, 0.0, false},
    };
    for (const CrewCallCase& k : cases) {
        SCOPED_TRACE(testing::Message() << "pressed at " << k.pressed_at << ", clock " << k.clock_after);
        // The end of a press is remembered by the gauge, so each row needs a new cockpit.
        host::Cockpit c;
        c.place("Stewcall");
        c.set_clock(k.pressed_at);
        c.click("Stewcall", CREW_CALL);
        // The chime is expected in all rows, also in those where the lamp stays dark.
        EXPECT_EQ(take_requests(c), Sounds{SOUND_STEWCALL});
        EXPECT_TRUE(c.key_events().empty());
        c.set_clock(k.clock_after);
        c.update();
        EXPECT_EQ(c.shown("Stewcall", CREW_CALL_LAMP), k.lit ? 1 : 0);
        EXPECT_EQ(c.shown("Stewcall", CREW_CALL_LAMP + LIT), k.lit ? 1 : 0);
    }
}

TEST(Stewcall, CrewCallPressedAgainStartsTheTwoSecondsAgainAndChimesAgain) {
    host::Cockpit c;
    c.place("Stewcall");
    c.set_clock(200.0);
    c.click("Stewcall", CREW_CALL);
    c.set_clock(201.0);
    c.update();
    // The first press, in second 200, would end with second 202. Pressing in second 201 moves the
    // end to second 203, so the lamp is still lit at 203.99 and out at 204.0.
    c.click("Stewcall", CREW_CALL);
    EXPECT_EQ(take_requests(c), Sounds{SOUND_STEWCALL});
    c.set_clock(203.99);
    c.update();
    EXPECT_EQ(c.shown("Stewcall", CREW_CALL_LAMP), 1);
    c.set_clock(204.0);
    c.update();
    EXPECT_EQ(c.shown("Stewcall", CREW_CALL_LAMP), 0);
    // 201.0 lies inside the second press's range of 185 to 203, so the lamp would light again if
    // the update at 204.0 had not ended the call for good.
    c.set_clock(201.0);   // once out, it stays out
    c.update();
    EXPECT_EQ(c.shown("Stewcall", CREW_CALL_LAMP), 0);
}

TEST(Stewcall, CrewCallLampGlowsInBothLayersAndTheSwitchesOnlyInTheLitOne) {
    host::Cockpit c;
    c.place("Stewcall");
    EXPECT_EQ(c.chain_length("Stewcall"), 7);
    for (int depth : {SEAT_BELT_SWITCH, NO_SMOKING_SWITCH})
        EXPECT_FALSE(c.element("Stewcall", depth)->image_flags & IMAGE_BRIGHT) << depth;
    // Depths 4 and 5 are the lit copies of the two switches, and 6 is that of the lamp.
    for (int depth : {CREW_CALL_LAMP, 4, 5, 6}) EXPECT_TRUE(c.element("Stewcall", depth)->image_flags & IMAGE_BRIGHT) << depth;
    // The icon's source names the host's sign even though the frame shown follows the switch's own
    // word, so the token alone does not tell what is displayed.
    EXPECT_EQ(record<ElementIcon>(c, "Stewcall", SEAT_BELT_SWITCH).source.token, u32{TOKEN_SIGN_SEAT_BELT});
    EXPECT_EQ(record<ElementIcon>(c, "Stewcall", NO_SMOKING_SWITCH).source.token, u32{TOKEN_SIGN_NO_SMOKING});
}

}  // namespace
