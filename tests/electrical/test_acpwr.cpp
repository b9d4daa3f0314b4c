// AC power panel: bus lamps, guarded switches with latching amber lamps, press-to-test on the
// amber lamps, toggles and knobs.
#include <gtest/gtest.h>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Acpwr";
// A picture at depth d has its lit copy at d + 13, so LEFT_KNOB is checked at 13 and 26.
constexpr int LAYER = 13;
enum Depth {
    ESSEN_BUS = 1, BUS2, BUS1, RIGHT_GUARD, RIGHT_SWITCH, LEFT_GUARD, LEFT_SWITCH,
    RIGHT_AMBER, LEFT_AMBER, RIGHT_TOGGLE, LEFT_TOGGLE, RIGHT_KNOB, LEFT_KNOB
};
// Indexes for click(), numbered apart from Depth: the left knob is area 0 but depth 13, so the two
// enums can't stand in for each other.
enum Area {
    LEFT_KNOB_AREA, RIGHT_KNOB_AREA, LEFT_TOGGLE_AREA, RIGHT_TOGGLE_AREA, LEFT_SWITCH_AREA, LEFT_GUARD_AREA,
    RIGHT_SWITCH_AREA, RIGHT_GUARD_AREA, LEFT_AMBER_AREA, RIGHT_AMBER_AREA
};
// Frame numbers of the amber pictures, which run the other way round from the bus lamps: there a
// lit lamp is expected to show 1.
constexpr f64 AMBER_LIT = 0, AMBER_DARK = 1;

// Only reads the pictures, so the caller has to run update() after its last click or clock change.
void expect_shown(const host::Cockpit& c, int depth, f64 value, const char* what) {
    EXPECT_EQ(c.shown(G, depth), value) << what << " (unlit)";
    EXPECT_EQ(c.shown(G, depth + LAYER), value) << what << " (lit)";
}

// One row per side lets the same steps run on both. The other side's amber depth is there to show
// that a click doesn't leak across.
struct SideAreas {
    const char* side;
    int switch_area, guard_area, amber_area;
    int switch_depth, guard_depth, amber_depth, other_amber_depth;
};
constexpr SideAreas sides[] = {
    {"left", LEFT_SWITCH_AREA, LEFT_GUARD_AREA, LEFT_AMBER_AREA, LEFT_SWITCH, LEFT_GUARD, LEFT_AMBER, RIGHT_AMBER},
    {"right", RIGHT_SWITCH_AREA, RIGHT_GUARD_AREA, RIGHT_AMBER_AREA, RIGHT_SWITCH, RIGHT_GUARD, RIGHT_AMBER,
     LEFT_AMBER},
};

// ESSEN. BUS needs the APU generator at exactly 1, and BUS 1 and BUS 2 need EXT PWR off as well.
// External power by itself lights none of them, and position 2 counts as off.
TEST(Acpwr, BusLampsFollowTheApuGeneratorAndExternalPower) {
    const struct {
        u32 apu_gen, ext_power;
        f64 essen_bus, bus;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 1, 1}, {1, 1, 1, 0}, {2, 0, 0, 0}, {0, 1, 0, 0}};
    for (const auto& k : cases) {
        host::Cockpit c;
        c.place(G);
        c.word("apu_gen_switch") = k.apu_gen;
        c.word("ext_power_switch") = k.ext_power;
        c.update();
        SCOPED_TRACE(testing::Message() << "APU gen " << k.apu_gen << ", EXT PWR " << k.ext_power);
        expect_shown(c, ESSEN_BUS, k.essen_bus, "ESSEN. BUS");
        expect_shown(c, BUS2, k.bus, "BUS 2");
        expect_shown(c, BUS1, k.bus, "BUS 1");
    }
}

