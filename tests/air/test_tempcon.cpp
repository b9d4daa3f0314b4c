// Air conditioning panel: packs, AUTO, the spring-loaded temperature selectors, the guarded duct
// regulation switch, knobs, the overheat and test lamps; and the selected-temperature indicator.
#include "panel.h"

namespace {
using namespace cvt;
using namespace air_test;

// Counts from 1 to 13, and LEFT_PACK, the last, equals the 13 given to Panel below. The values are
// positions in the panel, so a name put in the middle shifts all those after it.
enum Depth {
    RIGHT_KNOB = 1, LEFT_KNOB, RIGHT_AUTO, LEFT_AUTO, GUARD, REGULATION, RIGHT_OVERHEAT, LEFT_OVERHEAT, TEST_ONLY_LAMP,
    RIGHT_PLAIN_KNOB, LEFT_PLAIN_KNOB, RIGHT_PACK, LEFT_PACK
};
// Mouse areas count from 0, unlike depths, and put left before right where Depth puts right first,
// so a control's area number says nothing about its depth.
enum Area {
    LEFT_PACK_AREA, RIGHT_PACK_AREA, LEFT_PLAIN_KNOB_AREA, RIGHT_PLAIN_KNOB_AREA, GUARD_AREA, REGULATION_AREA,
    LEFT_AUTO_AREA, RIGHT_AUTO_AREA, LEFT_DOWN, LEFT_UP, RIGHT_DOWN, RIGHT_UP, TEST_ONLY_AREA, LEFT_OVERHEAT_AREA,
    RIGHT_OVERHEAT_AREA
};
// Values the selector elements show: 1 and 2 tell the direction of the last step, not the
// temperature selected.
constexpr f64 CENTRE = 0, TURNED_DOWN = 1, TURNED_UP = 2;

struct AirConditioning : Panel {
    AirConditioning() : Panel("Tempcon", 13) {}
};

TEST(Tempcon, PacksAutoSwitchesAndKnobsFlipWithTheirClicksAndNoEvent) {
    const struct {
        Area area;
        Depth depth;
        const char* word;
        SoundId sound;
    } controls[] = {
        {LEFT_PACK_AREA, LEFT_PACK, "pack_left_switch", SOUND_KIPPCLICK},
        {RIGHT_PACK_AREA, RIGHT_PACK, "pack_right_switch", SOUND_KIPPCLICK},
        {LEFT_PLAIN_KNOB_AREA, LEFT_PLAIN_KNOB, "tempcon_knob_left", SOUND_CLICK},
        {RIGHT_PLAIN_KNOB_AREA, RIGHT_PLAIN_KNOB, "tempcon_knob_right", SOUND_CLICK},
        {LEFT_AUTO_AREA, LEFT_AUTO, "temp_auto_left", SOUND_KIPPCLICK},
        {RIGHT_AUTO_AREA, RIGHT_AUTO, "temp_auto_right", SOUND_KIPPCLICK},
    };
    for (const auto& k : controls) {
        // A fresh panel for each row keeps the flips and sounds of one control out of the next.
        AirConditioning p;
        p.expect_flips(k.area, k.depth, k.word, k.sound);
    }
}

TEST(Tempcon, RegulationSwitchGoesOnOnlyUnderTheOpenGuardAndDropsWhenTheGuardCloses) {
    AirConditioning p;
    p.click(REGULATION_AREA);
    p.c.update();
    EXPECT_EQ(p.word("duct_regulation_off"), 0u) << "guard closed";
    // The refused click is still heard; only the word and the switch stay as they were.
    EXPECT_EQ(p.sounds(), Sounds{SOUND_KIPPCLICK});

    p.click(GUARD_AREA);
    p.click(REGULATION_AREA);
    p.c.update();
    EXPECT_EQ(p.shown(GUARD), 1);
    EXPECT_EQ(p.shown(REGULATION), 1);
    EXPECT_EQ(p.word("duct_regulation_off"), 1u);

    p.click(REGULATION_AREA);   // a second click turns it off
    // Read without an update in between: the click itself clears the word.
    EXPECT_EQ(p.word("duct_regulation_off"), 0u);
    // On again, so that closing the guard has something to drop.
    p.click(REGULATION_AREA);
    p.click(GUARD_AREA);        // closing the guard over it
    // The click on the guard leaves the word alone; the drop is made in the next update, so for
    // that moment the word is still 1 under a closed guard.
    EXPECT_EQ(p.word("duct_regulation_off"), 1u);
    p.c.update();
    EXPECT_EQ(p.word("duct_regulation_off"), 0u);
    EXPECT_EQ(p.shown(REGULATION), 0);
    EXPECT_EQ(p.events(), Events{});
}

TEST(Tempcon, SelectorsStepBetweenZeroAndNineAndTurnTheirKnobsOnlyWhenTheyMove) {
    const struct {
        const char* word;
        Area down, up;
        Depth knob;
    } selectors[] = {{"temp_select_left", LEFT_DOWN, LEFT_UP, LEFT_KNOB}, {"temp_select_right", RIGHT_DOWN, RIGHT_UP, RIGHT_KNOB}};
    for (const auto& s : selectors) {
        SCOPED_TRACE(s.word);
        AirConditioning p;
        p.c.set_clock(100);
        p.click(s.down);   // at 0 already: clicks, does not turn
        p.c.update();
        EXPECT_EQ(p.word(s.word), 0u);
        EXPECT_EQ(p.shown(s.knob), CENTRE);
        EXPECT_EQ(p.sounds(), Sounds{SOUND_CLICK});
        // Eleven clicks from 0 reach 9 with the ninth, and the last two meet the stop. The clock
        // stays at 100, so the spring has no time to run out before the knob is read.
        for (u32 n = 1; n <= 11; ++n) p.click(s.up);
        p.c.update();
        EXPECT_EQ(p.word(s.word), 9u);
        EXPECT_EQ(p.shown(s.knob), TURNED_UP);
        // From 9 to 8 while the knob is still turned up: it goes straight to the other side
        // without waiting for the centre.
        p.click(s.down);
        p.c.update();
        EXPECT_EQ(p.word(s.word), 8u);
        EXPECT_EQ(p.shown(s.knob), TURNED_DOWN);
        EXPECT_EQ(p.c.area(p.gauge, s.down).cursor, CURSOR_DOWN);
        EXPECT_EQ(p.c.area(p.gauge, s.up).cursor, CURSOR_UP);
    }
}

TEST(Tempcon, SelectorKnobSpringsBackTwoSecondsAfterTheLastStep) {
    AirConditioning p;
    p.c.set_clock(100.5);
    p.click(LEFT_UP);
    p.c.set_clock(101.2);
    p.click(LEFT_UP);   // restarts: end 103
    // Second 103 is the end second and still counts, so the knob holds at 103.9 and is back at
    // 104. The first step, at 100.5, would have ended at 102, so a turned knob here also shows
    // that the second step restarted the spring.
    p.c.set_clock(103.9);
    p.c.update();
    EXPECT_EQ(p.shown(LEFT_KNOB), TURNED_UP);
    p.c.set_clock(104);
    p.c.update();
    EXPECT_EQ(p.shown(LEFT_KNOB), CENTRE);
    EXPECT_EQ(p.word("temp_select_left"), 2u) << "the selection stays";

    p.c.set_clock(110);
    // Written straight to the word, because clicking up to 9 would turn the knob and start the
    // spring that has to be at rest here.
    p.word("temp_select_left") = 9;
    p.click(LEFT_UP);   // at the stop: the running spring is not restarted
    p.c.update();
    EXPECT_EQ(p.shown(LEFT_KNOB), CENTRE);
}

TEST(Tempcon, OverheatLampsLightWhileTheirDuctIsOutOfLimits) {
    AirConditioning p;
    p.c.update();
    // The lamp is the inverse of the duct's ok word: 0, as found at load, lights it, and 1 darkens
    // it.
    EXPECT_EQ(p.shown(LEFT_OVERHEAT), AMBER_LIT) << "lit at load: the ducts not judged yet";
    EXPECT_EQ(p.shown(RIGHT_OVERHEAT), AMBER_LIT);
    // This lamp has no duct behind it and lights only through its test press.
    EXPECT_EQ(p.shown(TEST_ONLY_LAMP), AMBER_DARK);
    // Only the left word changes, so the right lamp, still lit, shows that the two are judged
    // apart.
    p.word("duct_left_ok") = 1;
    p.c.update();
    EXPECT_EQ(p.shown(LEFT_OVERHEAT), AMBER_DARK);
    EXPECT_EQ(p.shown(RIGHT_OVERHEAT), AMBER_LIT);
}

TEST(Tempcon, LampTestsShareOneEndSoALaterPressHoldsTheEarlierLamp) {
    AirConditioning p;
    // With both ducts ok, only a test press can light an overheat lamp in what follows.
    p.word("duct_left_ok") = 1;
    p.word("duct_right_ok") = 1;
    p.c.set_clock(300);
    p.c.update();
    p.click(TEST_ONLY_AREA);
    p.c.set_clock(301.5);
    p.click(RIGHT_OVERHEAT_AREA);
    // The press at 300 would end at 302, the one at 301.5 at 303. Second 303 still counts, so the
    // first lamp is lit here only because the later press moved the end for both.
    p.c.set_clock(303.5);
    p.c.update();
    EXPECT_EQ(p.shown(TEST_ONLY_LAMP), AMBER_LIT);
    EXPECT_EQ(p.shown(RIGHT_OVERHEAT), AMBER_LIT);
    EXPECT_EQ(p.shown(LEFT_OVERHEAT), AMBER_DARK);
    // Unlike the switches and knobs, the lamp presses make no sound.
    EXPECT_EQ(p.sounds(), Sounds{});
    p.c.set_clock(304);
    p.c.update();
    EXPECT_EQ(p.shown(TEST_ONLY_LAMP), AMBER_DARK);
    EXPECT_EQ(p.shown(RIGHT_OVERHEAT), AMBER_DARK);
    // The shared window is over by now, so this press opens a new one and lights the left lamp
    // although its duct is ok.
    p.click(LEFT_OVERHEAT_AREA);
    p.c.update();
    EXPECT_EQ(p.shown(LEFT_OVERHEAT), AMBER_LIT);
}

TEST(Tempset, NeedlesRepeatTheSelectionsOnlyWhileAutoIsOn) {
    const struct {
        u32 auto_left, auto_right;
        f64 left, right;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 3, 0}, {0, 1, 0, 7}, {1, 1, 3, 7}};
    for (const auto& k : cases) {
        Panel p("Tempset", 4);
        // Two different selections, so a needle that took the other side's value or the other
        // side's AUTO would show it.
        p.word("temp_select_left") = 3;
        p.word("temp_select_right") = 7;
        p.word("temp_auto_left") = k.auto_left;
        p.word("temp_auto_right") = k.auto_right;
        p.c.update();
        // Depth 3 is the left needle and depth 2 the right; with AUTO off a needle rests at 0
        // although its selection word keeps its value.
        EXPECT_EQ(p.shown(3), k.left) << "AUTO " << k.auto_left << k.auto_right;
        EXPECT_EQ(p.shown(2), k.right) << "AUTO " << k.auto_left << k.auto_right;
    }
}

TEST(Tempset, SwitchTogglesWithAClickAndNoEvent) {
    Panel p("Tempset", 4);
    // Area 0 flips the element at depth 4; the null stands where the Tempcon rows name a word.
    p.expect_flips(0, 4, nullptr, SOUND_KIPPCLICK);
}

}  // namespace
