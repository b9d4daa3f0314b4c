// The start screen: preset 1 toggles power and fuel; presets 2 and 3 set the cockpit's switches
// straight and tell the host only what it keeps; every button opens its column's panel last.
#include <gtest/gtest.h>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using Calls = std::vector<std::string>;

constexpr const char* G = "Intro";
// Areas come in pairs per preset, captain's first. The captain's buttons end with opening panel
// 500 and the other column's with 501.
enum Area { ONE_CAPTAIN, ONE_FO, TWO_CAPTAIN, TWO_FO, THREE_CAPTAIN, THREE_FO };
constexpr u32 KEEP = 99;   // preset 2 leaves the word alone

// One row per switch word with the value each preset must leave in it. Adding a word to a preset
// means adding a row here; the start screen fixture and the checks walk the same table.
struct Stored {
    const char* word;
    u32 preset_2, preset_3;
};
const Stored stored[] = {
    {"dc_meter_selector", 1, 1},        {"ac_meter_selector", 2, 2},       {"gen2_switch", 1, 1},
    {"gen1_switch", 1, 1},              {"start_air_available", 1, 1},     {"apu_master", 1, 1},
    {"apu_running", 1, 1},              {"apu_gen_switch", 1, 0},          {"apu_bleed_switch", 1, 0},
    {"duct_pressure_band", 1, 1},       {"apu_on_speed", 1, 0},            {"bleed_toggle_1", 1, 1},
    {"bleed_toggle_2", 1, 1},           {"bleed_toggle_3", 1, 1},          {"bleed_toggle_4", 1, 1},
    {"bleed_knob_1", 1, 1},             {"bleed_knob_2", 1, 1},            {"bleed_knob_3", 1, 1},
    {"bleed_knob_4", 1, 1},             {"bleed_knob_5", 1, 1},            {"bleed_knob_6", 1, 1},
    {"bleed_supply_on", 1, 1},          {"pack_left_switch", 1, 1},        {"pack_right_switch", 1, 1},
    {"tempcon_knob_left", 1, 1},        {"tempcon_knob_right", 1, 1},      {"temp_auto_left", 1, 1},
    {"temp_auto_right", 1, 1},          {"sign_seatbelt_switch", 1, 1},    {"sign_nosmoking_switch", 1, 1},
    {"cabin_door_unlocked", 0, 0},      {"fuel_pump_switch_1", 1, 1},      {"fuel_pump_switch_2", 1, 1},
    {"fuel_ind_select_1", 1, 1},        {"fuel_ind_select_2", 1, 1},       {"hyd_switch_upper_aileron", 1, 1},
    {"hyd_switch_upper_elevator", 1, 1}, {"hyd_switch_upper_stabil", 1, 1}, {"hyd_switch_upper_rudder", 1, 1},
    {"hyd_switch_lower_aileron", 1, 1}, {"hyd_switch_lower_elevator", 1, 1}, {"hyd_switch_lower_stabil", 1, 1},
    {"hyd_switch_lower_rudder", 1, 1},  {"acpwr_knob_left", 1, 1},         {"acpwr_knob_right", 1, 1},
    {"acpwr_toggle_left", 1, 1},        {"acpwr_toggle_right", 1, 1},      {"masterbat_knob", 1, 1},
    {"emer_light_switch", 1, 1},        {"start_master", 1, 0},            {"recorder_switch", 1, 1},
    {"xpdr_mode", 1, 1},                {"cutoff_left_switch", 1, 1},      {"cutoff_right_switch", 1, 1},
    {"antiskid_switch", 1, 1},          {"ttc_switch", 1, 1},              {"fuel_totalizer_power", 1, 1},
    {"pitot_heat_left", KEEP, 1},       {"pitot_heat_right", KEEP, 1},     {"windshield_main_switch", KEEP, 0},
    {"windshield_sel_left", KEEP, 0},   {"windshield_sel_right", KEEP, 0}, {"eng_antiice_sel_left", KEEP, 3},
    {"eng_antiice_sel_right", KEEP, 3}, {"stall_warning_on", KEEP, 1},     {"gpws_on", KEEP, 1},
    {"fo_callouts_enabled", KEEP, 1},   {"auto_announcements_enabled", KEEP, 1}, {"eng1_start_switch", KEEP, 2},
    {"eng2_start_switch", KEEP, 2},     {"stabind_sw_a", KEEP, 1},         {"stabind_sw_b", KEEP, 1},
    {"stabind_sw_c", KEEP, 1},
};
// A few the presets must leave alone.
const char* untouched[] = {"ext_power_switch", "ground_power_connected", "instrument_light_level",
                           "panel_lights_on",  "temp_select_left",       "duct_regulation_off",
                           "antiice_test_switch", "ap_engaged",          "vor_test_switch",
                           "speedbrake_lever_out", "liftdump_arm",       "thright_horizontal_switch"};

