// The start screen: three rows of presets, the left button of a row opening the captain's panel
// and the right one the first officer's.
//   1  main power and fuel toggled
//   2  on the ground, APU running, engines shut down
//   3  engines running or starting
// Presets 2 and 3 set the switches straight, without the owners' clicks; the host hears only
// about what it keeps itself.
#include "frame/gauge.h"

namespace {
using namespace cvt;

// A click runs its preset and then opens the chosen panel. Preset 1 just sends toggle events, so
// its outcome depends on the state the host was in. Presets 2 and 3 share one routine: it reads
// the host's variables, sends light and parking brake toggles, copies one column of a table into
// the module's words, and then sends battery, avionics and fuel valve toggles only where the
// values read call for them.
constexpr s32 P = pictures_of("Intro");

// prepared_cockpit refreshes these with lookup and tests their value fields afterwards, so a value
// is as old as the last lookup.
HostVar battery_master{.token = TOKEN_BATTERY_MASTER};
HostVar avionics_master{.token = TOKEN_AVIONICS_MASTER};
HostVar eng1_n2{.token = TOKEN_ENG1_N2};
HostVar eng2_n2{.token = TOKEN_ENG2_N2};
HostVar eng1_fuel_valve{.token = TOKEN_ENG1_FUEL_VALVE};
HostVar eng2_fuel_valve{.token = TOKEN_ENG2_FUEL_VALVE};

constexpr u32 KEEP = ~0u;   // preset 2 leaves the word as it is

// A row refers to the word itself, so storing through it changes what the gauges sharing that word
// read.
struct Store {
    u32& word;
    u32 preset_2;
    u32 preset_3;
};

// In the order they are stored.
constexpr Store stores[] = {
    {dc_meter_selector, 1, 1},
    {ac_meter_selector, 2, 2},
    {gen2_switch, 1, 1},
    {gen1_switch, 1, 1},
    {start_air_available, 1, 1},
    {apu_master, 1, 1},
    {apu_running, 1, 1},
    {apu_gen_switch, 1, 0},
    {apu_bleed_switch, 1, 0},
    {duct_pressure_band, 1, 1},
    {apu_on_speed, 1, 0},
    {bleed_toggle_1, 1, 1},
    {bleed_toggle_2, 1, 1},
    {bleed_toggle_3, 1, 1},
    {bleed_toggle_4, 1, 1},
    {bleed_knob_1, 1, 1},
    {bleed_knob_2, 1, 1},
    {bleed_knob_3, 1, 1},
    {bleed_knob_4, 1, 1},
    {bleed_knob_5, 1, 1},
    {bleed_knob_6, 1, 1},
    {bleed_supply_on, 1, 1},
    {pack_left_switch, 1, 1},
    {pack_right_switch, 1, 1},
    {tempcon_knob_left, 1, 1},
    {tempcon_knob_right, 1, 1},
    {temp_auto_left, 1, 1},
    {temp_auto_right, 1, 1},
    {sign_seatbelt_switch, 1, 1},
    {sign_nosmoking_switch, 1, 1},
    {cabin_door_unlocked, 0, 0},
    {fuel_pump_switch_1, 1, 1},
    {fuel_pump_switch_2, 1, 1},
    {fuel_ind_select_1, 1, 1},
    {fuel_ind_select_2, 1, 1},
    {hyd_switch_upper_aileron, 1, 1},
    {hyd_switch_upper_elevator, 1, 1},
    {hyd_switch_upper_stabil, 1, 1},
    {hyd_switch_upper_rudder, 1, 1},
    {hyd_switch_lower_aileron, 1, 1},
    {hyd_switch_lower_elevator, 1, 1},
    {hyd_switch_lower_stabil, 1, 1},
    {hyd_switch_lower_rudder, 1, 1},
    {acpwr_knob_left, 1, 1},
    {acpwr_knob_right, 1, 1},
    {acpwr_toggle_left, 1, 1},
    {acpwr_toggle_right, 1, 1},
    {masterbat_knob, 1, 1},
    {emer_light_switch, 1, 1},
    {start_master, 1, 0},
    {recorder_switch, 1, 1},
    {xpdr_mode, 1, 1},
    {cutoff_left_switch, 1, 1},
    {cutoff_right_switch, 1, 1},
    {antiskid_switch, 1, 1},
    {ttc_switch, 1, 1},
    {fuel_totalizer_power, 1, 1},
    {pitot_heat_left, KEEP, 1},
    {pitot_heat_right, KEEP, 1},
    {windshield_main_switch, KEEP, 0},
    {windshield_sel_left, KEEP, 0},
    {windshield_sel_right, KEEP, 0},
    {eng_antiice_sel_left, KEEP, 3},
    {eng_antiice_sel_right, KEEP, 3},
    {stall_warning_on, KEEP, 1},
    {gpws_on, KEEP, 1},
    {fo_callouts_enabled, KEEP, 1},
    {auto_announcements_enabled, KEEP, 1},
    {eng1_start_switch, KEEP, 2},
    {eng2_start_switch, KEEP, 2},
    {stabind_sw_a, KEEP, 1},
    {stabind_sw_b, KEEP, 1},
    {stabind_sw_c, KEEP, 1},
};

constexpr u32 stored_by(u32 preset) {
    u32 n = 0;
    for (const Store& s : stores) n += (preset == 2 ? s.preset_2 : s.preset_3) != KEEP;
    return n;
}
// Of the 73 rows, 16 hold KEEP in the preset 2 column, which leaves 57 stores; preset 3 stores
// them all. Adding or removing a row stops the build until these numbers agree again.
static_assert(stored_by(2) == 57 && stored_by(3) == 73);

// Nothing is read first, so a second press sends the same four toggles again. The module's own
// words, such as battery_on, are not set here.
void preset_1() {
    send_keys({EVENT_BATTERY_TOGGLE, EVENT_AVIONICS_TOGGLE, EVENT_ENG1_FUEL_VALVE_TOGGLE,
               EVENT_ENG2_FUEL_VALVE_TOGGLE});
}

// Preset 2 closes both fuel valves, preset 3 opens them.
void fuel_valve_to(HostVar& valve, f64 from, u32 event) {
    // The comparison is exact: a valve read at 0.5 matches neither 1.0 nor 0.0 and gets no event
    // under either preset.
    if (valve.value == from) send_key(event);
}

template <u32 Preset>
void prepared_cockpit() {
    // These reads come before the events and stores, so the tests further down judge the cockpit
    // as it stood at the click.
    lookup(battery_master);
    lookup(avionics_master);
    lookup(eng1_fuel_valve);
    lookup(eng2_fuel_valve);
    if constexpr (Preset == 3) {
        lookup(eng1_n2);
        lookup(eng2_n2);
        send_keys({EVENT_LIGHT_TOGGLE_369, EVENT_LIGHT_TOGGLE_368, EVENT_LIGHT_TOGGLE_11, EVENT_PARKING_BRAKE_TOGGLE});
    } else {
        send_keys({EVENT_LIGHT_TOGGLE_368, EVENT_PARKING_BRAKE_TOGGLE});
    }
    for (const Store& s : stores) {
        u32 v = Preset == 2 ? s.preset_2 : s.preset_3;
        if (v != KEEP) s.word = v;
    }
    // battery_on is set together with the host's toggle; if the master already reads nonzero,
    // neither is touched. The avionics test below follows the same pattern.
    if (battery_master.value == 0.0) {
        battery_on = 1;
        send_keys({EVENT_PRESET_POWER_AUX, EVENT_BATTERY_TOGGLE});
    }
    if (avionics_master.value == 0.0) {
        avionics_power = 1;
        send_key(EVENT_AVIONICS_TOGGLE);
    }
    // This is the position to move away from: preset 2 toggles valves read at 1.0, preset 3 those
    // read at 0.0.
    const f64 open_or_closed = Preset == 2 ? 1.0 : 0.0;
    fuel_valve_to(eng1_fuel_valve, open_or_closed, EVENT_ENG1_FUEL_VALVE_TOGGLE);
    fuel_valve_to(eng2_fuel_valve, open_or_closed, EVENT_ENG2_FUEL_VALVE_TOGGLE);
    // One engine at 25 and the other at 0 sends nothing, because both must be below 20.
    if constexpr (Preset == 3)
        if (eng1_n2.value < 20.0 && eng2_n2.value < 20.0) send_key(EVENT_ENGINES_AUTOSTART);
}

template <u32 Preset, u32 Panel>
s32 GAUGE_CALL preset_click(PixelPoint*, u32) {
    if constexpr (Preset == 1)
        preset_1();
    else
        prepared_cockpit<Preset>();
    open_panel(Panel);
    return 0;
}

constexpr auto chain = background_only(P);

// Rows step by 110 and boxes are 80 high, so row 2 spans y 520 to 600 and 30 stays free between
// rows.
constexpr Box left(s32 row) { return {400, 300 + 110 * row, 220, 80}; }
constexpr Box right(s32 row) { return {660, 300 + 110 * row, 220, 80}; }

constexpr auto areas = mouse(
    click(left(0), preset_click<1, PANEL_CAPTAIN>),
    click(right(0), preset_click<1, PANEL_FIRST_OFFICER>),
    click(left(1), preset_click<2, PANEL_CAPTAIN>),
    click(right(1), preset_click<2, PANEL_FIRST_OFFICER>),
    click(left(2), preset_click<3, PANEL_CAPTAIN>),
    click(right(2), preset_click<3, PANEL_FIRST_OFFICER>));

}  // namespace

CVT_GAUGE(Intro, chain, areas, nullptr);
