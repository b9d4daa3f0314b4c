// APU speed and temperature: counts that step once per call of their needle's callback. The host
// calls both layers' callbacks, so each update steps a count twice: the unlit needle shows the
// first step, the lit needle the second.
#include "panel.h"

namespace {
using namespace cvt;
using namespace air_test;

// Follows the APU's speed and temperature counts through run-up, stop, master off and loss of
// battery, and the two flags the speed count sets for other panels. The tests set the shared words
// directly and then run a known number of updates, so the expected figures are plain arithmetic:
// two calls an update, starting from 10. A change to the step, the start value or the number of
// layers shifts nearly all of these numbers.
enum Depth { FACE = 1, SPEED, TEMPERATURE };
constexpr int LAYER = 3;

// The battery is on from the start because without it the counts stay at rest.
struct ApuInstruments : Panel {
    ApuInstruments() : Panel("Apuins", LAYER) { word("battery_on") = 1; }
    // Writes the words without the APU panel, so its interlocks do not apply and a run with the
    // generator at 1 or 2 can be set up directly.
    void start(u32 gen = 0) {
        word("apu_master") = 1;
        word("apu_gen_switch") = gen;
        word("apu_running") = 1;
    }
    // Speed and temperature after the last call of this update, and after the first.
    f64 speed() const { return c.shown(gauge, SPEED + layer); }
    // The two needles are read apart because Panel::shown expects both layers to agree, which
    // fails while a count is moving: the first update shows 12 and then 14.
    f64 speed_first_call() const { return c.shown(gauge, SPEED); }
    f64 temperature() const { return c.shown(gauge, TEMPERATURE + layer); }
    u32 speed_calls() const { return c.callback_calls(gauge, SPEED) + c.callback_calls(gauge, SPEED + layer); }
};

TEST(Apuins, SpeedAndTemperatureSettleOneCountAboveTheirCapsForEachGeneratorPosition) {
    const struct {
        u32 gen;
        f64 first_call, second_call, speed, temperature;
    } cases[] = {
        {0, 12, 14, 1251, 1200},   // OFF: 2 a call, capped at 1250 before the last step
        {1, 12, 14, 1301, 1280},   // ON
        {2, 11, 12, 1501, 1501},   // TEST: 1 a call, only the dial's end clamps
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "generator " << k.gen);
        ApuInstruments p;
        p.start(k.gen);
        p.c.update();
        EXPECT_EQ(p.speed_first_call(), k.first_call);
        EXPECT_EQ(p.speed(), k.second_call);
        EXPECT_EQ(p.speed_calls(), 2u);
        // Long enough for the slowest case: at 1 a call the speed needs 1491 calls from 10 to
        // 1501, and 1600 updates give 3200. Equal first and second calls below prove that the
        // count has settled.
        p.c.update(1600);
        EXPECT_EQ(p.speed_calls(), 2u * 1601);
        EXPECT_EQ(p.speed_first_call(), k.speed);
        EXPECT_EQ(p.speed(), k.speed);
        EXPECT_EQ(p.temperature(), k.temperature);
        EXPECT_EQ(p.word("apu_on_speed"), 1u);
        EXPECT_EQ(p.word("apu_start_lamp_off"), 1u);
    }
}

TEST(Apuins, StartingLampLightsUntilTheSpeedPasses1000AndTheApuComesOnSpeedPast1200) {
    ApuInstruments p;
    EXPECT_EQ(p.word("apu_start_lamp_off"), 1u) << "dark at load";
    p.start();
    // 4 counts an update from 10: 998 after 247 updates, 1002 after 248.
    p.c.update(247);
    EXPECT_EQ(p.speed(), 998);
    EXPECT_EQ(p.word("apu_start_lamp_off"), 0u);
    p.c.update();
    EXPECT_EQ(p.speed_first_call(), 1000) << "exactly 1000 keeps the lamp";
    EXPECT_EQ(p.word("apu_start_lamp_off"), 1u);
    EXPECT_EQ(p.word("apu_on_speed"), 0u);
    // Brings the total to 297 updates, and 10 + 4 * 297 is 1198. The next update shows 1200 and
    // then 1202, and only the second is past the limit.
    p.c.update(49);
    EXPECT_EQ(p.speed(), 1198);
    EXPECT_EQ(p.word("apu_on_speed"), 0u);
    p.c.update();
    EXPECT_EQ(p.speed(), 1202);
    EXPECT_EQ(p.word("apu_on_speed"), 1u);
}

// With the generator at TEST the speed steps one count a call, so an update can end on 1200.
TEST(Apuins, ExactlyAt1200TheApuIsNotYetOnSpeed) {
    ApuInstruments p;
    p.start(2);
    p.c.update(595);
    EXPECT_EQ(p.speed(), 1200);
    EXPECT_EQ(p.word("apu_on_speed"), 0u);
    p.c.update();
    EXPECT_EQ(p.speed(), 1202);
    EXPECT_EQ(p.word("apu_on_speed"), 1u);
}