// The stored values run from 0 to 3, so a word that still reads 7 was not written. It also differs
// from KEEP, which is a mark in the table and is not written to the cockpit.
constexpr u32 SENTINEL = 7;

// Every word a preset may touch set to a value no preset stores, and the host cold.
struct StartScreen {
    host::Cockpit c;
    StartScreen() {
        c.place(G);
        // The words are overwritten after the gauge is placed, so they hold 7 when the button is
        // clicked. The two power words are set apart from the table because presets 2 and 3 write
        // them only under a condition.
        for (const Stored& s : stored) c.word(s.word) = SENTINEL;
        for (const char* w : untouched) c.word(w) = SENTINEL;
        c.word("battery_on") = SENTINEL;
        c.word("avionics_power") = SENTINEL;
    }
};

TEST(Intro, PresetOneTogglesPowerAndFuelThenOpensTheColumnsPanel) {
    StartScreen s;
    // Starting with valve 1 open and valve 2 closed shows that preset 1 toggles blindly: the same
    // two valve events close one and would open the other, whatever state they are in.
    s.c.set(TOKEN_ENG1_FUEL_VALVE, 1);
    s.c.click(G, ONE_FO);
    // The log keeps keys and panel openings in one sequence, so this comparison checks both the
    // order and that the panel opens after the last key.
    EXPECT_EQ(s.c.host_calls(), (Calls{"key 66374 0", "key 66293 0", "key 66494 0", "key 66495 0", "open 501"}));
    EXPECT_FALSE(s.c.panel_open(PANEL_CAPTAIN)) << "the right button does not close the captain's panel";
    EXPECT_EQ(s.c.get(TOKEN_BATTERY_MASTER), 1);
    EXPECT_EQ(s.c.get(TOKEN_ENG1_FUEL_VALVE), 0);
    for (const Stored& w : stored) EXPECT_EQ(s.c.word(w.word), SENTINEL) << w.word;
    EXPECT_EQ(s.c.word("battery_on"), SENTINEL);

    // The log is emptied so that its last entry belongs to the second click. The host state is
    // kept, since the checks that follow depend on toggling it back.
    s.c.clear_log();
    s.c.click(G, ONE_CAPTAIN);
    EXPECT_EQ(s.c.host_calls().back(), "open 500");
    EXPECT_EQ(s.c.get(TOKEN_BATTERY_MASTER), 0) << "twice returns the host to where it was";
    EXPECT_EQ(s.c.get(TOKEN_AVIONICS_MASTER), 0);
    EXPECT_EQ(s.c.get(TOKEN_ENG1_FUEL_VALVE), 1);
    EXPECT_EQ(s.c.get(TOKEN_ENG2_FUEL_VALVE), 0);
}

