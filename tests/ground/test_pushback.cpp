// Pushback: the armed pushes count updates scaled by the simulation rate into a progress and
// drive the host's tug by its three events; MANUAL drives it directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Pushback";
// Values are element depths in the unlit layer, and adding LIT gives the same element in the lit
// layer: BACK_PUSH is 12, its lit copy 28. LIT is an offset, not an element, although it equals
// AUTO_LAMP. Inserting an element shifts those after it.
enum Depth {
    RIGHT_ANGLE = 2, RIGHT_ARROW, RIGHT_PUSH, LEFT_ANGLE, HEADING, TAIL_HEADING, OK_LAMP, LEFT_ARROW, LEFT_PUSH,
    STRAIGHT_ARROW, BACK_PUSH, DISTANCE, STATUS, MAN_LAMP, AUTO_LAMP, LIT = 16
};
// The order is the gauge's own area numbering, as passed to click. The three MANUAL areas must
// stay last, because EveryAreaClicks picks the mouse button with a comparison against MANUAL_BACK.
enum Area {
    AUTO, MAN, DISTANCE_DOWN, DISTANCE_UP, ARM_BACK, ARM_LEFT, TURN, HEADING_DOWN, HEADING_UP, LEFT_ANGLE_DOWN,
    LEFT_ANGLE_UP, RIGHT_ANGLE_DOWN, RIGHT_ANGLE_UP, ARM_RIGHT, MANUAL_BACK, MANUAL_LEFT, MANUAL_RIGHT
};
// The values are the picture frames of the status window, 0 to 7, and are compared directly with
// what shown returns.
enum Status { BLANK, BRAKE_SET, CONNECTED, PUSHING, ENGINE_START, PUSHING_LEFT, PUSHING_RIGHT, MANUAL_PUSH };
constexpr u32 PRIMARY = MOUSE_PRIMARY_CLICK, SECONDARY = MOUSE_SECONDARY_CLICK;

// At this rate the progress grows by one per call of a push's callback: both layers' copies
// count, so by two per update, the unlit copy seeing the odd values and the lit one the even.
constexpr f64 ONE_PER_CALL = 5000;

// A cockpit holding just this gauge, at a rate that makes progress countable. The constructor runs
// no update, so a test can set distances, heading and arming before the first callback call.
struct Tug {
    host::Cockpit c;
    Tug() {
        c.place(G);
        c.set(TOKEN_RATE_FACTOR, ONE_PER_CALL);
    }
    // Steps a setting up from 0 to `value`: tens while a ten is taken, then ones.
    void set(Area up, u32 value) {
        // The ends must match the gauge's own: 99 for the distance, 360 for the heading, 90 for
        // either angle. They decide below when a step of ten is still accepted.
        const u32 highest = up == DISTANCE_UP ? 99 : up == HEADING_UP ? 360 : 90;
        u32 v = 0;
        // The gauge refuses a ten once the value is within ten of its end, so v must not count it
        // either. An angle of 90 takes eight tens to 80 and then ten ones; a distance of 99 takes
        // nine tens and nine ones.
        for (; value - v >= 10 && v < highest - 10; v += 10) c.click(G, up, SECONDARY);
        for (; v < value; ++v) c.click(G, up, PRIMARY);
    }
    // Runs an update before reading, so an armed push moves on by two. Tests that must not disturb
    // the count read c.text directly.
    std::string text(int depth) {
        c.update();
        return c.text(G, depth);
    }
    // Counts over the whole key event log since construction or the last clear_log, so a test
    // clears the log first when it wants only the later toggles.
    int toggles() const {
        auto ids = c.key_event_ids();
        return int(std::count(ids.begin(), ids.end(), u32{EVENT_PUSHBACK_TOGGLE}));
    }
    f64 status() const { return c.shown(G, STATUS + LIT); }
    // Reads the lit copy, which holds the last count of an update: 10 after five updates. The text
    // must be digits, since stoi throws on the dashes shown in MANUAL.
    int progress(int push) const { return std::stoi(c.text(G, push + LIT)); }
    // Updates until AUTO goes off, at most `limit`: the updates taken. The lit layer's lamp
    // comes after both copies of the pushes.
    int run_until_auto_off(int limit) {
        for (int i = 1; i <= limit; ++i) {
            c.update();
            if (c.shown(G, AUTO_LAMP + LIT) == 0) return i;
        }
        // A negative result cannot be mistaken for a number of updates, so a push that does not
        // end fails the exact comparisons and the lower bounds.
        return -1;
    }
};

