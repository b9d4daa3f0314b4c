// The four electrical meters: each reading is a host value plus an offset chosen by the meter
// selectors and the switches, some positions holding the last reading.
#include <gtest/gtest.h>

#include <limits>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Acdc";
// Distance from a picture to its lit copy: AC_VOLTS at depth 3 is repeated at depth 8.
constexpr int LAYER = 5;
enum Depth { FACE = 1, CPS, AC_VOLTS, DC_VOLTS, DC_AMPS };
// NaN is neither below, above nor equal to any number, so it tests which way a meter goes when its
// comparisons all fail.
constexpr f64 nan_value = std::numeric_limits<f64>::quiet_NaN();

// A powered overhead with the meters' gauge placed.
struct Overhead {
    host::Cockpit c;
    Overhead() {
        c.place(G);
        // Without battery power the meters rest at zero, which would hide the readings these tests
        // look for.
        c.word("battery_on") = 1;
    }
    // Each call runs one update before reading. That matters for positions that hold a reading,
    // since what they hold comes from the update before.
    f64 meter(int depth) {
        c.update();
        f64 unlit = c.shown(G, depth), lit = c.shown(G, depth + LAYER);
        EXPECT_EQ(unlit, lit) << "both layers read alike";
        return unlit;
    }
    void dc_selector(u32 s) { c.word("dc_meter_selector") = s; }
    void ac_selector(u32 s) { c.word("ac_meter_selector") = s; }
};

struct MeterCase {
    u32 selector;
    u32 ext_power;
    f64 host;
    f64 reading;
};

TEST(Acdc, DcAmpsReadsTheHostCurrentWithTheSelectorsOffset) {
    // Selector 4 is the one position here that looks at external power: 50 reads 35 with the
    // switch at 0 and 50 with it at 1.
    const MeterCase cases[] = {
        {0, 0, 50, 0},      {1, 0, 50, 50},    {2, 0, 50, 48},   {3, 0, 50, 56},
        {4, 0, 50, 35},     {4, 1, 50, 50},    {5, 0, 50, 58},   {6, 0, 50, 47},
        {7, 0, 50, 54},     {2, 0, 0, -2},     {4, 0, 0, -15},   {6, 0, 1.5, -1},
        {1, 0, -0.9, 0},    {3, 0, -20.7, -14}, {1, 0, nan_value, 0},
    };
    Overhead o;
    for (const MeterCase& k : cases) {
        o.dc_selector(k.selector);
        o.c.word("ext_power_switch") = k.ext_power;
        o.c.set(TOKEN_DC_AMPS, k.host);
        EXPECT_EQ(o.meter(DC_AMPS), k.reading)
            << "selector " << k.selector << ", EXT PWR " << k.ext_power << ", host " << k.host;
    }
}

TEST(Acdc, DcVoltsOffsetDependsOnWhichSideOf66VoltsTheBusReads) {
    // Both arrays are indexed by selector. Selector 1 subtracts 18 above 66 V and adds 5 below it,
    // so 70 reads 52 and 60 reads 65. The -1 entries only fill the place of selector 4 and are not
    // compared.
    const f64 above[8] = {0, 52, 50, 51, -1, 52, 50, 51};   // v = 70; selector 4 below
    const f64 below[8] = {0, 65, 64, 63, -1, 62, 63, 66};   // v = 60
    Overhead o;
    for (u32 s = 0; s < 8; ++s) {
        // Selector 4 also depends on the external power switch and has its own test.
        if (s == 4) continue;
        o.dc_selector(s);
        o.c.set(TOKEN_DC_VOLTS, 70);
        EXPECT_EQ(o.meter(DC_VOLTS), above[s]) << "selector " << s << " at 70 V";
        o.c.set(TOKEN_DC_VOLTS, 60);
        EXPECT_EQ(o.meter(DC_VOLTS), below[s]) << "selector " << s << " at 60 V";
    }
}

TEST(Acdc, DcVoltsOnSelector4DependsOnExternalPowerWhateverTheBusReads) {
    // The offset is -18 with external power and -20 without, on both sides of 66 V and at 66
    // itself: 66 reads 48 or 46. This position does not hold, so NaN reads 0 here.
    const MeterCase cases[] = {{4, 1, 66, 48}, {4, 0, 66, 46}, {4, 1, 70, 52}, {4, 0, 70, 50},
                               {4, 1, 60, 42}, {4, 0, 60, 40}, {4, 0, nan_value, 0}};
    Overhead o;
    for (const MeterCase& k : cases) {
        o.dc_selector(k.selector);
        o.c.word("ext_power_switch") = k.ext_power;
        o.c.set(TOKEN_DC_VOLTS, k.host);
        EXPECT_EQ(o.meter(DC_VOLTS), k.reading) << "EXT PWR " << k.ext_power << ", host " << k.host;
    }
}