TEST(Intro, PresetsStoreTheirPositionsAndLeaveTheRestAlone) {
    for (u32 preset : {2u, 3u}) {
        SCOPED_TRACE(preset);
        StartScreen s;
        s.c.click(G, preset == 2 ? TWO_CAPTAIN : THREE_CAPTAIN);
        for (const Stored& w : stored) {
            // KEEP is translated here to the sentinel: the word must still hold 7 after the click.
            // Rows with KEEP have it only for preset 2, so preset 3 must write each word in the
            // table.
            u32 v = preset == 2 ? w.preset_2 : w.preset_3;
            EXPECT_EQ(s.c.word(w.word), v == KEEP ? SENTINEL : v) << w.word;
        }
        for (const char* w : untouched) EXPECT_EQ(s.c.word(w), SENTINEL) << w;
        // The host starts with its power off, so the preset switches it on and records that in
        // both words. With power already on they are left as they were.
        EXPECT_EQ(s.c.word("battery_on"), 1);
        EXPECT_EQ(s.c.word("avionics_power"), 1);
        // The presets write the switch words directly, without the click sounds that go with
        // operating a switch by hand.
        for (u32 f = 0; f < SOUND_COUNT; ++f) EXPECT_EQ(s.c.sound_flag(f), 0) << "no owner's click, sound " << f;
    }
}

TEST(Intro, PresetTwoFromColdSendsLightsBrakePowerAndClosesBothValves) {
    StartScreen s;
    // Both valves start open, so the preset has to send both toggles. With closed valves the same
    // toggles would open them, which is why the preset looks at the valve before sending.
    s.c.set(TOKEN_ENG1_FUEL_VALVE, 1);
    s.c.set(TOKEN_ENG2_FUEL_VALVE, 1);
    s.c.click(G, TWO_FO);
    EXPECT_EQ(s.c.host_calls(), (Calls{"key 66239 0", "key 65752 0", "key 66241 0", "key 66374 0", "key 66293 0",
                                       "key 66494 0", "key 66495 0", "open 501"}));
    EXPECT_EQ(s.c.get(TOKEN_ENG1_FUEL_VALVE), 0);
    EXPECT_EQ(s.c.get(TOKEN_ENG2_FUEL_VALVE), 0);
}

TEST(Intro, PresetTwoWithPowerOnAndValvesClosedSendsOnlyLightsAndBrake) {
    StartScreen s;
    // Against the cold start, the list lacks 66241, 66374 and 66293 because both masters are on,
    // and 66494 and 66495 because the valves were not set and stand at 0.
    s.c.set(TOKEN_BATTERY_MASTER, 1);
    s.c.set(TOKEN_AVIONICS_MASTER, 1);
    s.c.click(G, TWO_CAPTAIN);
    EXPECT_EQ(s.c.host_calls(), (Calls{"key 66239 0", "key 65752 0", "open 500"}));
    EXPECT_EQ(s.c.word("battery_on"), SENTINEL) << "the host's battery was on: the mirror is left as it was";
    EXPECT_EQ(s.c.word("avionics_power"), SENTINEL);
}