TEST(Pushback, StraightPushTogglesFromProgress21AndEndsPastTheDistance) {
    struct Case {
        u32 distance;
        int updates, toggles;
    };
    // A toggle on each call from progress 21 to the distance, and two on the call that passes it.
    const Case cases[] = {{30, 16, 12}, {15, 8, 1}, {0, 1, 1}, {99, 50, 81}};
    // With distance 30 the call that passes it has progress 31, the first call of update 16, and
    // the toggles are ten for 21 to 30 plus two. Distances 15 and 0 end before progress 21, so
    // only one toggle from the end itself remains.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.distance);
        Tug t;
        t.set(DISTANCE_UP, k.distance);
        t.c.click(G, AUTO);
        t.c.click(G, ARM_BACK);
        EXPECT_EQ(t.run_until_auto_off(200), k.updates);
        EXPECT_EQ(t.toggles(), k.toggles);
        t.c.clear_log();
        t.c.update(20);
        EXPECT_EQ(t.toggles(), 0) << "the push has ended and is disarmed";
        // AUTO went off with the push, so it is switched on again. A push that was still armed
        // would now count up, and 00 after 30 updates shows that it is not.
        t.c.click(G, AUTO);
        t.c.update(30);
        EXPECT_EQ(t.c.text(G, BACK_PUSH), "00");
    }
}

TEST(Pushback, StraightPushShowsItsPhasesInTheStatusWindow) {
    Tug t;
    // Twenty updates bring the progress to exactly 40, which does not pass this distance, so the
    // push cannot end before the last phase is seen.
    t.set(DISTANCE_UP, 40);
    t.c.click(G, AUTO);
    t.c.click(G, ARM_BACK);
    std::map<int, f64> status_at;   // progress -> frame, each layer's window after its own push
    for (int n = 0; n < 20; ++n) {
        t.c.update();
        // Each layer's text is paired with that same layer's status window. Reading one layer only
        // would give just the odd or just the even progress values, and the expected list needs
        // both.
        for (int layer : {0, int(LIT)}) status_at[std::stoi(t.c.text(G, BACK_PUSH + layer))] = t.c.shown(G, STATUS + layer);
    }
    // The entries sit on the edges of the phases: connected from 9 to 19, with blank frames at 20,
    // 24 and 28 between the phases that follow.
    const std::pair<int, f64> expected[] = {{8, BLANK},  {9, CONNECTED},  {19, CONNECTED}, {20, BLANK},
                                            {21, PUSHING}, {24, BLANK},   {25, ENGINE_START}, {28, BLANK},
                                            {29, PUSHING}, {39, PUSHING}};
    for (auto [p, frame] : expected) EXPECT_EQ(status_at[p], frame) << "progress " << p;
}

TEST(Pushback, ParkingBrakeHoldsTheCountAtZero) {
    Tug t;
    t.set(DISTANCE_UP, 50);
    t.c.click(G, AUTO);
    t.c.click(G, ARM_BACK);
    t.c.update(5);
    EXPECT_EQ(t.progress(BACK_PUSH), 10);
    t.c.set(TOKEN_PARKING_BRAKE, 1);
    t.c.update(3);
    EXPECT_EQ(t.status(), BRAKE_SET);
    EXPECT_LE(t.progress(BACK_PUSH), 1);
    t.c.set(TOKEN_PARKING_BRAKE, 0);
    t.c.update(3);
    // Three updates make six calls, so a count restarted from 0 cannot exceed 6. A count that had
    // only paused at 10 would show about 16.
    EXPECT_GE(t.progress(BACK_PUSH), 4) << "counting starts again from 0";
    EXPECT_LE(t.progress(BACK_PUSH), 6);
}

