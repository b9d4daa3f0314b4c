// Tank quantity dials: the wing tanks and the centre tank clamped to their scales, with or
// without power; the centre tank's test stands its needle at mid-scale for five seconds.
#include <gtest/gtest.h>

#include <limits>

#include "../frame/both_layers.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr f64 nan_value = std::numeric_limits<f64>::quiet_NaN();
enum FuelrlDepth { RIGHT_TANK = 2, LEFT_TANK };
enum FuelcDepth { TEST_SWITCH = 2, CENTRE_TANK };
// Three depths make up a layer, so the needle at depth 2 has its twin at 5. Both enums start at 2
// because depth 1 is not a needle or switch.
constexpr int LAYER = 3;

f64 shown(host::Cockpit& c, const char* gauge, int depth) { return layers_test::shown_alike(c, gauge, depth, LAYER); }

TEST(FuelQuantity, EachTankNeedleShowsItsTankWithinItsScaleWithOrWithoutPower) {
    const struct {
        const char* gauge;
        int depth;
        u32 token;
        f64 full;
    } needles[] = {{"Fuelrl", RIGHT_TANK, TOKEN_FUEL_QTY_RIGHT, 1280},
                   {"Fuelrl", LEFT_TANK, TOKEN_FUEL_QTY_LEFT, 1280},
                   {"Fuelc", CENTRE_TANK, TOKEN_FUEL_QTY_CENTER, 830}};
    for (const auto& n : needles) {
        // The rows are built from each needle's own full scale: for the centre tank 831 and 1500
        // both stop at 830. Values below zero and NaN rest at 0.
        const struct {
            f64 tank, shown;
        } cases[] = {{0, 0}, {415.5, 415.5}, {n.full, n.full}, {n.full + 1, n.full}, {1500, n.full},
                     {-3, 0}, {nan_value, 0}};
        host::Cockpit c;
        c.place(n.gauge);
        for (u32 battery : {0u, 1u}) {
            c.word("battery_on") = battery;
            for (const auto& k : cases) {
                // All three tanks go to 100 first and the tested one is set last. No row expects
                // 100, so a needle that reads the wrong tank is caught.
                for (const auto& other : needles) c.set(other.token, 100);
                c.set(n.token, k.tank);
                c.update();
                EXPECT_EQ(shown(c, n.gauge, n.depth), k.shown) << n.gauge << " depth " << n.depth << " at " << k.tank;
            }
        }
    }
}

struct CentreTank {
    host::Cockpit c;
    CentreTank() { c.place("Fuelc"); }
    void test_at(f64 seconds) {
        c.set_clock(seconds);
        c.click("Fuelc", 0);
    }
    // Each call runs exactly one update, and the tests count on this: the switch picture can lag
    // the needle by one update at the end of a test.
    f64 needle_at(f64 seconds) {
        c.set_clock(seconds);
        c.update();
        return shown(c, "Fuelc", CENTRE_TANK);
    }
    f64 test_switch() { return shown(c, "Fuelc", TEST_SWITCH); }
};

TEST(CentreTankTest, StandsTheNeedleAtMidScaleWhateverTheTankForFiveWholeSeconds) {
    for (f64 tank : {0.0, 300.0, 900.0}) {
        CentreTank t;
        t.c.set(TOKEN_FUEL_QTY_CENTER, tank);
        t.test_at(200.4);
        EXPECT_TRUE(t.c.key_events().empty());
        for (u32 s = 0; s < SOUND_COUNT; ++s) EXPECT_EQ(t.c.sound_flag(s), 0) << "no sound " << s;
        // Seconds count from 200, the whole second of the click, so 205.99 is still within the
        // fifth and 206.0 ends the test. Mid-scale is 415, half of 830.
        for (f64 at : {200.4, 203.0, 205.99}) {
            EXPECT_EQ(t.needle_at(at), 415) << "tank " << tank << " at " << at;
            EXPECT_EQ(t.test_switch(), 1) << "held";
        }
        // The switch stands before the needle that ends the test, so it is released an update later.
        EXPECT_EQ(t.needle_at(206.0), tank > 830 ? 830 : tank) << "back to the tank";
        // The clock is still in second 206. What releases the switch is the extra update, which
        // draws it after the needle has ended the test.
        EXPECT_EQ(t.needle_at(206.05), tank > 830 ? 830 : tank);
        EXPECT_EQ(t.test_switch(), 0) << "released";
    }
}

TEST(CentreTankTest, AClickDuringTheTestRestartsItsFiveSeconds) {
    CentreTank t;
    t.c.set(TOKEN_FUEL_QTY_CENTER, 100);
    t.test_at(10);
    // The result is not needed; the call runs an update in mid-test. The first click would end at
    // 16, so 415 at 19.9 proves the restart from 14.
    t.needle_at(14);
    t.test_at(14.5);
    EXPECT_EQ(t.needle_at(19.9), 415);
    EXPECT_EQ(t.needle_at(20), 100);
}

TEST(CentreTankTest, EndsAtOnceWhenTheClockReadsBeforeTheClicksWholeSecond) {
    // The limit is the click's whole second, not its exact time: after 200.4 a clock of 200.0
    // keeps the test running and 199.9 ends it. A clock at 0 is valid too, as the third row shows.
    const struct {
        f64 clicked, next, needle;
    } cases[] = {{200.4, 200.0, 415}, {200.4, 199.9, 100}, {0.5, 0, 415}, {3, 2.9, 100}};
    for (const auto& k : cases) {
        CentreTank t;
        t.c.set(TOKEN_FUEL_QTY_CENTER, 100);
        t.test_at(k.clicked);
        EXPECT_EQ(t.needle_at(k.next), k.needle) << "clicked at " << k.clicked << ", clock " << k.next;
    }
}

TEST(CentreTankTest, WorksTheSameWithThePanelLightsOff) {
    CentreTank t;
    t.c.set(TOKEN_PANEL_LIGHTS, 0);
    t.test_at(30);
    EXPECT_EQ(t.needle_at(31), 415);
    // Depth 4 is the first element of the second layer. It is hidden with the lights at 0, while
    // the needle is still driven in both layers.
    EXPECT_TRUE(t.c.hidden("Fuelc", 1 + LAYER));
}

}  // namespace
