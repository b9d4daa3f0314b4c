// Duct pressure: a count in tenths of a psi stepped once per call (twice per update, once per
// layer) from the APU, the engines' N2 and two switches; its band for the bleed panel's lamp and
// the start air it latches.
#include "panel.h"

namespace {
using namespace cvt;
using namespace air_test;

// Tests the duct pressure gauge, whose count moves on every call and therefore depends on how many
// updates have run. DuctPressure sets the APU words and the engines' N2, then reads the count
// after the first and second call of an update through the two layers. Tests either run long
// enough for the count to settle or follow it call by call, and check the band and start air words
// derived from it.
enum Depth { FACE = 1, PRESSURE };
constexpr int LAYER = 2;

struct DuctPressure : Panel {
    DuctPressure() : Panel("Grdpsi", LAYER) {}
    void apu_air(u32 on_speed, u32 bleed) {
        word("apu_on_speed") = on_speed;
        word("apu_bleed_switch") = bleed;
    }
    void engines(f64 n2_1, f64 n2_2) {
        c.set(TOKEN_ENG1_N2, n2_1);
        c.set(TOKEN_ENG2_N2, n2_2);
    }
    // The second layer is drawn last, so this is the count the update ends with;
    // pressure_first_call() gives the value halfway through.
    f64 pressure() const { return c.shown(gauge, PRESSURE + layer); }
    f64 pressure_first_call() const { return c.shown(gauge, PRESSURE); }
    u32 band() { return word("duct_pressure_band"); }
};

// Without APU air the engines decide: none past 25 % gives 10, one 60, both 80, and each is one
// less with the bleed switch off. Every case starts from a fresh gauge at 10.
TEST(Grdpsi, PressureSettlesByTheApuTheBleedSwitchAndTheEngines) {
    const struct {
        u32 on_speed, bleed, ext_power;
        f64 n2_1, n2_2;
        f64 pressure;
        u32 band;
    } cases[] = {
        {1, 1, 0, 0, 0, 441, 1},   {1, 1, 1, 0, 0, 421, 1},    {1, 1, 0, 60, 60, 441, 1},   // engines not consulted
        {1, 0, 0, 0, 0, 9, 0},     {1, 0, 0, 60, 60, 9, 0},
        {0, 1, 0, 0, 0, 10, 0},    {0, 1, 0, 30, 0, 60, 0},    {0, 1, 0, 0, 30, 60, 0},     // 60 keeps the band
        {0, 1, 0, 30, 30, 80, 2},  {0, 0, 0, 0, 0, 9, 0},      {0, 0, 0, 30, 0, 59, 0},
        {0, 0, 0, 30, 30, 79, 2},
        {0, 1, 0, 25, 30, 10, 0},  {0, 1, 0, 25, 25, 10, 0},   // exactly 25 %: neither running nor stopped
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "on speed " << k.on_speed << ", APU bleed " << k.bleed << ", EXT PWR "
                                        << k.ext_power << ", N2 " << k.n2_1 << "/" << k.n2_2);
        DuctPressure p;
        p.apu_air(k.on_speed, k.bleed);
        p.word("ext_power_switch") = k.ext_power;
        p.engines(k.n2_1, k.n2_2);
        // 600 calls are ample: the climb from 10 to 441 at two a call needs about 216.
        p.c.update(300);
        EXPECT_EQ(p.pressure_first_call(), k.pressure);
        EXPECT_EQ(p.pressure(), k.pressure);
        EXPECT_EQ(p.band(), k.band);
    }
}

TEST(Grdpsi, ApuAirClimbsTwoTenthsACallFromTheZeroStop) {
    DuctPressure p;
    p.apu_air(1, 1);
    p.c.update();
    EXPECT_EQ(p.pressure_first_call(), 12);
    EXPECT_EQ(p.pressure(), 14);
    EXPECT_EQ(p.band(), 0);
    // Twenty updates are forty calls of two tenths: 14 + 80 = 94. The thirty after them add 120,
    // giving 214.
    p.c.update(20);   // 94: between 60 and 200
    EXPECT_EQ(p.pressure(), 94);
    EXPECT_EQ(p.band(), 2);
    p.c.update(30);   // 214: normal
    EXPECT_EQ(p.pressure(), 214);
    EXPECT_EQ(p.band(), 1);
}

TEST(Grdpsi, ABandSetBeforeStaysAtExactly60) {
    DuctPressure p;
    // Preset because a fresh gauge settling at 60 reads band 0. Ending at 2 here shows that 60
    // writes no band at all.
    p.word("duct_pressure_band") = 2;
    p.apu_air(0, 1);
    p.engines(40, 0);
    p.c.update(5);
    EXPECT_EQ(p.pressure(), 60);
    EXPECT_EQ(p.band(), 2);
}

// The climb goes on from 60 by two a call, to 62 and 64, and does not begin again at the zero
// stop.
TEST(Grdpsi, ApuComingOnSpeedClimbsFromTheEnginesPressure) {
    DuctPressure p;
    p.apu_air(0, 1);
    p.engines(40, 0);
    p.c.update(5);
    p.word("apu_on_speed") = 1;
    p.c.update();
    EXPECT_EQ(p.pressure_first_call(), 62);
    EXPECT_EQ(p.pressure(), 64);
}

TEST(Grdpsi, ExternalPowerOnCutsASettled441To420ShownAs421) {
    DuctPressure p;
    p.apu_air(1, 1);
    p.c.update(300);
    EXPECT_EQ(p.pressure(), 441);
    p.word("ext_power_switch") = 1;
    p.c.update();
    // The first call already shows the full cut, so the pressure drops in one step and does not
    // decay.
    EXPECT_EQ(p.pressure_first_call(), 421);
    EXPECT_EQ(p.pressure(), 421);
}

TEST(Grdpsi, StartAirLatchesAbove220OnlyThroughTheApuBleedAndAnOpenSupply) {
    DuctPressure p;
    p.apu_air(1, 1);
    p.c.update(300);
    EXPECT_EQ(p.word("start_air_available"), 0u) << "no supply: not counted as start air";
    p.word("bleed_supply_on") = 1;
    p.c.update();
    EXPECT_EQ(p.word("start_air_available"), 1u);

    p.word("bleed_supply_on") = 0;       // the supply going off keeps the flag
    p.word("apu_on_speed") = 0;          // and the pressure falls to the engines' 10
    p.c.update(5);
    EXPECT_EQ(p.pressure(), 10);
    EXPECT_EQ(p.word("start_air_available"), 1u);

    // The APU bleed switch is still on here. Clearing the flag takes the open supply as well as
    // the low pressure, which is why it survived the fall above.
    p.word("bleed_supply_on") = 1;       // supply back on with the pressure low: cleared
    p.c.update();
    EXPECT_EQ(p.word("start_air_available"), 0u);
}

TEST(Grdpsi, ApuBleedOffKeepsStartAirWhileThePressureDecays) {
    DuctPressure p;
    p.word("bleed_supply_on") = 1;
    p.apu_air(1, 1);
    p.c.update(300);
    EXPECT_EQ(p.word("start_air_available"), 1u);
    // The supply stays open this time, so it is the closed bleed switch that keeps the flag from
    // being cleared while the pressure falls from 441 to 9.
    p.word("apu_bleed_switch") = 0;
    p.c.update(300);
    EXPECT_EQ(p.pressure(), 9);
    EXPECT_EQ(p.band(), 0);
    EXPECT_EQ(p.word("start_air_available"), 1u);
}

}  // namespace