TEST(Pushback, ArmingNeedsBothEnginesBelow10PercentN1) {
    struct Case {
        f64 n1_left, n1_right;
        bool armed;
    };
    // The limit is exclusive: 9.9 on both sides arms, while exactly 10.0 on either side alone is
    // enough to refuse.
    const Case cases[] = {{9.9, 9.9, true}, {10.0, 0, false}, {0, 10.0, false}, {0, 0, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.n1_left << " " << k.n1_right);
        Tug t;
        t.set(DISTANCE_UP, 50);
        t.c.click(G, AUTO);
        t.c.set(TOKEN_ENG1_N1, k.n1_left);
        t.c.set(TOKEN_ENG2_N1, k.n1_right);
        t.c.click(G, ARM_BACK);
        t.c.update(5);
        EXPECT_EQ(t.progress(BACK_PUSH), k.armed ? 10 : 0);
        t.c.click(G, ARM_BACK);   // a second click disarms, or leaves it disarmed
        t.c.update(5);
        EXPECT_EQ(t.progress(BACK_PUSH), k.armed ? 10 : 0) << "disarmed with AUTO on, the count is kept";
    }
}

// Tail headings: a heading h gives h + 180 or h - 180.
TEST(Pushback, LeftPushTurnsUntilTheTailReachesTheTargetThenFinishes) {
    Tug t;
    t.set(DISTANCE_UP, 10);
    t.set(HEADING_UP, 90);
    t.set(LEFT_ANGLE_UP, 30);   // target 120
    t.c.set(TOKEN_HEADING, 270);
    t.c.click(G, AUTO);
    t.c.click(G, ARM_LEFT);
    // Twelve updates give 24 calls, past both the distance of 10 and progress 21, where toggling
    // starts. The push does not end there, because the tail at 90 has not reached 120.
    t.c.update(12);
    EXPECT_EQ(t.c.text(G, TAIL_HEADING), "090");
    EXPECT_EQ(t.status(), ENGINE_START) << "past the distance, waiting for the turn";
    EXPECT_EQ(t.c.shown(G, OK_LAMP), 0);
    EXPECT_GT(t.toggles(), 0);

    t.c.clear_log();
    t.c.click(G, TURN);
    // The tug is toggled before it is told which way to swing the tail, and the comparison fixes
    // that order. It is exact because the log was cleared just before the click.
    EXPECT_EQ(t.c.key_event_ids(), (std::vector<u32>{EVENT_PUSHBACK_TOGGLE, EVENT_PUSHBACK_TAIL_LEFT}));
    t.c.update();
    EXPECT_EQ(t.c.shown(G, AUTO_LAMP), 0);
    EXPECT_EQ(t.c.shown(G, OK_LAMP), 1);
    EXPECT_EQ(t.status(), PUSHING_LEFT);
    t.c.update(5);
    EXPECT_EQ(t.c.text(G, LEFT_PUSH), "00") << "AUTO is off while turning";

    t.c.clear_log();
    // 300.5 less 180 is 120.5, and the left push must still take that as having reached the
    // whole-number target of 120.
    t.c.set(TOKEN_HEADING, 300.5);   // tail 120: on the target
    // AUTO is off at this point, so its lamp has to come back on within the first update.
    // Otherwise the helper returns 1 and the lower bound below fails.
    const int updates = t.run_until_auto_off(30);
    // AUTO back on, the progress counts from 0 and the push ends when it passes 8.
    EXPECT_GE(updates, 4);
    EXPECT_LE(updates, 6);
    EXPECT_GT(t.toggles(), 3);
    t.c.clear_log();
    t.c.update(20);
    EXPECT_EQ(t.toggles(), 0) << "ended and disarmed";
    EXPECT_EQ(t.status(), BLANK);
}

