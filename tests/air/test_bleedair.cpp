// Bleed air panel: the supply latch, the switches and knobs with their clicks, the four test
// lamps on one timer and the duct pressure band lamp.
#include "panel.h"

namespace {
using namespace cvt;
using namespace air_test;

// Works the bleed air panel's switches, knobs and test lamps by clicks and checks the supply latch
// they feed. The controls table ties each control's area, picture and shared word together and
// says whether the supply needs it, so the latch tests can try every control in turn. The latch is
// worked out on an update, not in the click, so when a test updates decides what it proves.
enum Depth {
    BAND_LAMP = 1, KNOB_6, KNOB_5, TEST_LAMP_4, TEST_LAMP_3, KNOB_4, KNOB_3, TEST_LAMP_2, TEST_LAMP_1, KNOB_2, KNOB_1,
    TOGGLE_4, TOGGLE_3, TOGGLE_2, TOGGLE_1
};
// Areas run upwards from toggle 1 while the depths above run downwards to it, so a control's two
// numbers must be paired through the table. The toggles have to stay first, since is_toggle
// compares against the last of them.
enum Area {
    TOGGLE_1_AREA, TOGGLE_2_AREA, TOGGLE_3_AREA, TOGGLE_4_AREA, KNOB_1_AREA, KNOB_2_AREA, KNOB_3_AREA, KNOB_4_AREA,
    KNOB_5_AREA, KNOB_6_AREA, LAMP_1_AREA, LAMP_2_AREA, LAMP_3_AREA, LAMP_4_AREA
};

// required marks the eight controls that must all be on before the supply comes on; the other two
// only show their position.
struct Control {
    Area area;
    Depth depth;
    const char* word;
    bool required;
};
const Control controls[] = {
    {TOGGLE_1_AREA, TOGGLE_1, "bleed_toggle_1", true}, {TOGGLE_2_AREA, TOGGLE_2, "bleed_toggle_2", true},
    {TOGGLE_3_AREA, TOGGLE_3, "bleed_toggle_3", true}, {TOGGLE_4_AREA, TOGGLE_4, "bleed_toggle_4", false},
    {KNOB_1_AREA, KNOB_1, "bleed_knob_1", true},       {KNOB_2_AREA, KNOB_2, "bleed_knob_2", true},
    {KNOB_3_AREA, KNOB_3, "bleed_knob_3", true},       {KNOB_4_AREA, KNOB_4, "bleed_knob_4", true},
    {KNOB_5_AREA, KNOB_5, "bleed_knob_5", true},       {KNOB_6_AREA, KNOB_6, "bleed_knob_6", false},
};
bool is_toggle(const Control& k) { return k.area <= TOGGLE_4_AREA; }

struct BleedPanel : Panel {
    BleedPanel() : Panel("Bleedair", 15) {}
    // One click each, which turns them on only when they start at 0, as in a new panel. The supply
    // itself follows at the next update.
    void switch_on_required() {
        for (const Control& k : controls)
            if (k.required) click(k.area);
    }
    u32 supply() { return word("bleed_supply_on"); }
};

TEST(Bleedair, EveryToggleAndKnobFlipsItsPictureWithItsClickAndNoEvent) {
    for (const Control& k : controls) {
        BleedPanel p;
        p.expect_flips(k.area, k.depth, k.word, is_toggle(k) ? SOUND_KIPPCLICK : SOUND_CLICK);
    }
}

// Each control is taken away in turn, with the other seven left on.
TEST(Bleedair, SupplyComesOnOnlyWithAllEightRequiredControlsOn) {
    for (const Control& missing : controls) {
        if (!missing.required) continue;
        BleedPanel p;
        p.switch_on_required();
        // No update may come before this click: with all eight on, the supply would latch, and for
        // six of them it would then stay on with the control off.
        p.click(missing.area);   // that one off again
        p.c.update();
        EXPECT_EQ(p.supply(), 0u) << "without " << missing.word;
        p.click(missing.area);
        p.c.update();
        EXPECT_EQ(p.supply(), 1u) << "with " << missing.word << " back on";
    }
}

TEST(Bleedair, OnceOnOnlyTheLowerLeftToggleOrTheMiddleRightKnobTurnsTheSupplyOff) {
    for (const Control& k : controls) {
        BleedPanel p;
        p.switch_on_required();
        if (!k.required) p.click(k.area);   // the shown-only ones start off: turn them on first
        // Latches the supply, so that the click below tests what releases it and not what brings
        // it on.
        p.c.update();
        ASSERT_EQ(p.supply(), 1u);
        p.click(k.area);   // now off
        p.c.update();
        const bool forces_off = k.area == TOGGLE_3_AREA || k.area == KNOB_4_AREA;
        EXPECT_EQ(p.supply(), forces_off ? 0u : 1u) << k.word << " off";
    }
}

// The lamps share one end time but each has its own active state. Lamp 1, clicked at 200.2, would
// end with second 202; the click on lamp 4 at 201.5 moves the end to 203 for both. They are lit at
// 203.9 and dark at 204, while lamps 2 and 3 stay dark throughout.
TEST(Bleedair, TestLampsStartDarkAndLightForTwoSecondsOnOneSharedEnd) {
    BleedPanel p;
    p.c.update();
    for (Depth lamp : {TEST_LAMP_1, TEST_LAMP_2, TEST_LAMP_3, TEST_LAMP_4})
        EXPECT_EQ(p.shown(lamp), AMBER_DARK) << "depth " << lamp << " at load";

    p.c.set_clock(200.2);
    p.click(LAMP_1_AREA);
    p.c.set_clock(201.5);
    p.click(LAMP_4_AREA);   // end 203 for both
    p.c.set_clock(203.9);
    p.c.update();
    EXPECT_EQ(p.shown(TEST_LAMP_1), AMBER_LIT);
    EXPECT_EQ(p.shown(TEST_LAMP_4), AMBER_LIT);
    EXPECT_EQ(p.shown(TEST_LAMP_2), AMBER_DARK);
    EXPECT_EQ(p.shown(TEST_LAMP_3), AMBER_DARK);
    EXPECT_EQ(p.sounds(), Sounds{});
    p.c.set_clock(204);
    p.c.update();
    EXPECT_EQ(p.shown(TEST_LAMP_1), AMBER_DARK);
    EXPECT_EQ(p.shown(TEST_LAMP_4), AMBER_DARK);
}

// The clock stands at 100 from the click to the update, so the test cannot run out before the
// lamps are compared.
TEST(Bleedair, EachTestAreaLightsItsOwnLamp) {
    const std::pair<Area, Depth> lamps[] = {
        {LAMP_1_AREA, TEST_LAMP_1}, {LAMP_2_AREA, TEST_LAMP_2}, {LAMP_3_AREA, TEST_LAMP_3}, {LAMP_4_AREA, TEST_LAMP_4}};
    for (auto [area, depth] : lamps) {
        BleedPanel p;
        p.c.set_clock(100);
        p.c.update();   // puts out the lamps' start values
        p.click(area);
        p.c.update();
        for (auto [other_area, other] : lamps)
            EXPECT_EQ(p.shown(other), other == depth ? AMBER_LIT : AMBER_DARK) << "area " << area << ", lamp " << other;
    }
}

// The gauge that measures duct pressure is not placed, so the band set here stands until it is
// shown.
TEST(Bleedair, BandLampShowsTheDuctPressureBand) {
    for (u32 band : {0u, 1u, 2u}) {
        BleedPanel p;
        p.word("duct_pressure_band") = band;
        p.c.update();
        EXPECT_EQ(p.shown(BAND_LAMP), band);
    }
}

// An open APU bleed switch alone gives no pressure. Grdpsi is placed with the panel to work out
// the band, and 50 updates give it time to move if it were going to.
TEST(Bleedair, BandLampIsDarkWithTheApuNotOnSpeedAndNoEngineRunning) {
    host::Cockpit c;
    c.place("Grdpsi");
    c.place("Bleedair");
    c.word("apu_bleed_switch") = 1;
    c.update(50);
    EXPECT_EQ(c.shown("Bleedair", BAND_LAMP), 0);
}

}  // namespace