TEST(Acdc, DcVoltsAtExactly66KeepsThePreviousReadingWithinTheDial) {
    // Each case first makes a reading and then moves to a bus value that is neither above nor
    // below 66. The old reading is held within 0 to 90: 200 V on selector 1 reads 182 and is held
    // at 90, while -50 V reads -45 and is held at 0.
    const struct {
        const char* what;
        u32 selector_before;
        f64 volts_before;
        u32 selector_after;
        f64 volts_after;
        f64 held;
    } cases[] = {
        {"selector 1 keeps 52", 1, 70, 1, 66, 52},
        {"a selector change keeps the old reading", 1, 60, 7, 66, 65},
        {"selector 0 at 66 V keeps it too", 2, 70, 0, 66, 50},
        {"a reading above 90 is held at 90", 1, 200, 1, 66, 90},
        {"a reading below 0 is held at 0", 1, -50, 1, 66, 0},
        {"a NaN bus reading holds like 66 V", 3, 60, 3, nan_value, 63},
    };
    for (const auto& k : cases) {
        // A held reading would carry over into the next case, so each one starts with a new
        // overhead.
        Overhead o;
        o.dc_selector(k.selector_before);
        o.c.set(TOKEN_DC_VOLTS, k.volts_before);
        // The result is not needed, but the update inside is: it produces the reading that the
        // next one has to hold.
        o.meter(DC_VOLTS);
        o.dc_selector(k.selector_after);
        o.c.set(TOKEN_DC_VOLTS, k.volts_after);
        EXPECT_EQ(o.meter(DC_VOLTS), k.held) << k.what;
        // Holding feeds the reading back into itself, so a second update shows that it does not
        // drift.
        EXPECT_EQ(o.meter(DC_VOLTS), k.held) << k.what << ", on the next update too";
    }
}

// Selector 1 reads only with the APU generator switch at exactly 1, so 2 gives 0 just as 0 does.
// Selector 7 needs external power and ignores the APU generator.
TEST(Acdc, AcVoltsReadsBusAOrBOrExternalPowerBySelector) {
    const struct {
        u32 selector, apu_gen, ext_power;
        f64 reading;
    } cases[] = {
        {0, 1, 1, 0},   {1, 1, 0, 204}, {1, 0, 0, 0},   {1, 2, 0, 0},   {2, 0, 0, 207},
        {3, 0, 0, 205}, {4, 0, 0, 206}, {5, 0, 0, 288}, {6, 0, 0, 290}, {7, 0, 1, 270},
        {7, 1, 0, 0},
    };
    Overhead o;
    // The fractions show that readings are cut to whole numbers: 115.5 on selector 2 reads 207,
    // and 200.2 on selector 5 reads 288.
    o.c.set(TOKEN_AC_VOLTS_A, 115.5);
    o.c.set(TOKEN_AC_VOLTS_B, 200.2);
    for (const auto& k : cases) {
        o.ac_selector(k.selector);
        o.c.word("apu_gen_switch") = k.apu_gen;
        o.c.word("ext_power_switch") = k.ext_power;
        EXPECT_EQ(o.meter(AC_VOLTS), k.reading)
            << "selector " << k.selector << ", APU gen " << k.apu_gen << ", EXT PWR " << k.ext_power;
    }
}

TEST(Acdc, CpsReadsTheGeneratorsOrExternalPowerBySelector) {
    const struct {
        // Selectors 2 to 4 follow generator 1 and 5 and 6 generator 2: 20.9 + 5 = 25.9 reads 25,
        // and 11 + 2 reads 13. Selector 1 is missing because it can hold its reading and needs a
        // sequence.
        u32 selector, ext_power;
        f64 reading;
    } cases[] = {{0, 1, 0}, {2, 0, 25}, {3, 0, 22}, {4, 0, 23}, {5, 0, 13},
                 {6, 0, 17}, {7, 1, 18}, {7, 0, 0}};
    Overhead o;
    o.c.set(TOKEN_GEN1_VALUE, 20.9);
    o.c.set(TOKEN_GEN2_VALUE, 11);
    for (const auto& k : cases) {
        o.ac_selector(k.selector);
        o.c.word("ext_power_switch") = k.ext_power;
        EXPECT_EQ(o.meter(CPS), k.reading) << "selector " << k.selector << ", EXT PWR " << k.ext_power;
    }
}