// The steps build on one another in one cockpit: the guard, the switch and the latch keep their
// state from click to click, so their order matters.
TEST(Acpwr, GuardedSwitchGoesOnOnlyUnderAnOpenGuardAndLatchesItsAmberLamp) {
    for (const SideAreas& s : sides) {
        SCOPED_TRACE(s.side);
        host::Cockpit c;
        c.place(G);
        c.update();
        expect_shown(c, s.amber_depth, AMBER_DARK, "amber lamp at start");

        c.click(G, s.switch_area);   // guard closed
        c.update();
        expect_shown(c, s.switch_depth, 0, "switch under a closed guard");
        expect_shown(c, s.amber_depth, AMBER_DARK, "amber lamp");

        // The guard has to be clicked first; the same switch click had no effect a moment ago
        // while it was closed.
        c.click(G, s.guard_area);
        c.click(G, s.switch_area);
        c.update();
        expect_shown(c, s.guard_depth, 1, "guard open");
        expect_shown(c, s.switch_depth, 1, "switch on");
        expect_shown(c, s.amber_depth, AMBER_LIT, "amber lamp latched");
        expect_shown(c, s.other_amber_depth, AMBER_DARK, "the other side's lamp");

        // The lamp can't simply mirror the switch: here the switch reads 0 while the lamp remains
        // lit, so the latch is state of its own.
        c.click(G, s.guard_area);   // closing the guard drops the switch, not the latch
        c.update();
        expect_shown(c, s.switch_depth, 0, "switch dropped by the guard");
        expect_shown(c, s.amber_depth, AMBER_LIT, "amber lamp still latched");

        c.click(G, s.switch_area);   // a click with the guard closed releases the latch
        c.update();
        expect_shown(c, s.switch_depth, 0, "switch");
        expect_shown(c, s.amber_depth, AMBER_DARK, "amber lamp released");
        EXPECT_TRUE(c.key_events().empty());
    }
}

// With the guard open, the second switch click clears switch and latch together. Closing the guard
// instead would clear the switch alone.
TEST(Acpwr, SecondClickOnTheGuardedSwitchTurnsItOffAndDropsTheLatch) {
    host::Cockpit c;
    c.place(G);
    c.click(G, LEFT_GUARD_AREA);
    c.click(G, LEFT_SWITCH_AREA);
    c.click(G, LEFT_SWITCH_AREA);
    c.update();
    expect_shown(c, LEFT_SWITCH, 0, "switch");
    expect_shown(c, LEFT_AMBER, AMBER_DARK, "amber lamp");
}

// Each area is clicked in a fresh cockpit, so both switches are clicked under a closed guard: the
// sound is requested even though the switch stays off.
TEST(Acpwr, GuardsAndGuardedSwitchesRequestTheToggleClick) {
    for (int area : {LEFT_SWITCH_AREA, LEFT_GUARD_AREA, RIGHT_SWITCH_AREA, RIGHT_GUARD_AREA}) {
        host::Cockpit c;
        c.place(G);
        c.click(G, area);
        EXPECT_EQ(c.sound_flag(SOUND_KIPPCLICK), 1) << "area " << area;
        EXPECT_EQ(c.sound_flag(SOUND_CLICK), 0) << "area " << area;
    }
}

// Both times are clock settings in seconds, and amber is the frame expected at the later one.
struct PressCase {
    const char* what;
    f64 pressed_at, later;
    f64 amber;
};

