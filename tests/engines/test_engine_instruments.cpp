// Engine instruments: each needle shows its host variable clamped to its dial, the pressure-ratio
// pointers rescaled; the fuel temperature needles follow the fuel pump switches and the battery.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../frame/both_layers.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using layers_test::shown_alike;

// Sets host variables by token, runs an update and compares what each needle shows with tables of
// host values and expected readings. The dials table ties a needle's gauge and depth to its token,
// engine and readings, and the first two tests walk it, so a new needle needs one more row. The
// later tests compare pressure ratio pointers across gauges and drive the fuel temperature through
// the battery and pump words. Each test builds its own cockpit, so no state passes between tests.
constexpr f64 nan_value = std::numeric_limits<f64>::quiet_NaN();

struct Reading {
    f64 host, shown;
};

const std::vector<Reading> percent_rpm = {{0, 0}, {55.5, 55.5}, {100, 100}, {120, 120}, {130, 120},
                                          {-4, 0}, {nan_value, 0}};
// The pointer shows 2 * (host - 1) + 1: 1.2 gives 1.4, and 1.39 just reaches the top of 1.78. A
// host value of 1.5 would give 2.0 and is held there.
const std::vector<Reading> pressure_ratio = {{1.0, 1.0}, {1.2, 1.4}, {1.39, 1.78}, {1.5, 1.78}, {0.9, 1.0},
                                             {-3, 1.0}, {nan_value, 1.0}};
const std::vector<Reading> turbine_gas = {{0, 0}, {2500, 2500}, {3800, 3800}, {5000, 3800}, {-1, 0}, {nan_value, 0}};
// The one dial whose lower end is not where NaN lands: NaN must show 0, while a value too low
// stops at -4681.
const std::vector<Reading> oil_temperature = {{-5000, -4681}, {-4681, -4681}, {-100, -100}, {8000, 8000},
                                              {16384, 16384}, {20000, 16384}, {nan_value, 0}};
const std::vector<Reading> oil_pressure = {{0, 0}, {12000, 12000}, {32768, 32768}, {40000, 32768}, {-2, 0},
                                           {nan_value, 0}};

// The depth is that of the unlit copy; adding the layer size gives the lit one.
struct Dial {
    const char* gauge;
    int layer;
    int depth;
    int engine;
    u32 token;
    const std::vector<Reading>* readings;
};

const Dial dials[] = {
    {"Engn1", 5, 2, 2, TOKEN_ENG2_EPR, &pressure_ratio},  {"Engn1", 5, 3, 2, TOKEN_ENG2_N1, &percent_rpm},
    {"Engn1", 5, 4, 1, TOKEN_ENG1_EPR, &pressure_ratio},  {"Engn1", 5, 5, 1, TOKEN_ENG1_N1, &percent_rpm},
    {"Engtgt", 3, 2, 2, TOKEN_ENG2_TGT, &turbine_gas},    {"Engtgt", 3, 3, 1, TOKEN_ENG1_TGT, &turbine_gas},
    {"Eng1n2", 3, 2, 1, TOKEN_ENG1_EPR, &pressure_ratio}, {"Eng1n2", 3, 3, 1, TOKEN_ENG1_N2, &percent_rpm},
    {"Eng2n2", 3, 2, 2, TOKEN_ENG2_EPR, &pressure_ratio}, {"Eng2n2", 3, 3, 2, TOKEN_ENG2_N2, &percent_rpm},
    {"Eng1ins", 4, 3, 1, TOKEN_ENG1_OIL_TEMP, &oil_temperature},
    {"Eng1ins", 4, 4, 1, TOKEN_ENG1_OIL_PRESSURE, &oil_pressure},
    {"Eng2ins", 4, 3, 2, TOKEN_ENG2_OIL_TEMP, &oil_temperature},
    {"Eng2ins", 4, 4, 2, TOKEN_ENG2_OIL_PRESSURE, &oil_pressure},
};

TEST(EngineInstruments, EveryNeedleShowsItsOwnHostValueWithinItsDialWithOrWithoutPower) {
    for (const Dial& d : dials) {
        host::Cockpit c;
        c.place(d.gauge);
        // The battery word starts at 0, so power goes on first and off second; both passes expect
        // the same readings.
        for (u32 battery : {1u, 0u}) {
            c.word("battery_on") = battery;
            for (const Reading& r : *d.readings) {
                c.set(d.token, r.host);
                c.update();
                EXPECT_DOUBLE_EQ(shown_alike(c, d.gauge, d.depth, d.layer), r.shown)
                    << d.gauge << " depth " << d.depth << " at " << r.host << ", battery " << battery;
            }
        }
    }
}

