// Hydraulic switches with their label lamps, the first officer's warning lamps, brake-pressure,
// fluid pressure and quantity dials.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "quadrant.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using quadrant_test::both_layers;
using quadrant_test::Sounds;
using quadrant_test::take_requests;

// The switches in chain order: the lower row, then the upper, each from RUDDER to AILERON.
const char* const switches[8] = {
    "hyd_switch_lower_rudder", "hyd_switch_lower_stabil", "hyd_switch_lower_elevator", "hyd_switch_lower_aileron",
    "hyd_switch_upper_rudder", "hyd_switch_upper_stabil", "hyd_switch_upper_elevator", "hyd_switch_upper_aileron",
};

// Clicks add up: after area s is clicked, switches 0 to s are on and the rest off. With s = 2,
// words 0, 1 and 2 read 1 and words 3 to 7 read 0, so an area wired to the wrong word or lamp
// fails at once. Switch t has its label at depth 1 + 2t and its lever at 2 + 2t; the lit copies
// lie 16 deeper, eight pairs on.
TEST(Hydp, EachSwitchTogglesItsWordAndLightsItsOwnLabelSendingNothing) {
    host::Cockpit c;
    c.place("Hydp");
    for (int s = 0; s < 8; ++s) {
        c.click("Hydp", s);
        c.update();
        EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK}) << switches[s];
        for (int t = 0; t < 8; ++t) {
            u32 on = t <= s ? 1 : 0;
            EXPECT_EQ(c.word(switches[t]), on) << "after clicking " << switches[s];
            EXPECT_EQ(both_layers(c, "Hydp", 1 + 2 * t, 16), on) << switches[t] << " label lamp";
            EXPECT_EQ(both_layers(c, "Hydp", 2 + 2 * t, 16), on) << switches[t] << " switch";
        }
    }
    // A second click on area 1 turns that switch off again. Its label is at depth 1 + 2 * 1 = 3.
    c.click("Hydp", 1);
    c.update();
    EXPECT_EQ(c.word("hyd_switch_lower_stabil"), 0u);
    EXPECT_EQ(both_layers(c, "Hydp", 3, 16), 0) << "the lower STABIL label goes dark";
    EXPECT_TRUE(c.key_events().empty());
}

// Fowarn's lamps from top to bottom, by their depth in the chain (4, 5, 3, 2, 1).
enum FowarnDepth { LOW_TANK_UPPER = 1, OVER_HEAT_UPPER, FLIGHT_CONTR, LOW_TANK_LOWER, OVER_HEAT_LOWER };
// The values in a case's lamps are compared in this order: the lower pair, FLIGHT_CONTR, then the
// upper pair. The two lamps of a pair have equal values in each case below.
const int top_to_bottom[5] = {OVER_HEAT_LOWER, LOW_TANK_LOWER, FLIGHT_CONTR, LOW_TANK_UPPER, OVER_HEAT_UPPER};

// A lower switch off lights the lower pair only, while an upper one off lights the upper pair and
// FLIGHT_CONTR as well. FLIGHT_CONTR also lights with all switches on when both engines are below
// 25; one engine at exactly 25 is enough to keep it dark, even with the other at 0.
TEST(Fowarn, LampsFollowTheHydraulicSwitchesAndTheEnginesN2) {
    const struct {
        const char* what;
        const char* off;   // the one switch left off, or none
        f64 n2_1, n2_2;
        std::vector<f64> lamps;   // top to bottom
    } cases[] = {
        {"all on, engines running", nullptr, 60, 60, {0, 0, 0, 0, 0}},
        {"all on, both engines below 25", nullptr, 20, 20, {0, 0, 1, 0, 0}},
        {"all on, one engine at 30", nullptr, 20, 30, {0, 0, 0, 0, 0}},
        {"all on, one engine at exactly 25", nullptr, 25, 0, {0, 0, 0, 0, 0}},
        {"lower STABIL off", "hyd_switch_lower_stabil", 60, 60, {1, 1, 0, 0, 0}},
        {"lower RUDDER off", "hyd_switch_lower_rudder", 60, 60, {1, 1, 0, 0, 0}},
        {"upper AILERON off", "hyd_switch_upper_aileron", 60, 60, {0, 0, 1, 1, 1}},
        {"upper ELEVATOR off", "hyd_switch_upper_elevator", 60, 60, {0, 0, 1, 1, 1}},
    };
    for (const auto& k : cases) {
        host::Cockpit c;
        c.place("Fowarn");
        // All switches go on first, because on a fresh cockpit every lamp is lit and the effect of
        // a single switch could not be told apart.
        for (const char* s : switches) c.word(s) = 1;
        if (k.off) c.word(k.off) = 0;
        c.set(TOKEN_ENG1_N2, k.n2_1);
        c.set(TOKEN_ENG2_N2, k.n2_2);
        c.update();
        std::vector<f64> lamps;
        for (int d : top_to_bottom) lamps.push_back(both_layers(c, "Fowarn", d, 5));
        EXPECT_EQ(lamps, k.lamps) << k.what;
    }
}