TEST(Pushback, RightPushFinishesOnceTheTailIsAtOrPastItsTarget) {
    Tug t;
    t.set(DISTANCE_UP, 10);
    t.set(HEADING_UP, 90);
    t.set(RIGHT_ANGLE_UP, 30);   // target 60
    t.c.set(TOKEN_HEADING, 270);  // tail 90
    t.c.click(G, AUTO);
    t.c.click(G, ARM_RIGHT);
    t.c.update(12);
    EXPECT_EQ(t.status(), ENGINE_START);
    t.c.click(G, TURN);
    EXPECT_EQ(t.c.key_events().back().event, u32{EVENT_PUSHBACK_TAIL_RIGHT});
    t.c.update(3);
    EXPECT_EQ(t.status(), PUSHING_RIGHT);
    // 235 less 180 is 55, below the target of 90 less 30. A right push lowers the tail heading, so
    // a value that has overshot must count as reached too.
    t.c.set(TOKEN_HEADING, 235);   // tail 55: past the target
    const int updates = t.run_until_auto_off(30);
    EXPECT_GE(updates, 4);
    EXPECT_LE(updates, 7) << "the right push sees the tail heading one update late";
    t.c.clear_log();
    t.c.update(20);
    EXPECT_EQ(t.toggles(), 0);
}

// A side push's arrow lights early in the push, goes out, lights again when the turn starts past
// the distance and stays lit while the tail is short of its target, out once it gets there.
TEST(Pushback, SideArrowLightsEarlyThenThroughTheTurnUntilTheTailReachesItsTarget) {
    const struct {
        const char* side;
        Area arm, angle_up;
        int arrow, push;
        f64 short_of_target, on_target;   // aircraft headings: tail 90, and the tail exactly on the target
    } sides[] = {
        {"left", ARM_LEFT, LEFT_ANGLE_UP, LEFT_ARROW, LEFT_PUSH, 270, 300.5},    // target 120
        {"right", ARM_RIGHT, RIGHT_ANGLE_UP, RIGHT_ARROW, RIGHT_PUSH, 270, 240},  // target 60
    };
    for (const auto& k : sides) {
        SCOPED_TRACE(k.side);
        Tug t;
        t.set(DISTANCE_UP, 20);
        t.set(HEADING_UP, 90);
        t.set(k.angle_up, 30);
        t.c.set(TOKEN_HEADING, k.short_of_target);
        t.c.click(G, AUTO);
        t.c.click(G, k.arm);
        bool lit_early = false;
        // The lit copy of the lamp reads the unlit push of the same update.
        auto arrow = [&] { return t.c.shown(G, k.arrow + LIT); };
        while (t.c.update(), t.progress(k.push) <= 5) lit_early |= arrow() == 1;
        EXPECT_TRUE(lit_early) << "lit between progress 2 and 5";
        while (t.c.update(), t.progress(k.push) < 20) EXPECT_EQ(arrow(), 0) << t.progress(k.push);
        EXPECT_EQ(arrow(), 0) << "at the distance before the turn";

        t.c.click(G, TURN);   // the first lamp to update next reads the progress at the distance
        for (int u = 0; u < 5; ++u) {
            t.c.update();
            EXPECT_EQ(arrow(), 1) << "turning, tail short of the target, update " << u;
        }
        t.c.set(TOKEN_HEADING, k.on_target);
        t.c.update(2);
        EXPECT_EQ(arrow(), 0) << "the tail on its target";
    }
}

