// Duct and cabin temperatures: a regulated duct takes its selection's target at once, an
// unregulated one climbs a degree per call (twice per update, once per layer); the
// within-limits flags behind the overheat lamps; the cabin dial from the right zone.
#include "panel.h"

namespace {
using namespace cvt;
using namespace air_test;

// One layer holds these three; the second layer repeats them at 4 to 6, so the left duct's dial is
// at 3 and again at 6.
enum Depth { FACE = 1, RIGHT_DUCT, LEFT_DUCT };
constexpr int LAYER = 3;

// One side's state words and its dial, so that every Ductc test runs the same steps on the left
// and the right.
struct Zone {
    const char* name;
    const char* pack;
    const char* automatic;
    const char* selection;
    const char* within_limits;
    Depth dial;
};
const Zone zones[] = {
    {"left", "pack_left_switch", "temp_auto_left", "temp_select_left", "duct_left_ok", LEFT_DUCT},
    {"right", "pack_right_switch", "temp_auto_right", "temp_select_right", "duct_right_ok", RIGHT_DUCT},
};

struct Ducts : Panel {
    // The battery is on from the start because without it the dials rest at 2 whatever the zone
    // words say.
    Ducts() : Panel("Ductc", LAYER) { word("battery_on") = 1; }
    // Pack and AUTO are both needed before the selection counts. duct_regulation_off is not
    // touched, so a test can set it afterwards to let the duct climb.
    void regulated(const Zone& z, u32 selection) {
        word(z.pack) = 1;
        word(z.automatic) = 1;
        word(z.selection) = selection;
    }
    // The second layer's dial runs after the first in the same update, so it carries the later of
    // the two calls: 12 where first_call gives 11.
    f64 last_call(const Zone& z) const { return c.shown(gauge, z.dial + layer); }
    f64 first_call(const Zone& z) const { return c.shown(gauge, z.dial); }
};

TEST(Ductc, RegulatedDuctTakesItsSelectionsTargetAtOnce) {
    // Indexed by the selection: 3 gives 22. The steps are uneven, so the values have to be listed.
    const f64 target[] = {10, 15, 18, 22, 25, 27, 35, 40, 55, 60};
    for (const Zone& z : zones) {
        for (u32 s = 0; s < 10; ++s) {
            // A new panel each time, so every target is reached from load and not from the
            // neighbouring selection.
            Ducts p;
            p.regulated(z, s);
            p.c.update();
            EXPECT_EQ(p.first_call(z), target[s]) << z.name << " selection " << s;
            EXPECT_EQ(p.last_call(z), target[s]) << z.name << " selection " << s;
        }
    }
}

TEST(Ductc, ASelectionPastTheLastStepReadsAsTheLastStep) {
    for (const Zone& z : zones) {
        Ducts p;
        // Above the largest signed 32-bit value: read as signed it would be negative and could end
        // at the first step, 10, instead of the last, 60.
        p.regulated(z, 4000000000u);
        p.c.update();
        EXPECT_EQ(p.last_call(z), 60) << z.name;
    }
}

TEST(Ductc, TargetOf60FlagsTheDuctOutOfLimitsAnd55LeavesTheFlagAsItWas) {
    for (const Zone& z : zones) {
        SCOPED_TRACE(z.name);
        Ducts p;
        p.regulated(z, 7);
        p.c.update();
        EXPECT_EQ(p.word(z.within_limits), 1u);
        p.word(z.selection) = 9;
        p.c.update();   // judged on 40, then on 60
        EXPECT_EQ(p.word(z.within_limits), 0u);
        p.word(z.selection) = 8;
        // Six calls: the first still judges 60, the others 55, and none of them raises the flag
        // again.
        p.c.update(3);
        EXPECT_EQ(p.last_call(z), 55);
        EXPECT_EQ(p.word(z.within_limits), 0u) << "55 keeps the flag";
        p.word(z.selection) = 7;
        // The first call judges 55 and keeps the flag at 0; the second judges 40 and sets it to 1,
        // so one update is enough.
        p.c.update();
        EXPECT_EQ(p.word(z.within_limits), 1u);
    }
}

TEST(Ductc, UnregulatedDuctClimbsADegreeACallAndSettlesAt61) {
    for (const Zone& z : zones) {
        SCOPED_TRACE(z.name);
        Ducts p;
        p.regulated(z, 0);
        // Starts the climb from a known 10, the target of selection 0.
        p.c.update();
        p.word("duct_regulation_off") = 1;
        p.c.update();
        EXPECT_EQ(p.first_call(z), 11);
        EXPECT_EQ(p.last_call(z), 12);
        EXPECT_EQ(p.word(z.within_limits), 1u);
        // 22 updates are 44 calls, a degree each: 12 + 44 = 56.
        p.c.update(22);   // 56 after the last call
        EXPECT_EQ(p.last_call(z), 56);
        EXPECT_EQ(p.word(z.within_limits), 1u) << "judged on 55 before the step to 56";
        // Judged on 56 and then on 57, which clears the flag and leaves the duct at 58.
        p.c.update();
        EXPECT_EQ(p.word(z.within_limits), 0u);
        // Twenty more calls would give 78 without the stop; three of them reach 61 and the rest
        // stay there.
        p.c.update(10);
        EXPECT_EQ(p.first_call(z), 61);
        EXPECT_EQ(p.last_call(z), 61);

        p.word("duct_regulation_off") = 0;   // back to the target at the next call
        // The first call judges the old 61 and takes the target 10; the second judges 10 and
        // raises the flag, all in one update.
        p.c.update();
        EXPECT_EQ(p.first_call(z), 10);
        EXPECT_EQ(p.word(z.within_limits), 1u) << "out one call later";
    }
}

TEST(Ductc, PackOrAutoOffShowsTenAndWithoutPowerTheDialsRestAtTwo) {
    const struct {
        u32 pack, automatic, battery;
        // 22 is the target of selection 3. The battery decides first: without it the dial shows 2
        // with pack and AUTO on or off.
        f64 shown;
    } cases[] = {{0, 0, 1, 10}, {1, 0, 1, 10}, {0, 1, 1, 10}, {1, 1, 1, 22}, {1, 1, 0, 2}, {0, 0, 0, 2}};
    for (const auto& k : cases) {
        Ducts p;
        p.word("battery_on") = k.battery;
        for (const Zone& z : zones) {
            p.word(z.pack) = k.pack;
            p.word(z.automatic) = k.automatic;
            p.word(z.selection) = 3;
        }
        // Six calls, so a duct that climbed instead of holding its value would have moved away
        // from it.
        p.c.update(3);
        for (const Zone& z : zones) {
            SCOPED_TRACE(testing::Message() << z.name << ": pack " << k.pack << ", AUTO " << k.automatic << ", battery "
                                            << k.battery);
            EXPECT_EQ(p.first_call(z), k.shown);
            EXPECT_EQ(p.last_call(z), k.shown);
            // The flag stays 1 in every row, also without power, so none of these states lights an
            // overheat lamp.
            EXPECT_EQ(p.word(z.within_limits), 1u);
        }
    }
}

TEST(Cabc, CabinDialFollowsTheRightZoneAlone) {
    const f64 cabin[] = {15, 17, 20, 21, 22, 23, 24, 25, 26, 27};
    for (u32 s = 0; s < 10; ++s) {
        Panel p("Cabc", 2);
        p.word("battery_on") = 1;
        p.word("pack_right_switch") = 1;
        p.word("temp_auto_right") = 1;
        p.word("temp_select_right") = s;
        // 9 - s never equals s, so a dial that followed the left zone would be wrong at every
        // selection.
        p.word("temp_select_left") = 9 - s;
        // Regulation is off at the odd selections, and the dial still has to take the table's
        // value there: it does not depend on the duct's climb.
        p.word("duct_regulation_off") = s % 2;
        p.c.update();
        EXPECT_EQ(p.shown(2), cabin[s]) << "selection " << s;
    }
}

TEST(Cabc, CabinDialRestsAtZeroWithoutPowerOrWithTheRightPackOrAutoOff) {
    const struct {
        u32 battery, pack, automatic, selection;
        // 23 is the cabin value of selection 5; 77 lies past the last step and reads as selection
        // 9, which gives 27.
        f64 shown;
    } cases[] = {{0, 1, 1, 5, 0}, {1, 0, 1, 5, 0}, {1, 1, 0, 5, 0}, {1, 1, 1, 5, 23}, {1, 1, 1, 77, 27}};
    for (const auto& k : cases) {
        Panel p("Cabc", 2);
        p.word("battery_on") = k.battery;
        p.word("pack_right_switch") = k.pack;
        p.word("temp_auto_right") = k.automatic;
        p.word("temp_select_right") = k.selection;
        // The left pack and AUTO are on in every row, so a dial that accepted either side would
        // not rest at 0 in the rows with the right side off.
        p.word("pack_left_switch") = 1;
        p.word("temp_auto_left") = 1;
        p.c.update();
        EXPECT_EQ(p.shown(2), k.shown) << "battery " << k.battery << ", pack " << k.pack << ", AUTO " << k.automatic
                                       << ", selection " << k.selection;
    }
}

}  // namespace