TEST(EngineInstruments, EachNeedleReadsOnlyItsOwnEngine) {
    host::Cockpit c;
    for (const char* g : {"Engn1", "Engtgt", "Eng1n2", "Eng2n2", "Eng1ins", "Eng2ins"}) c.place(g);
    // Both values lie inside every dial, so no clamp can hide swapped engines. The pressure ratio
    // tokens stand in two rows each and get the same value twice.
    for (const Dial& d : dials) c.set(d.token, d.engine == 1 ? 1.1 : 1.3);
    c.update();
    for (const Dial& d : dials) {
        const f64 host = d.engine == 1 ? 1.1 : 1.3;
        // The table's address marks the rescaled pointers: 1.1 must show 1.2 and 1.3 must show
        // 1.6.
        const f64 expected = d.readings == &pressure_ratio ? 2 * (host - 1) + 1 : host;
        EXPECT_DOUBLE_EQ(c.shown(d.gauge, d.depth), expected) << d.gauge << " depth " << d.depth;
    }
}

TEST(EngineInstruments, PressureRatioPointersOfTheN1AndN2GaugesAgree) {
    host::Cockpit c;
    for (const char* g : {"Engn1", "Eng1n2", "Eng2n2"}) c.place(g);
    for (f64 ratio : {1.0, 1.07, 1.3, 1.6}) {
        c.set(TOKEN_ENG1_EPR, ratio);
        // The offset keeps the engines apart, so crossed pointers differ. At 1.6 both are past the
        // dial's top and only the clamps are compared.
        c.set(TOKEN_ENG2_EPR, ratio + 0.01);
        c.update();
        EXPECT_EQ(c.shown("Engn1", 4), c.shown("Eng1n2", 2)) << "engine 1 at " << ratio;
        EXPECT_EQ(c.shown("Engn1", 2), c.shown("Eng2n2", 2)) << "engine 2 at " << ratio;
    }
}

TEST(EngineInstruments, FuelTemperatureFollowsTheFuelPumpSwitchAndRestsWithoutPower) {
    // The rows run in order on one cockpit; the last repeats the first to show that the needle
    // recovers after a power loss.
    const struct {
        u32 battery, pump;
        f64 shown;
    } cases[] = {{1, 1, 950}, {1, 0, 850}, {0, 1, 0}, {0, 0, 0}, {1, 1, 950}};
    const struct {
        const char* gauge;
        const char* pump;
        const char* other_pump;
    } columns[] = {{"Eng1ins", "fuel_pump_switch_1", "fuel_pump_switch_2"},
                   {"Eng2ins", "fuel_pump_switch_2", "fuel_pump_switch_1"}};
    for (const auto& col : columns) {
        host::Cockpit c;
        c.place(col.gauge);
        c.update();
        EXPECT_EQ(c.shown(col.gauge, 2), 0) << col.gauge << ": at rest before power";
        for (const auto& k : cases) {
            c.word("battery_on") = k.battery;
            c.word(col.pump) = k.pump;
            // The other switch is set the opposite way, so a needle following the wrong pump would
            // show 850 for 950.
            c.word(col.other_pump) = 1 - k.pump;
            c.update();
            EXPECT_EQ(shown_alike(c, col.gauge, 2, 4), k.shown)
                << col.gauge << ": battery " << k.battery << ", pump " << k.pump;
        }
    }
}

TEST(EngineInstruments, FuelPumpSwitchOnTheFuelPanelWarmsItsEnginesFuelTemperature) {
    host::Cockpit c;
    c.place("Cutoff");
    c.place("Eng1ins");
    c.place("Eng2ins");
    c.word("battery_on") = 1;
    const int pump_switch_2 = 5;
    c.click("Cutoff", pump_switch_2);
    c.update();
    EXPECT_EQ(c.shown("Eng2ins", 2), 950);
    EXPECT_EQ(c.shown("Eng1ins", 2), 850);
}

}  // namespace
