// Battery and external power panel: bus lamps, the external power legend, the battery master
// kept by the host, and the panel's switches.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using host::KeyEvent;

constexpr const char* G = "Masterbat";
constexpr int LAYER = 7;   // elements of one layer; the lit copy follows
enum Depth { ESSEN_BUS = 1, BUS2, BUS1, KNOB, EXT_LEGEND, EXT_PWR_SWITCH, BATTERY_SWITCH };
enum Area { BATTERY, EXT_PWR, ROTARY_KNOB };
// Frames of the three-frame legend picture, in picture order; the expected legend values are
// compared with them directly.
enum Legend { OFF, RDY, ON };

// Both layers show the same.
void expect_shown(const host::Cockpit& c, int depth, f64 value, const char* what) {
    EXPECT_EQ(c.shown(G, depth), value) << what << " (unlit)";
    EXPECT_EQ(c.shown(G, depth + LAYER), value) << what << " (lit)";
}

// Input for one row, then the frames expected from it. battery_master is an f64 because it goes in
// through a host token, while the other inputs are panel words.
struct BusCase {
    const char* what;
    u32 apu_gen, ext_power, ground_power;
    f64 battery_master;
    f64 essen_bus, bus2, bus1, legend;
};

// ESSEN. BUS follows the APU generator at exactly 1, and BUS 2 also needs EXT PWR off. BUS 1
// follows the battery in every row. The legend looks at ground power first: without it OFF, with
// it RDY or ON according to the EXT PWR switch.
TEST(Masterbat, BusLampsAndLegendFollowTheSwitches) {
    const BusCase cases[] = {
        {"cold and dark", 0, 0, 0, 0, 0, 0, 0, OFF},
        {"battery on lights BUS 1 alone", 0, 0, 0, 1, 0, 0, 1, OFF},
        {"APU generator on line lights ESSEN. BUS and BUS 2", 1, 0, 0, 1, 1, 1, 1, OFF},
        {"APU generator on test lights no bus", 2, 0, 0, 0, 0, 0, 0, OFF},
        {"ground power connected, EXT PWR off: RDY", 0, 0, 1, 1, 0, 0, 1, RDY},
        {"ground power connected, EXT PWR on: ON", 0, 1, 1, 1, 0, 0, 1, ON},
        {"EXT PWR on without ground power reads OFF", 0, 1, 0, 1, 0, 0, 1, OFF},
        {"EXT PWR on with the APU on line darkens BUS 2 only", 1, 1, 1, 1, 1, 0, 1, ON},
    };
    for (const BusCase& k : cases) {
        host::Cockpit c;
        c.place(G);
        c.word("apu_gen_switch") = k.apu_gen;
        c.word("ext_power_switch") = k.ext_power;
        c.word("ground_power_connected") = k.ground_power;
        c.set(TOKEN_BATTERY_MASTER, k.battery_master);
        c.update(2);   // BUS 1 stands before the battery switch that refreshes battery_on
        SCOPED_TRACE(k.what);
        expect_shown(c, ESSEN_BUS, k.essen_bus, "ESSEN. BUS");
        expect_shown(c, BUS2, k.bus2, "BUS 2");
        expect_shown(c, BUS1, k.bus1, "BUS 1");
        expect_shown(c, EXT_LEGEND, k.legend, "legend");
        expect_shown(c, EXT_PWR_SWITCH, k.ext_power, "EXT PWR switch");
    }
}