// Past the distance the OK lamp goes out, but only while the parking brake reads exactly
// released: a brake value below zero holds no count back and leaves the lamp lit.
TEST(Pushback, OkLampGoesOutPastTheDistanceOnlyWithTheBrakeExactlyReleased) {
    const struct {
        f64 brake;
        f64 ok;
    } cases[] = {{0, 0}, {-1, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.brake);
        Tug t;
        t.set(DISTANCE_UP, 10);
        t.set(HEADING_UP, 90);
        t.set(LEFT_ANGLE_UP, 30);   // target 120, tail 90: the push waits for its turn
        t.c.set(TOKEN_HEADING, 270);
        t.c.set(TOKEN_PARKING_BRAKE, k.brake);
        t.c.click(G, AUTO);
        t.c.click(G, ARM_LEFT);
        t.c.update(8);
        EXPECT_GT(t.progress(LEFT_PUSH), 10);
        EXPECT_EQ(t.c.shown(G, OK_LAMP), k.ok);
    }
}

TEST(Pushback, RightTargetBelowZeroWrapsSoTheTurnFinishesAtOnce) {
    Tug t;
    t.set(DISTANCE_UP, 5);
    t.set(HEADING_UP, 10);
    // The target is 10 less 30, which falls below zero and wraps to a large number. The right push
    // finishes at or below its target, so the tail at 20 already satisfies it.
    t.set(RIGHT_ANGLE_UP, 30);
    t.c.set(TOKEN_HEADING, 200);
    t.c.click(G, AUTO);
    t.c.click(G, ARM_RIGHT);
    t.c.update(7);
    t.c.click(G, TURN);
    EXPECT_GT(t.run_until_auto_off(30), 0) << "the wrapped target counts as reached on the turn's first update";
}

TEST(Pushback, LeftPushWithTheTailAlreadyOnTheTargetEndsWithoutATurn) {
    Tug t;
    t.set(DISTANCE_UP, 50);   // heading 0, angle 0: target 0, and the tail heading still 0
    t.c.click(G, AUTO);
    t.c.click(G, ARM_LEFT);
    // The distance of 50 alone would take some 25 updates. Four or five means that the finishing
    // count was used instead, which passes 8 on its ninth call, in the fifth update.
    const int updates = t.run_until_auto_off(30);
    EXPECT_GE(updates, 4);
    EXPECT_LE(updates, 5);
}

TEST(Pushback, LeftTargetBeyond360IsNeverReachedSoOnlyTheTurnButtonEndsTheTurn) {
    Tug t;
    t.set(DISTANCE_UP, 5);
    t.set(HEADING_UP, 350);
    t.set(LEFT_ANGLE_UP, 30);   // target 380
    t.c.set(TOKEN_HEADING, 190);
    t.c.click(G, AUTO);
    t.c.click(G, ARM_LEFT);
    t.c.update(4);
    t.c.click(G, TURN);
    // The tail sweeps from 10 to 175 in steps of five. Heading 200 gives tail 20, which is 380
    // less a full circle, so a target reduced to the compass range would end the turn there and
    // fail the assertion.
    for (f64 h = 190; h < 360; h += 5) {
        t.c.set(TOKEN_HEADING, h);
        t.c.update();
        ASSERT_EQ(t.c.shown(G, AUTO_LAMP + LIT), 0) << "heading " << h;
    }
    EXPECT_EQ(t.status(), PUSHING_LEFT);
    t.c.click(G, TURN);   // the pilot cancels
    t.c.update();
    EXPECT_EQ(t.c.shown(G, OK_LAMP), 0);
    EXPECT_NE(t.status(), PUSHING_LEFT);
}

TEST(Pushback, TurnButtonWithNoSideArmedChangesNothing) {
    Tug t;
    t.set(DISTANCE_UP, 50);
    t.c.click(G, AUTO);
    t.c.click(G, ARM_BACK);
    t.c.update();
    t.c.clear_log();
    // Only the straight push is armed, so there is no side to turn to. The click sounds but sends
    // no event, and AUTO and the OK lamp stay lit.
    t.c.click(G, TURN);
    EXPECT_TRUE(t.c.key_events().empty());
    EXPECT_EQ(t.c.sound_flag(SOUND_CLICK), 1);
    t.c.update();
    EXPECT_EQ(t.c.shown(G, AUTO_LAMP), 1);
    EXPECT_EQ(t.c.shown(G, OK_LAMP), 1);
}

