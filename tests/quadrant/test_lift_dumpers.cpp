// Lift dumpers: the ARM and EXTEND switches, the lamps with their latch, and the automatic
// deployment on the ground at idle.
#include <gtest/gtest.h>

#include <vector>

#include "quadrant.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using quadrant_test::both_layers;
using quadrant_test::Sounds;
using quadrant_test::take_requests;

// Click areas of Ldmain. Their order is not that of the pictures: ARM is area 0, but its switch is
// drawn at depth 3.
enum LdmainArea { ARM, EXTEND, SPARE_UP, SPARE_DOWN };
enum LdmainDepth { SPARE_SWITCH = 1, EXTEND_SWITCH, ARM_SWITCH };
enum LiftdumpDepth { RIGHT_LAMP = 1, LEFT_LAMP };
// Frame numbers of a lamp picture, in the order of its four frames.
enum Lamp { DARK, IN, RDY, OUT };

// Both lift-dumper gauges with the aircraft as given.
struct LiftDumpers {
    host::Cockpit c;
    // No update is run here. A test can still set the switch words and the spoilers before the
    // gauges first look at them.
    LiftDumpers(f64 on_ground, f64 throttle1, f64 throttle2) {
        c.place("Ldmain");
        c.place("Liftdump");
        c.set(TOKEN_ON_GROUND, on_ground);
        c.set(TOKEN_THROTTLE1, throttle1);
        c.set(TOKEN_THROTTLE2, throttle2);
    }
    // Counts the deploy events since the log was last cleared; each comparison adds 1 or 0.
    u32 deploys() const {
        u32 n = 0;
        for (u32 e : c.key_event_ids()) n += e == EVENT_LIFT_DUMPERS_DEPLOY;
        return n;
    }
    f64 lamp(int depth) { return both_layers(c, "Liftdump", depth, 2); }
};

// The arm column is the word before the click, where 0 is off, so a row with arm 0 is the one that
// arms. The events are compared in order: with EXTEND on, arming sends ARM, DEPLOY and then
// DISARM.
TEST(LiftDumpers, ArmSwitchDrivesTheHostsArmDeployDisarmAndRetract) {
    const struct {
        const char* what;
        u32 arm, extend;
        std::vector<u32> events;
    } cases[] = {
        {"armed with EXTEND off", 0, 0, {EVENT_LIFT_DUMPERS_ARM, EVENT_LIFT_DUMPERS_RETRACT}},
        {"armed with EXTEND on deploys at once",
         0, 1, {EVENT_LIFT_DUMPERS_ARM, EVENT_LIFT_DUMPERS_DEPLOY, EVENT_LIFT_DUMPERS_DISARM}},
        {"disarmed", 1, 0, {EVENT_LIFT_DUMPERS_DISARM, EVENT_LIFT_DUMPERS_RETRACT}},
        {"disarmed with EXTEND on", 1, 1, {EVENT_LIFT_DUMPERS_DISARM, EVENT_LIFT_DUMPERS_RETRACT}},
    };
    for (const auto& k : cases) {
        host::Cockpit c;
        c.place("Ldmain");
        c.word("liftdump_arm") = k.arm;
        c.word("liftdump_extend") = k.extend;
        c.click("Ldmain", ARM);
        c.update();
        SCOPED_TRACE(k.what);
        EXPECT_EQ(c.key_event_ids(), k.events);
        EXPECT_EQ(c.word("liftdump_arm"), 1 - k.arm);
        EXPECT_EQ(c.word("liftdump_extend"), k.extend) << "ARM leaves EXTEND alone";
        EXPECT_EQ(both_layers(c, "Ldmain", ARM_SWITCH, 3), 1 - k.arm);
        EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK});
    }
}

// The spare switch passes through its centre, frame 0. From 1, SPARE_DOWN gives 0, and only the
// next SPARE_DOWN gives 2. EXTEND simply flips between 1 and 0.
TEST(LiftDumpers, ExtendAndTheThreePositionSwitchMoveOnlyTheirPictures) {
    host::Cockpit c;
    c.place("Ldmain");
    const struct {
        int area;
        u32 extend, spare;
    } clicks[] = {{EXTEND, 1, 0}, {SPARE_UP, 1, 1}, {SPARE_DOWN, 1, 0}, {SPARE_DOWN, 1, 2}, {EXTEND, 0, 2}, {SPARE_UP, 0, 0}};
    for (const auto& k : clicks) {
        c.click("Ldmain", k.area);
        c.update();
        EXPECT_EQ(both_layers(c, "Ldmain", EXTEND_SWITCH, 3), k.extend) << "area " << k.area;
        EXPECT_EQ(both_layers(c, "Ldmain", SPARE_SWITCH, 3), k.spare) << "area " << k.area;
        EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK});
    }
    EXPECT_TRUE(c.key_events().empty());
}