// The fraction is cut off before the comparison with 1, so 1.7 counts as on and 0.99 as off. It is
// no test for non-zero: 2.0 and -1.0 are off, and so is NaN.
TEST(Masterbat, BatteryIsOnOnlyWhenTheHostsBatteryMasterTruncatesToOne) {
    const struct {
        f64 host;
        u32 on;
    } cases[] = {{0.0, 0}, {1.0, 1}, {1.7, 1}, {0.99, 0}, {2.0, 0}, {-1.0, 0},
                 {std::numeric_limits<f64>::quiet_NaN(), 0}};
    // One cockpit serves all rows, so the on and off rows in turn show the lamps changing both
    // ways.
    host::Cockpit c;
    c.place(G);
    for (const auto& k : cases) {
        c.set(TOKEN_BATTERY_MASTER, k.host);
        c.update();
        EXPECT_EQ(c.word("battery_on"), k.on) << k.host;
        expect_shown(c, BATTERY_SWITCH, k.on, "battery switch");
        // Pictures refresh in depth order: unlit BUS 1 is 3, the battery switch 7, lit BUS 1 is
        // 10. The lit lamp thus sees the new battery_on in this update, while the unlit one has
        // already been passed and needs another.
        EXPECT_EQ(c.shown(G, BUS1 + LAYER), k.on) << "lit BUS 1, after the switch, at once";
        c.update();
        expect_shown(c, BUS1, k.on, "BUS 1, from the next update");
    }
}

// The events toggle rather than set a state, so the list is the same for switching on and off, and
// its order is part of the check.
TEST(Masterbat, BatteryClickSendsTheSameFiveEventsWhicheverWayItGoes) {
    const std::vector<KeyEvent> five = {{EVENT_BATTERY_TOGGLE, 0}, {EVENT_BATTERY_SWITCH_2, 0},
                                        {EVENT_BATTERY_SWITCH_3, 0}, {EVENT_BATTERY_SWITCH_4, 0},
                                        {EVENT_BATTERY_SWITCH_5, 0}};
    host::Cockpit c;
    c.place(G);
    c.update();
    for (u32 expected_on : {1u, 0u, 1u}) {
        // Without clearing the log the second click would be compared against ten events.
        c.clear_log();
        c.sound_flag(SOUND_KIPPCLICK) = 0;
        c.click(G, BATTERY);
        EXPECT_EQ(c.key_events(), five);
        EXPECT_EQ(c.sound_flag(SOUND_KIPPCLICK), 1);
        // Read before the update, so this is the click's own change and not yet the value taken
        // back from the host.
        EXPECT_EQ(c.word("battery_on"), expected_on) << "flipped by the click";
        c.update();
        EXPECT_EQ(c.get(TOKEN_BATTERY_MASTER), f64(expected_on)) << "the host applied the toggle";
        EXPECT_EQ(c.word("battery_on"), expected_on) << "and the switch shows the host's answer";
    }
}

// battery_on is only provisional after a click; the next update overwrites it from the host's
// battery master, so a refusal puts the switch back.
TEST(Masterbat, BatteryClickLastsOnlyUntilTheHostAnswers) {
    host::Cockpit c;
    c.place(G);
    c.update();
    c.click(G, BATTERY);
    EXPECT_EQ(c.word("battery_on"), 1u);
    c.set(TOKEN_BATTERY_MASTER, 0);   // the host refuses
    c.update();
    EXPECT_EQ(c.word("battery_on"), 0u);
    expect_shown(c, BATTERY_SWITCH, 0, "battery switch");
}

// Both controls are panel state alone: two clicks take the word and its picture to 1 and back to
// 0, and the host receives no event.
TEST(Masterbat, ExtPowerSwitchAndKnobToggleWithoutKeyEvents) {
    const struct {
        Area area;
        const char* word;
        Depth depth;
        SoundId sound;
    } controls[] = {{EXT_PWR, "ext_power_switch", EXT_PWR_SWITCH, SOUND_KIPPCLICK},
                    {ROTARY_KNOB, "masterbat_knob", KNOB, SOUND_CLICK}};
    for (const auto& k : controls) {
        host::Cockpit c;
        c.place(G);
        for (u32 expected : {1u, 0u}) {
            // Reset for each click, so that the second one has to request its own sound.
            c.sound_flag(k.sound) = 0;
            c.click(G, k.area);
            c.update();
            EXPECT_EQ(c.word(k.word), expected) << k.word;
            expect_shown(c, k.depth, expected, k.word);
            EXPECT_EQ(c.sound_flag(k.sound), 1) << k.word;
        }
        EXPECT_TRUE(c.key_events().empty()) << k.word;
    }
}

}  // namespace