// The limit itself is not enough: at exactly 200 the temperature still rests at 10. The next
// update brings the speed to 201 and 202, and both calls raise the temperature, to 12.
TEST(Apuins, TemperatureRisesOnceTheSpeedPasses200) {
    ApuInstruments p;
    p.start(2);   // at TEST both count 1 a call
    p.c.update(95);   // speed 200 after 190 calls
    EXPECT_EQ(p.speed(), 200);
    EXPECT_EQ(p.temperature(), 10);
    p.c.update();
    EXPECT_EQ(p.temperature(), 12);
}

// A stop with the master still on lets the speed run down 1 a call, from 1251 to 1250 and 1249. It
// takes 1240 more calls to reach 9, well within 700 updates.
TEST(Apuins, AfterAStopTheSpeedFallsToNineAndTheFlagsAndTemperatureHold) {
    ApuInstruments p;
    p.start();
    p.c.update(400);
    p.word("apu_running") = 0;
    p.c.update();
    EXPECT_EQ(p.speed_first_call(), 1250);
    EXPECT_EQ(p.speed(), 1249);
    p.c.update(700);
    EXPECT_EQ(p.speed(), 9);
    EXPECT_EQ(p.temperature(), 1200) << "the speed count never reaches 0";
    EXPECT_EQ(p.word("apu_on_speed"), 1u);
    EXPECT_EQ(p.word("apu_start_lamp_off"), 1u);
}

// 100 updates bring the speed to 410, short of 1000, so the flag is still 0 when the run ends and
// the falling count never sets it.
TEST(Apuins, StopBelow1000LeavesTheStartingLampLit) {
    ApuInstruments p;
    p.start();
    p.c.update(100);
    p.word("apu_running") = 0;
    p.c.update(300);
    EXPECT_EQ(p.speed(), 9);
    EXPECT_EQ(p.word("apu_start_lamp_off"), 0u);
}

// Unlike a stop, this does not count down: the first call already shows the rest values.
TEST(Apuins, MasterOffDropsTheSpeedToNineAndTheTemperatureToTenInTheSameCall) {
    ApuInstruments p;
    p.start();
    p.c.update(400);
    p.word("apu_master") = 0;   // as the panel leaves it: not running either
    p.word("apu_running") = 0;
    p.c.update();
    EXPECT_EQ(p.speed_first_call(), 9);
    EXPECT_EQ(p.speed(), 9);
    EXPECT_EQ(p.c.shown("Apuins", TEMPERATURE), 10);
    EXPECT_EQ(p.temperature(), 10);
}

// Losing the battery also clears both flags, which a plain stop leaves set.
TEST(Apuins, WithTheBatteryOffARunningApuRestsAtTenAndIsNotOnSpeed) {
    ApuInstruments p;
    p.start();
    p.c.update(400);
    p.word("battery_on") = 0;
    p.c.update();
    EXPECT_EQ(p.speed_first_call(), 10);
    EXPECT_EQ(p.speed(), 10);
    EXPECT_EQ(p.temperature(), 10);
    EXPECT_EQ(p.word("apu_on_speed"), 0u) << "the second call sees 12";
    EXPECT_EQ(p.word("apu_start_lamp_off"), 0u);
}

// The first call shows 12, not the 11 that 9 plus a step would give, so the run begins at 10
// whatever the rest value was. The stale on speed flag is cleared in the same update.
TEST(Apuins, APresetOnSpeedWithTheCountsAtRestRunsUpFromTheBeginning) {
    ApuInstruments p;
    p.c.update(10);   // at rest: 9
    EXPECT_EQ(p.speed(), 9);
    p.start();
    p.word("apu_on_speed") = 1;
    p.c.update();
    EXPECT_EQ(p.speed_first_call(), 12);
    EXPECT_EQ(p.word("apu_on_speed"), 0u);
    EXPECT_EQ(p.word("apu_start_lamp_off"), 0u);
}

// After 1600 calls at 1 each the speed is at its end and the temperature, which began to rise 190
// calls late, is near 1420. Both lie above the OFF caps and are cut in the first call.
TEST(Apuins, GeneratorFromTestToOffCutsSpeedAndTemperatureToTheirOffCaps) {
    ApuInstruments p;
    p.start(2);
    p.c.update(800);
    EXPECT_EQ(p.speed(), 1501);
    p.word("apu_gen_switch") = 0;
    p.c.update();
    EXPECT_EQ(p.speed_first_call(), 1251);
    EXPECT_EQ(p.c.shown("Apuins", TEMPERATURE), 1200);
}

TEST(Apuins, FaceOverlayShowsTheBacklight) {
    for (u32 level : {0u, 1u, 2u, 3u}) {
        ApuInstruments p;
        p.word("instrument_light_level") = level;
        p.c.update();
        // Levels 0 to 2 select the picture of the same number; 3 falls back to picture 0.
        EXPECT_EQ(p.shown(FACE), level == 3 ? 0 : level) << "level " << level;
    }
}

}  // namespace