// No word or engine value is set here, so this fixes the starting picture that the cases above
// have to override.
TEST(Fowarn, EveryLampIsLitOnACockpitJustLoaded) {
    host::Cockpit c;
    c.place("Fowarn");
    c.update();
    for (int d : top_to_bottom) EXPECT_EQ(both_layers(c, "Fowarn", d, 5), 1) << "depth " << d;
}

TEST(Fobrake, BothNeedlesRead3200OnPowerAndRestWithout) {
    host::Cockpit c;
    c.place("Fobrake");
    // Both states run in one cockpit, power first, so the second pass proves that the needles fall
    // back from 3200 to 0 and not merely that they start there.
    for (u32 battery : {1u, 0u}) {
        c.word("battery_on") = battery;
        c.update();
        for (int d : {2, 3}) EXPECT_EQ(both_layers(c, "Fobrake", d, 3), battery ? 3200 : 0) << "depth " << d;
    }
}

// Values are held to each dial's range: pressure from 0 to 14500000, quantity from 0 to 20000. A
// host value of 25000 therefore shows as 25000 on the pressure needle but as 20000 on the quantity
// needle. Below zero and NaN both read 0.
TEST(HydraulicDials, PressureAndQuantityShowTheHostHeldOnTheirScales) {
    constexpr f64 nan_value = std::numeric_limits<f64>::quiet_NaN();
    const struct {
        f64 host, pressure, quantity;
    } cases[] = {{0, 0, 0},
                 {3000, 3000, 3000},
                 {16384, 16384, 16384},
                 {25000, 25000, 20000},
                 {-5, 0, 0},
                 {2e7, 14500000, 20000},
                 {nan_value, 0, 0}};
    const struct {
        const char* gauge;
        u32 pressure, quantity;
    } systems[] = {{"Fouti", TOKEN_HYD_UTIL_PRESSURE, TOKEN_HYD_UTIL_QUANTITY},
                   {"Foflt", TOKEN_HYD_FLIGHT_PRESSURE, TOKEN_HYD_FLIGHT_QUANTITY}};
    for (const auto& s : systems) {
        // A new cockpit for each system leaves the other system's variables untouched, which is
        // why the other dial is expected to stay at 0 for every value.
        host::Cockpit c;
        c.place("Fouti");
        c.place("Foflt");
        for (const auto& k : cases) {
            c.set(s.pressure, k.host);
            c.set(s.quantity, k.host);
            c.update();
            EXPECT_EQ(both_layers(c, s.gauge, 2, 3), k.pressure) << s.gauge << " pressure at " << k.host;
            EXPECT_EQ(both_layers(c, s.gauge, 3, 3), k.quantity) << s.gauge << " quantity at " << k.host;
            // The comparison goes through std::string because comparing two char pointers would
            // compare addresses, not text.
            const char* other = std::string(s.gauge) == "Fouti" ? "Foflt" : "Fouti";
            EXPECT_EQ(both_layers(c, other, 2, 3), 0) << other << " reads its own system";
        }
    }
}

}  // namespace
