// Cabin pressure indications: the differential pressure steps with the aircraft's altitude and
// holds on every bound, the altitude pointer and the cabin rate of climb stop at their dials' ends.
#include <gtest/gtest.h>

#include <cmath>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

// Checks the differential pressure dial and the cabin rate of climb by setting host values and
// updating. PressureDial::at() sets an altitude, compares both layers of the needle with the
// shared pressure word and returns that word. The pressure depends on earlier altitudes as well as
// the present one, so tests of held values start from a new dial.
constexpr const char* D = "Diffpress";
enum DiffpressDepth { ALTITUDE_POINTER = 2, PRESSURE_NEEDLE };
constexpr int D_LIT = 3;

struct PressureDial {
    host::Cockpit c;
    PressureDial() { c.place(D); }
    u32 at(f64 altitude) {
        c.set(TOKEN_ALTITUDE, altitude);
        c.update();
        EXPECT_EQ(c.shown(D, PRESSURE_NEEDLE), c.word("cabin_diff_pressure"));
        EXPECT_EQ(c.shown(D, PRESSURE_NEEDLE + D_LIT), c.word("cabin_diff_pressure"));
        return c.word("cabin_diff_pressure");
    }
};

TEST(Diffpress, DifferentialPressureStepsWithTheAltitude) {
    const struct {
        f64 altitude;
        u32 pressure;
    } rows[] = {{50, 10},     {-500, 10},    {2000, 22},    {3500, 24},    {5000, 27},    {7000, 30},
                {9000, 36},   {11000, 42},   {14000, 50},   {20000, 65},   {32000, 75},   {35500, 77},
                {37500, 84},  {38000.5, 100}, {45000, 100}, {100.5, 22},   {99.5, 10}};
    // One dial serves all rows, so each must leave the step before it: 100.5 ft falls from 100 to
    // 22, and 99.5 ft on to 10.
    PressureDial d;
    for (const auto& r : rows) EXPECT_EQ(d.at(r.altitude), r.pressure) << r.altitude << " ft";
}

// At 3000 ft the result is 22 coming from 2000 but 24 coming from 3500, since neither neighbouring
// step includes its bound. An altitude that is not a number matches no step and holds too.
TEST(Diffpress, OnABoundOrBetween36000And37000FtThePressureKeepsItsLastValue) {
    const struct {
        f64 from, to;
        u32 held;
    } cases[] = {{2000, 3000, 22},   {3500, 3000, 24},   {14000, 15500, 50}, {20000, 15500, 65},
                 {35500, 36500, 77}, {37500, 36500, 84}, {37500, 38000, 84}, {32000, 30000, 75},
                 {20000, std::nan(""), 65}};
    for (const auto& k : cases) {
        PressureDial d;
        d.at(k.from);
        EXPECT_EQ(d.at(k.to), k.held) << "from " << k.from << " to " << k.to << " ft";
    }
}

TEST(Diffpress, ThePressureStartsAtTheDialsZeroWhenTheFirstAltitudeIsOnABound) {
    PressureDial d;
    // No update has run before this one, so there is no earlier step to hold.
    EXPECT_EQ(d.at(100), 10u);
}

TEST(Diffpress, AltitudePointerStopsAtTheInnerScalesEnds) {
    const struct {
        f64 altitude, shown;
    } cases[] = {{25000, 25000}, {60000, 50000}, {-100, 0}, {std::nan(""), 0}};
    PressureDial d;
    for (const auto& k : cases) {
        d.c.set(TOKEN_ALTITUDE, k.altitude);
        d.c.update();
        EXPECT_EQ(d.c.shown(D, ALTITUDE_POINTER), k.shown) << k.altitude << " ft";
        EXPECT_EQ(d.c.shown(D, ALTITUDE_POINTER + D_LIT), k.shown) << k.altitude << " ft";
    }
}

// The limit applies after the division: 9000 gives 3000, shown as 2000. The last case follows a
// reading of 33.3, so a rate that is not a number returns the needle to 0 instead of holding it.
TEST(Cabvs, CabinClimbsAtAThirdOfTheAircraftsRateWithinTwoThousandFeetAMinute) {
    const struct {
        f64 vertical_speed, shown;
    } cases[] = {{3000, 1000}, {-1500, -500}, {6000, 2000}, {9000, 2000},   {-6000, -2000},
                 {-9000, -2000}, {0, 0},      {100, 100.0 / 3}, {std::nan(""), 0}};
    host::Cockpit c;
    c.place("Cabvs");
    for (const auto& k : cases) {
        c.set(TOKEN_VERTICAL_SPEED, k.vertical_speed);
        c.update();
        EXPECT_EQ(c.shown("Cabvs", 2), k.shown) << "vertical speed " << k.vertical_speed;
        EXPECT_EQ(c.shown("Cabvs", 4), k.shown) << "vertical speed " << k.vertical_speed;
    }
}

}  // namespace
