// Master warning and master caution lamps and the ground-crew horn.
#include <gtest/gtest.h>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Masterwarn";
// Distance between the two layers: the caution lamp is at depths 1 and 3, the warning lamp at 2
// and 4.
constexpr int LIT = 2;
enum Depth { CAUTION = 1, WARNING };

// The defaults describe a normal aircraft with both lamps dark and no horn, so a case names just
// the fields that depart from it. Designated initializers must follow the order of declaration, so
// moving a field here can break the cases.
struct Aircraft {
    f64 n2_1 = 60, n2_2 = 60;
    u32 ground_power = 0;
    f64 parking_brake = 32767;
    f64 fuel = 5000;
    u32 caution_test = 0;
    u32 start_1 = 1, start_2 = 1;
};

struct Case {
    const char* what;
    Aircraft a;
    f64 warning, caution;
    bool horn;
};

// Writes every field, defaults included, so a case does not depend on what a new cockpit starts
// with.
void set(host::Cockpit& c, const Aircraft& a) {
    c.set(TOKEN_ENG1_N2, a.n2_1);
    c.set(TOKEN_ENG2_N2, a.n2_2);
    c.word("ground_power_connected") = a.ground_power;
    c.set(TOKEN_PARKING_BRAKE, a.parking_brake);
    c.set(TOKEN_FUEL_TOTAL, a.fuel);
    c.word("caution_test_active") = a.caution_test;
    c.word("eng1_start_switch") = a.start_1;
    c.word("eng2_start_switch") = a.start_2;
}

f64 lamp(host::Cockpit& c, int depth) {
    EXPECT_EQ(c.shown(G, depth), c.shown(G, depth + LIT)) << "both layers";
    return c.shown(G, depth);
}

TEST(Masterwarn, LampsFollowTheirConditionsAndTheHornSoundsWithAnEngineRunningOnGroundPowerBrakeOff) {
    // Warning lights for both N2 below 25, for ground power with the brake below 30000, or for the
    // caution test. Caution shares the last two and adds fuel below 250 and both start switches
    // off. The horn needs ground power, a released brake and a running engine, which is why the
    // cold aircraft lights both lamps in silence. Each limit is tried exactly and just below: 25
    // and 24.9, 30000 and 29999, 250 and 249.9.
    const Case cases[] = {
        {"engines running, all normal", {}, 0, 0, false},
        {"cold aircraft on ground power, brake released",
         {.n2_1 = 0, .n2_2 = 0, .ground_power = 1, .parking_brake = 0}, 1, 1, false},
        {"both N2 below 25", {.n2_1 = 24.9, .n2_2 = 0}, 1, 0, false},
        {"both N2 exactly 25", {.n2_1 = 25, .n2_2 = 25}, 0, 0, false},
        {"engine 1 running, ground power, brake released",
         {.n2_2 = 0, .ground_power = 1, .parking_brake = 0}, 1, 1, true},
        {"brake just below 30000 counts as released", {.ground_power = 1, .parking_brake = 29999}, 1, 1, true},
        {"brake set on ground power", {.ground_power = 1, .parking_brake = 30000}, 0, 0, false},
        {"brake released without ground power", {.parking_brake = 0}, 0, 0, false},
        {"caution test", {.caution_test = 1}, 1, 1, false},
        {"fuel exactly 250", {.fuel = 250}, 0, 0, false},
        {"fuel 249.9", {.fuel = 249.9}, 0, 1, false},
        {"both start switches off", {.start_1 = 0, .start_2 = 0}, 0, 1, false},
        {"one start switch off", {.start_1 = 0}, 0, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        host::Cockpit c;
        c.place(G);
        set(c, k.a);
        // The flag is put back to 0 after each round, so a horn that was raised only once would
        // fail at the second update.
        for (int update = 0; update < 3; ++update) {
            c.update();
            EXPECT_EQ(lamp(c, WARNING), k.warning);
            EXPECT_EQ(lamp(c, CAUTION), k.caution);
            EXPECT_EQ(c.sound_flag(SOUND_GNDWARN), k.horn ? 1 : 0) << "update " << update;
            c.sound_flag(SOUND_GNDWARN) = 0;   // played
        }
    }
}

TEST(Masterwarn, SettingTheBrakeTakesBackAHornNotYetPlayedButOnlyOnGroundPower) {
    // The default brake value 32767 counts as set in all three cases. What varies is ground power
    // and the engines, and the flag is withdrawn only when ground power is connected and an engine
    // runs.
    const struct {
        const char* what;
        Aircraft a;
        s32 flag_after;
    } cases[] = {
        {"engine running, ground power, brake set: lowered", {.ground_power = 1}, 0},
        {"ground power disconnected: left alone", {.ground_power = 0}, 1},
        {"both engines stopped: left alone", {.n2_1 = 0, .n2_2 = 0, .ground_power = 1}, 1},
    };
    for (const auto& k : cases) {
        host::Cockpit c;
        c.place(G);
        set(c, k.a);
        c.sound_flag(SOUND_GNDWARN) = 1;   // raised, not yet played
        c.update();
        EXPECT_EQ(c.sound_flag(SOUND_GNDWARN), k.flag_after) << k.what;
    }
}

}  // namespace
