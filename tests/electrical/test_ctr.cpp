// Generator switches, GEN lamps and the switch under the red guard.
#include <gtest/gtest.h>

#include <limits>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Ctr";
// Number of pictures in Depth; the lit copy of GEN1_LAMP, depth 4, is therefore at 10.
constexpr int LAYER = 6;
// Generator 2 comes before generator 1 here but after it in Area, so neither order can be derived
// from the other.
enum Depth { RED_GUARD = 1, GUARDED_SWITCH, GEN2_LAMP, GEN1_LAMP, GEN2_SWITCH, GEN1_SWITCH };
enum Area { GEN1_UPPER, GEN1_LOWER, GEN2_UPPER, GEN2_LOWER, GUARDED_SWITCH_AREA, RED_GUARD_AREA };

void expect_shown(const host::Cockpit& c, int depth, f64 value, const char* what) {
    EXPECT_EQ(c.shown(G, depth), value) << what << " (unlit)";
    EXPECT_EQ(c.shown(G, depth + LAYER), value) << what << " (lit)";
}

// Ties a generator's word, speed token, lamp and switch picture to its two click areas, so that
// both generators go through identical cases. upper and lower are Area values, lamp and
// switch_depth are Depth values.
struct Engine {
    const char* name;
    const char* word;
    u32 n2_token;
    int lamp;
    int upper, lower, switch_depth;
};
constexpr Engine engines[] = {
    {"generator 1", "gen1_switch", TOKEN_ENG1_N2, GEN1_LAMP, GEN1_UPPER, GEN1_LOWER, GEN1_SWITCH},
    {"generator 2", "gen2_switch", TOKEN_ENG2_N2, GEN2_LAMP, GEN2_UPPER, GEN2_LOWER, GEN2_SWITCH},
};

// At 0 the lamp is dark and at 2 it is lit, whatever N2 says. At 1 it is lit only while N2 is
// below 10: 9.99 lights it, 10.0 doesn't. NaN isn't below 10 in any comparison, so it leaves the
// lamp dark.
TEST(Ctr, GenLampLightsWithTheSwitchDownOrOnBelowGeneratorSpeed) {
    const struct {
        u32 gen_switch;
        f64 n2, lamp;
    } cases[] = {{0, 0, 0},      {0, 50, 0},  {1, 10.0, 0}, {1, 9.99, 1},
                 {1, 80, 0},     {1, -1, 1},  {2, 0, 1},    {2, 95, 1},
                 {1, std::numeric_limits<f64>::quiet_NaN(), 0}};
    for (const Engine& e : engines) {
        host::Cockpit c;
        c.place(G);
        for (const auto& k : cases) {
            c.word(e.word) = k.gen_switch;
            c.set(e.n2_token, k.n2);
            c.update();
            SCOPED_TRACE(testing::Message() << e.name << " switch " << k.gen_switch << ", N2 " << k.n2);
            expect_shown(c, e.lamp, k.lamp, "GEN lamp");
            expect_shown(c, e.switch_depth, k.gen_switch, "switch picture");
        }
    }
}

// The upper area moves between 0 and 1, the lower between 0 and 2. From the opposite throw a click
// returns to the centre only, so going from 2 to 1 takes two upper clicks.
TEST(Ctr, GeneratorSwitchesAreThreePositionTogglesWithUpperOnAndLowerDown) {
    const struct {
        const char* what;
        bool upper;
        u32 from, to;
    } moves[] = {{"upper from centre", true, 0, 1}, {"upper from on", true, 1, 0},
                 {"lower from centre", false, 0, 2}, {"lower from down", false, 2, 0},
                 {"upper from down", true, 2, 0}, {"lower from on", false, 1, 0}};
    for (const Engine& e : engines) {
        for (const auto& m : moves) {
            SCOPED_TRACE(testing::Message() << e.name << ": " << m.what);
            host::Cockpit c;
            c.place(G);
            // Writing the word sets the start position without a click, so the sound flag checked
            // below can only come from the click under test.
            c.word(e.word) = m.from;
            c.click(G, m.upper ? e.upper : e.lower);
            c.update();
            EXPECT_EQ(c.word(e.word), m.to);
            expect_shown(c, e.switch_depth, m.to, "switch picture");
            EXPECT_EQ(c.sound_flag(SOUND_KIPPCLICK), 1);
            EXPECT_TRUE(c.key_events().empty());
        }
    }
}

// One cockpit carries the guard and switch through all the steps, so each click starts from the
// state the previous ones left.
TEST(Ctr, GuardedSwitchGoesOnOnlyUnderTheOpenRedGuard) {
    host::Cockpit c;
    c.place(G);
    c.click(G, GUARDED_SWITCH_AREA);
    c.update();
    expect_shown(c, GUARDED_SWITCH, 0, "under the closed guard");

    c.click(G, RED_GUARD_AREA);
    c.click(G, GUARDED_SWITCH_AREA);
    c.update();
    expect_shown(c, RED_GUARD, 1, "guard open");
    expect_shown(c, GUARDED_SWITCH, 1, "switch on");

    c.click(G, GUARDED_SWITCH_AREA);
    c.update();
    expect_shown(c, GUARDED_SWITCH, 0, "switched off again");

    // The switch has to be on again before the guard closes, or there would be nothing for the
    // guard to drop.
    c.click(G, GUARDED_SWITCH_AREA);
    c.click(G, RED_GUARD_AREA);
    c.update();
    expect_shown(c, RED_GUARD, 0, "guard closed");
    expect_shown(c, GUARDED_SWITCH, 0, "dropped by closing the guard");

    // Closing the guard resets the switch for good rather than masking it, so an open guard must
    // still show 0.
    c.click(G, RED_GUARD_AREA);
    c.update();
    expect_shown(c, GUARDED_SWITCH, 0, "stays off when the guard opens again");
    EXPECT_TRUE(c.key_events().empty());
}

// The switch is clicked under a closed guard here, and the sound is requested although the switch
// doesn't move.
TEST(Ctr, GuardAndGuardedSwitchRequestTheToggleClick) {
    for (int area : {GUARDED_SWITCH_AREA, RED_GUARD_AREA}) {
        host::Cockpit c;
        c.place(G);
        c.click(G, area);
        EXPECT_EQ(c.sound_flag(SOUND_KIPPCLICK), 1) << "area " << area;
    }
}

}  // namespace