TEST(Pushback, SteppersMoveByOnesAndTensAndStopAtTheirEnds) {
    // up and from bring the setting to its start through Tug::set. area and flags are the one
    // click under test, and depth and shown say where to read the result.
    struct Case {
        Area up, down;
        u32 from;
        Area area;
        u32 flags;
        int depth;
        const char* shown;
    };
    // A ten that would cross an end is refused, not cut short: 5 down by ten stays 5, and 89 up by
    // ten stays 89. With both buttons each step is judged separately: 359 takes only the one and
    // reaches 360, while 12 loses ten and one and reaches 1.
    const Case cases[] = {
        {DISTANCE_UP, DISTANCE_DOWN, 5, DISTANCE_DOWN, SECONDARY, DISTANCE, "05"},
        {DISTANCE_UP, DISTANCE_DOWN, 11, DISTANCE_DOWN, SECONDARY, DISTANCE, "01"},
        {DISTANCE_UP, DISTANCE_DOWN, 0, DISTANCE_DOWN, PRIMARY, DISTANCE, "00"},
        {DISTANCE_UP, DISTANCE_DOWN, 99, DISTANCE_UP, PRIMARY, DISTANCE, "99"},
        {DISTANCE_UP, DISTANCE_DOWN, 89, DISTANCE_UP, SECONDARY, DISTANCE, "89"},
        {DISTANCE_UP, DISTANCE_DOWN, 88, DISTANCE_UP, SECONDARY, DISTANCE, "98"},
        {HEADING_UP, HEADING_DOWN, 350, HEADING_UP, SECONDARY, HEADING, "350"},
        {HEADING_UP, HEADING_DOWN, 349, HEADING_UP, SECONDARY, HEADING, "359"},
        {HEADING_UP, HEADING_DOWN, 359, HEADING_UP, PRIMARY | SECONDARY, HEADING, "360"},
        {HEADING_UP, HEADING_DOWN, 12, HEADING_DOWN, PRIMARY | SECONDARY, HEADING, "001"},
        {LEFT_ANGLE_UP, LEFT_ANGLE_DOWN, 90, LEFT_ANGLE_UP, PRIMARY, LEFT_ANGLE, "90"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "from " << k.from << " area " << k.area << " flags " << k.flags);
        Tug t;
        t.set(k.up, k.from);
        t.c.click(G, k.area, k.flags);
        // The sound is expected even in the rows where the step is refused and the value stays.
        EXPECT_EQ(t.c.sound_flag(SOUND_CLICK), 1);
        EXPECT_EQ(t.text(k.depth), k.shown);
    }
}

TEST(Pushback, SettingOneTurnAngleClearsTheOther) {
    Tug t;
    t.set(LEFT_ANGLE_UP, 30);
    t.c.click(G, RIGHT_ANGLE_UP);
    EXPECT_EQ(t.text(RIGHT_ANGLE), "01");
    EXPECT_EQ(t.c.text(G, LEFT_ANGLE), "00");
    // set counts its steps from 0, which holds here only because the right-angle click has just
    // cleared the left angle.
    t.set(LEFT_ANGLE_UP, 20);
    EXPECT_EQ(t.text(RIGHT_ANGLE), "00");
    t.c.click(G, RIGHT_ANGLE_DOWN);   // from 0: no change, the left angle stays
    EXPECT_EQ(t.text(LEFT_ANGLE), "20");
}