// The limits are strict. A throttle at exactly 100 is not idle, so nothing deploys, and a spoiler
// at 5600 leaves its lamp dark while 5601 lights OUT. With EXTEND on, each lamp follows the
// spoiler on its own side.
TEST(LiftDumpers, LampsShowInReadyOrOutAndLatchADeployment) {
    const struct {
        const char* what;
        u32 arm, extend;
        f64 on_ground, throttle1, throttle2, spoiler_left, spoiler_right;
        // These are the expected frames, left lamp first, although the right lamp has the lower
        // depth.
        f64 left, right;
        u32 extend_after, deploys;
    } cases[] = {
        {"not armed", 0, 0, 1, 50, 50, 0, 0, IN, IN, 0, 0},
        {"armed in flight", 1, 0, 0, 50, 50, 0, 0, RDY, RDY, 0, 0},
        {"armed in flight at take-off thrust", 1, 0, 0, 16000, 16000, 0, 0, RDY, RDY, 0, 0},
        {"armed on the ground with thrust set", 1, 0, 1, 3000, 3000, 0, 0, RDY, RDY, 0, 0},
        {"armed on the ground at idle deploys", 1, 0, 1, 50, 50, 0, 0, OUT, OUT, 1, 1},
        {"armed on the ground, one lever up: the spoilers decide", 1, 0, 1, 50, 3000, 6000, 0, OUT, DARK, 1, 0},
        {"armed on the ground, a lever at exactly 100", 1, 0, 1, 100, 50, 0, 0, DARK, DARK, 0, 0},
        {"armed at idle, on-ground value 1.5: neither ground nor air", 1, 0, 1.5, 50, 50, 0, 0, DARK, DARK, 0, 0},
        {"EXTEND on, spoilers out", 0, 1, 1, 50, 50, 6000, 6000, OUT, OUT, 1, 0},
        {"EXTEND on, spoilers in", 0, 1, 1, 50, 50, 0, 0, DARK, DARK, 1, 0},
        {"EXTEND on, spoiler at exactly 5600", 0, 1, 1, 50, 50, 5600, 5601, DARK, OUT, 1, 0},
    };
    for (const auto& k : cases) {
        LiftDumpers d(k.on_ground, k.throttle1, k.throttle2);
        // The words are set after the gauges are placed and before the only update, so that update
        // sees the whole case at once.
        d.c.word("liftdump_arm") = k.arm;
        d.c.word("liftdump_extend") = k.extend;
        d.c.set(TOKEN_SPOILER_LEFT, k.spoiler_left);
        d.c.set(TOKEN_SPOILER_RIGHT, k.spoiler_right);
        d.c.update();
        SCOPED_TRACE(k.what);
        EXPECT_EQ(d.lamp(LEFT_LAMP), k.left);
        EXPECT_EQ(d.lamp(RIGHT_LAMP), k.right);
        EXPECT_EQ(d.c.word("liftdump_extend"), k.extend_after);
        EXPECT_EQ(d.deploys(), k.deploys);
    }
}

TEST(LiftDumpers, LandingArmedAtIdleDeploysOnEveryUpdateUntilDisarmed) {
    LiftDumpers d(0, 50, 50);
    d.c.click("Ldmain", ARM);
    d.c.update();
    EXPECT_EQ(d.lamp(LEFT_LAMP), RDY);
    // Clearing the log here leaves only events from after touchdown for the count below.
    d.c.clear_log();
    d.c.set(TOKEN_ON_GROUND, 1);   // touchdown
    // Three updates give three deploy events: the event is sent again while the aircraft stays
    // armed, on the ground and at idle.
    d.c.update(3);
    EXPECT_EQ(d.deploys(), 3u);
    EXPECT_EQ(d.c.get(TOKEN_SPOILER_LEFT), 16383) << "the host's dumpers are out";
    EXPECT_EQ(d.lamp(LEFT_LAMP), OUT);
    EXPECT_EQ(d.lamp(RIGHT_LAMP), OUT);
    EXPECT_EQ(d.c.word("liftdump_extend"), 1u);

    d.c.click("Ldmain", ARM);   // disarm: the host retracts
    // The log is cleared after the disarming click, so the zero below speaks for the update that
    // follows it.
    d.c.clear_log();
    d.c.update();
    EXPECT_EQ(d.deploys(), 0u);
    // The deployment set liftdump_extend to 1 and disarming leaves it there. With the spoilers in
    // again the lamp is therefore DARK, not IN, until a click on EXTEND clears the word.
    EXPECT_EQ(d.lamp(LEFT_LAMP), DARK) << "latched, spoilers in";
    d.c.click("Ldmain", EXTEND);
    d.c.update();
    EXPECT_EQ(d.lamp(LEFT_LAMP), IN);
    EXPECT_EQ(d.lamp(RIGHT_LAMP), IN);
}

}  // namespace