TEST(Acdc, CpsOnTheApuReads400HzOr402HzAndHoldsBetween) {
    // The steps share one overhead and must run in this order, because a held reading is whatever
    // the step before left. Exactly 10 counts as neither below nor above. With the switch at 2 the
    // reading stays 20 although both engines at 30 would otherwise give 22, and switching off
    // leaves 0 as the value to hold.
    const struct {
        const char* what;
        u32 apu_gen;
        f64 n2_1, n2_2;
        f64 reading;
    } steps[] = {
        {"both engines below 10 %: 400 Hz", 1, 0, 5, 20},
        {"both above: 402 Hz", 1, 30, 40, 22},
        {"one at 30 and one at 5: the last reading stays", 1, 30, 5, 22},
        {"one exactly at 10: stays", 1, 10, 5, 22},
        {"both below again", 1, 5, 5, 20},
        {"APU generator on test: stays", 2, 30, 30, 20},
        {"APU generator off: 0", 0, 30, 30, 0},
        {"mixed engines after 0: stays 0", 1, 30, 5, 0},
    };
    Overhead o;
    o.ac_selector(1);
    for (const auto& s : steps) {
        o.c.word("apu_gen_switch") = s.apu_gen;
        o.c.set(TOKEN_ENG1_N2, s.n2_1);
        o.c.set(TOKEN_ENG2_N2, s.n2_2);
        EXPECT_EQ(o.meter(CPS), s.reading) << s.what;
    }
}

TEST(Acdc, CpsHeldReadingIsLimitedToTheDial) {
    Overhead o;
    o.ac_selector(2);
    o.c.set(TOKEN_GEN1_VALUE, 500);
    // The direct reading is not limited: 500 + 5 shows 505. Only when selector 1 holds it, with
    // the APU generator switch at 2, is it brought down to 360.
    EXPECT_EQ(o.meter(CPS), 505);
    o.ac_selector(1);
    o.c.word("apu_gen_switch") = 2;
    EXPECT_EQ(o.meter(CPS), 360);
    o.ac_selector(5);
    o.c.set(TOKEN_GEN2_VALUE, -30);
    // The lower end works the same way: -30 + 2 shows -28 directly and becomes 0 once held.
    EXPECT_EQ(o.meter(CPS), -28);
    o.ac_selector(1);
    EXPECT_EQ(o.meter(CPS), 0);
}

TEST(Acdc, EveryMeterRestsAtZeroWithoutBatteryPower) {
    Overhead o;
    o.dc_selector(3);
    o.ac_selector(2);
    o.c.set(TOKEN_DC_AMPS, 40);
    o.c.set(TOKEN_DC_VOLTS, 70);
    o.c.set(TOKEN_AC_VOLTS_A, 115);
    o.c.set(TOKEN_GEN1_VALUE, 20);
    // All four must be away from zero first, or the zeros checked after the battery goes off would
    // prove nothing.
    for (int d : {CPS, AC_VOLTS, DC_VOLTS, DC_AMPS}) EXPECT_NE(o.meter(d), 0) << "powered, depth " << d;
    o.c.word("battery_on") = 0;
    for (int d : {CPS, AC_VOLTS, DC_VOLTS, DC_AMPS}) EXPECT_EQ(o.meter(d), 0) << "unpowered, depth " << d;
}

TEST(Acdc, SelectorKnobsDriveTheMeters) {
    host::Cockpit c;
    c.place("Acdcsw");
    c.place(G);
    c.word("battery_on") = 1;
    // With no host current only the selector's offset is left. Selectors 0 and 1 would both read 0
    // and selector 3 would read 6, so -2 shows that exactly two clicks arrived.
    c.set(TOKEN_DC_AMPS, 0);
    c.click("Acdcsw", 3);   // DC knob up: 1
    c.click("Acdcsw", 3);   // 2
    c.update();
    EXPECT_EQ(c.shown(G, DC_AMPS), -2);
}

}  // namespace