TEST(Pushback, ManualButtonsDriveTheTugOnlyInManualAndOnlyWithTheSecondaryButton) {
    const std::pair<Area, std::vector<u32>> buttons[] = {
        {MANUAL_BACK, {EVENT_PUSHBACK_TOGGLE}},
        {MANUAL_LEFT, {EVENT_PUSHBACK_TOGGLE, EVENT_PUSHBACK_TAIL_LEFT}},
        {MANUAL_RIGHT, {EVENT_PUSHBACK_TOGGLE, EVENT_PUSHBACK_TAIL_RIGHT}},
    };
    for (auto& [area, events] : buttons) {
        SCOPED_TRACE(area);
        Tug t;
        // The area does not accept the primary button at all, so click itself reports false. The
        // secondary click after it is accepted but sends nothing until MANUAL is on.
        EXPECT_FALSE(t.c.click(G, area, PRIMARY));
        t.c.click(G, area, SECONDARY);
        EXPECT_TRUE(t.c.key_events().empty()) << "not in MANUAL";
        t.c.click(G, MAN);
        t.c.click(G, area, SECONDARY);
        EXPECT_EQ(t.c.key_event_ids(), events);
        t.c.update();
        EXPECT_EQ(t.status(), MANUAL_PUSH);
    }
}

TEST(Pushback, ManualBlanksTheReadoutsAndTheModesAreExclusive) {
    Tug t;
    t.set(DISTANCE_UP, 12);
    t.c.click(G, AUTO);
    t.c.update();
    EXPECT_EQ(t.c.shown(G, AUTO_LAMP), 1);
    t.c.click(G, MAN);
    t.c.update();
    EXPECT_EQ(t.c.shown(G, AUTO_LAMP), 0);
    EXPECT_EQ(t.c.shown(G, MAN_LAMP), 1);
    // The dashes match the width of each field, two for these and three for the headings below.
    for (int depth : {RIGHT_ANGLE, LEFT_ANGLE, DISTANCE, BACK_PUSH}) EXPECT_EQ(t.c.text(G, depth), "--") << depth;
    for (int depth : {HEADING, TAIL_HEADING}) EXPECT_EQ(t.c.text(G, depth), "---") << depth;
    EXPECT_EQ(t.c.text(G, DISTANCE + LIT), "--");
    // Leaving MANUAL brings the distance back, so the dashes only cover the setting and do not
    // clear it.
    t.c.click(G, MAN);
    EXPECT_EQ(t.text(DISTANCE), "12");
}

TEST(Pushback, ProgressTextNeverRunsPastItsField) {
    Tug t;
    t.set(DISTANCE_UP, 5);
    t.c.set(TOKEN_HEADING, 270);   // tail 90, target 0: the push goes on past the distance until the turn
    t.c.click(G, AUTO);
    t.c.click(G, ARM_LEFT);
    // 120 calls take the count beyond two digits. The text has to stay at 99 in both layers
    // instead of growing to three characters.
    t.c.update(60);
    EXPECT_EQ(t.c.text(G, LEFT_PUSH), "99");
    EXPECT_EQ(t.c.text(G, LEFT_PUSH + LIT), "99");
}

TEST(Pushback, EveryAreaClicks) {
    Tug t;
    for (int a = 0; a < t.c.area_count(G); ++a) {
        // The flag is cleared before each click, because one left set by the previous area would
        // hide a click that makes no sound.
        t.c.sound_flag(SOUND_CLICK) = 0;
        u32 flags = a >= MANUAL_BACK ? SECONDARY : PRIMARY;
        EXPECT_TRUE(t.c.click(G, a, flags));
        EXPECT_EQ(t.c.sound_flag(SOUND_CLICK), 1) << "area " << a;
    }
    EXPECT_EQ(t.c.tooltip(G, ARM_BACK), "Automatic Push Back");
    EXPECT_EQ(t.c.tooltip(G, MANUAL_RIGHT), "Manual Push Right");
    EXPECT_EQ(t.c.tooltip(G, AUTO), "");
}

}  // namespace