TEST(Intro, PresetThreeOpensClosedValvesOnlyAndAutostartsOnlyWithBothEnginesStopped) {
    struct Case {
        f64 valve_1, valve_2, n2_1, n2_2;
        Calls calls;
    };
    // Each case starts with the host's power off, so these seven keys come first in each list.
    // Only what follows them depends on the valves and on N2.
    const Calls head = {"key 66240 0", "key 66239 0", "key 65560 0", "key 65752 0",
                        "key 66241 0", "key 66374 0", "key 66293 0"};
    // Works on a copy of head, so the cases do not add to one another.
    auto with = [&](Calls tail) {
        Calls all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // A valve counts as closed only at 0: 0.5 gets no toggle. An engine counts as stopped below
    // 20, so 19.9 on both still sends the autostart key 66224, while 20 or 25 on one engine alone
    // holds it back. In the fourth row only valve 2 is closed, which leaves 66495 and then 66224.
    const Case cases[] = {
        {0, 0, 0, 0, with({"key 66494 0", "key 66495 0", "key 66224 0", "open 500"})},
        {0.5, 1, 0, 0, with({"key 66224 0", "open 500"})},
        {0, 1, 25, 0, with({"key 66494 0", "open 500"})},
        {1, 0, 19.9, 19.9, with({"key 66495 0", "key 66224 0", "open 500"})},
        {1, 1, 20, 0, with({"open 500"})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.valve_1 << " " << k.valve_2 << " " << k.n2_1 << " " << k.n2_2);
        // A fresh screen per case, because the click toggles valves and power and would change the
        // starting point of the next one.
        StartScreen s;
        s.c.set(TOKEN_ENG1_FUEL_VALVE, k.valve_1);
        s.c.set(TOKEN_ENG2_FUEL_VALVE, k.valve_2);
        s.c.set(TOKEN_ENG1_N2, k.n2_1);
        s.c.set(TOKEN_ENG2_N2, k.n2_2);
        s.c.click(G, THREE_CAPTAIN);
        EXPECT_EQ(s.c.host_calls(), k.calls);
    }
}

// The owners' pictures show the stored positions at their next update.
TEST(Intro, OwnersShowThePresetsPositionsAtTheirNextUpdate) {
    // The three numbers are the frame before the click and after each preset. Rows where the last
    // two differ, such as APU bleed with 1 and 0, show that the gauge follows the preset chosen
    // and not just a change.
    struct Picture {
        const char* gauge;
        int depth;
        f64 before, after_2, after_3;
    };
    const Picture pictures[] = {
        {"Acdcsw", 1, 0, 2, 2},       // AC meter selector
        {"Acdcsw", 2, 0, 1, 1},       // DC meter selector
        {"Masterbat", 4, 0, 1, 1},    // rotary knob
        {"Stewcall", 1, 0, 1, 1},     // seat belt switch
        {"Stewcall", 2, 0, 1, 1},     // no smoking switch
        {"Bleedair", 15, 0, 1, 1},    // bleed toggle 1
        {"Bleedair", 11, 0, 1, 1},    // bleed knob 1
        {"Tempcon", 13, 0, 1, 1},     // left pack
        {"Tempcon", 11, 0, 1, 1},     // left knob
        {"Tempcon", 4, 0, 1, 1},      // left AUTO
        {"Apu", 4, 0, 1, 0},          // APU bleed
        {"Engstart", 5, 0, 1, 0},     // start master
        {"Engstart", 3, 0, 0, 2},     // engine 1 start switch
        {"Cutoff", 11, 0, 1, 1},      // fuel pump 1
        {"Cutoff", 12, 0, 1, 1},      // left fuel lever
        {"Coltsw", 2, 0, 1, 1},       // fuel indicator selector 1
        {"Pitot", 4, 0, 0, 1},        // left pitot heat: preset 2 leaves it
        {"Windshield", 5, 1, 1, 0},   // windshield heat: on from the start, preset 3 off
        {"Antiice", 3, 0, 0, 3},      // left engine anti-ice lever
    };
    for (u32 preset : {2u, 3u}) {
        SCOPED_TRACE(preset);
        // No sentinel is written here, so the words keep their own starting values and the first
        // check sees the normal pictures, including the windshield heat at 1.
        host::Cockpit c;
        c.place(G);
        // Several rows share a gauge, so the same name is placed more than once in one cockpit.
        for (const Picture& p : pictures) c.place(p.gauge);
        c.update();
        for (const Picture& p : pictures) EXPECT_EQ(c.shown(p.gauge, p.depth), p.before) << p.gauge << " " << p.depth;
        c.click(G, preset == 2 ? TWO_CAPTAIN : THREE_CAPTAIN);
        // The click only stores the words. The gauges read them during this update, so leaving it
        // out would compare the old frames.
        c.update();
        for (const Picture& p : pictures)
            EXPECT_EQ(c.shown(p.gauge, p.depth), preset == 2 ? p.after_2 : p.after_3) << p.gauge << " " << p.depth;
    }
}

}  // namespace