// The expected values fit whole seconds: the end is the truncated press time plus 2, and the lamp
// is lit from end - 18 up to and including end. A press at 100.9 ends at 102, so 102.99 is lit and
// 103.0 dark; 84 is the earliest lit second and 83 is too early. A press at 5 ends at 7, where 7 -
// 18 falls below zero and wraps, so the lamp never lights; a press at 16 gives 18 - 18 = 0 and
// does.
TEST(Acpwr, PressOnAnAmberLampLightsItForTwoSeconds) {
    const PressCase cases[] = {
        {"at the press", 100.9, 100.9, AMBER_LIT},
        {"a press at 100.9 s is lit at 102.99 s", 100.9, 102.99, AMBER_LIT},
        {"and dark from 103 s", 100.9, 103.0, AMBER_DARK},
        {"a press at 5 s goes dark at once (guard wraps)", 5.0, 5.0, AMBER_DARK},
        {"a press at 16 s is lit", 16.0, 16.0, AMBER_LIT},
        {"the clock running back 17 s ends it", 100.0, 83.0, AMBER_DARK},
        {"the clock running back 16 s does not", 100.0, 84.0, AMBER_LIT},
    };
    for (const SideAreas& s : sides) {
        for (const PressCase& k : cases) {
            SCOPED_TRACE(testing::Message() << s.side << ": " << k.what);
            host::Cockpit c;
            c.place(G);
            c.set_clock(k.pressed_at);
            c.click(G, s.amber_area);
            // The clock moves between click and update, so the click fixes the end and the update
            // compares it with the later time.
            c.set_clock(k.later);
            c.update();
            expect_shown(c, s.amber_depth, k.amber, "pressed lamp");
            expect_shown(c, s.other_amber_depth, AMBER_DARK, "other lamp");
            // Pressing a lamp is silent, unlike the switches, toggles and knobs, so every sound
            // flag is checked.
            for (u32 sound = 0; sound < SOUND_COUNT; ++sound) EXPECT_EQ(c.sound_flag(sound), 0) << sound;
        }
    }
}

TEST(Acpwr, AmberLampsShareOneEndSoASecondPressHoldsTheFirstLampLitWithIt) {
    host::Cockpit c;
    c.place(G);
    c.set_clock(100);
    c.click(G, LEFT_AMBER_AREA);
    c.set_clock(101.5);
    c.click(G, RIGHT_AMBER_AREA);   // end moves on to 103 for both lamps
    c.set_clock(103.0);
    c.update();
    expect_shown(c, LEFT_AMBER, AMBER_LIT, "left lamp, held on by the right press");
    expect_shown(c, RIGHT_AMBER, AMBER_LIT, "right lamp");
    c.set_clock(104.0);
    c.update();
    expect_shown(c, LEFT_AMBER, AMBER_DARK, "left lamp");
    expect_shown(c, RIGHT_AMBER, AMBER_DARK, "right lamp");
}

// Press and latch light the lamp independently. Once the press has run out only the latch can hold
// it, which also shows that pressing a latched lamp doesn't release it.
TEST(Acpwr, LatchedLampStaysLitAfterItsTestRunsOut) {
    host::Cockpit c;
    c.place(G);
    c.set_clock(50);
    c.click(G, RIGHT_GUARD_AREA);
    c.click(G, RIGHT_SWITCH_AREA);
    c.click(G, RIGHT_AMBER_AREA);
    c.run(5);
    expect_shown(c, RIGHT_AMBER, AMBER_LIT, "latched amber lamp");
}

TEST(Acpwr, TogglesAndKnobsFlipTheirPicturesWithTheirSounds) {
    const struct {
        Area area;
        Depth depth;
        const char* word;
        SoundId sound;
    } controls[] = {
        {LEFT_KNOB_AREA, LEFT_KNOB, "acpwr_knob_left", SOUND_CLICK},
        {RIGHT_KNOB_AREA, RIGHT_KNOB, "acpwr_knob_right", SOUND_CLICK},
        {LEFT_TOGGLE_AREA, LEFT_TOGGLE, "acpwr_toggle_left", SOUND_KIPPCLICK},
        {RIGHT_TOGGLE_AREA, RIGHT_TOGGLE, "acpwr_toggle_right", SOUND_KIPPCLICK},
    };
    for (const auto& k : controls) {
        host::Cockpit c;
        c.place(G);
        // Two clicks on one cockpit: the first takes the control from 0 to 1, the second brings it
        // back.
        for (u32 expected : {1u, 0u}) {
            // Cleared before each click, since a flag left over from the first would satisfy the
            // check on the second.
            c.sound_flag(k.sound) = 0;
            c.click(G, k.area);
            c.update();
            EXPECT_EQ(c.word(k.word), expected) << k.word;
            expect_shown(c, k.depth, expected, k.word);
            EXPECT_EQ(c.sound_flag(k.sound), 1) << k.word;
        }
        EXPECT_TRUE(c.key_events().empty()) << k.word;
    }
}

}  // namespace
