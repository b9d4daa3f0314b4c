// Battery and external power panel on the overhead.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

// Draws the battery and external power controls and keeps two words that other gauges read,
// battery_on and ext_power_switch. battery_on is a copy of the host's battery master, renewed
// whenever the battery switch picture is evaluated; a click flips the copy and sends the host its
// key events. ext_power_switch has no host side and is simply toggled by its click. The legend
// combines it with ground_power_connected, which the cabin services panel toggles.
constexpr s32 P = pictures_of("Masterbat");

HostVar battery_master{.token = TOKEN_BATTERY_MASTER};

f64 GAUGE_CALL essen_bus_lamp(ElementBase*) { return lamp(apu_gen_switch == 1); }
f64 GAUGE_CALL bus2_lamp(ElementBase*) { return lamp(apu_gen_switch == 1 && ext_power_switch == 0); }
f64 GAUGE_CALL bus1_lamp(ElementBase*) { return lamp(battery_on == 1); }
f64 GAUGE_CALL rotary_knob(ElementBase*) { return masterbat_knob; }
f64 GAUGE_CALL ext_power_switch_picture(ElementBase*) { return ext_power_switch; }

// OFF 0, RDY 1, ON 2: only with the ground power unit connected.
f64 GAUGE_CALL ext_power_legend(ElementBase*) {
    // The switch can be thrown with no unit connected; the legend then stays at frame 0 whatever
    // the switch position.
    if (ground_power_connected != 1) return 0;
    if (ext_power_switch == 0) return 1;
    if (ext_power_switch == 1) return 2;
    return 0;
}

// The host keeps the battery master; the switch shows the host's answer.
f64 GAUGE_CALL battery_switch(ElementBase*) {
    // This show function writes as well as reads: battery_on, which the electrical meters test,
    // picks up battery changes made outside this panel here.
    battery_on = mirrors_one(lookup(battery_master));
    return battery_on;
}

s32 GAUGE_CALL battery_click(PixelPoint*, u32) {
    // Flipping the copy lets its readers see the change before the host answers; the next
    // battery_switch call overwrites it with the host's state.
    battery_on = toggled(battery_on);
    send_keys({EVENT_BATTERY_TOGGLE, EVENT_BATTERY_SWITCH_2, EVENT_BATTERY_SWITCH_3, EVENT_BATTERY_SWITCH_4,
               EVENT_BATTERY_SWITCH_5});
    request(SOUND_KIPPCLICK);
    return 0;
}

s32 GAUGE_CALL ext_power_click(PixelPoint*, u32) {
    ext_power_switch = toggled(ext_power_switch);
    request(SOUND_KIPPCLICK);
    return 0;
}

s32 GAUGE_CALL knob_click(PixelPoint*, u32) {
    masterbat_knob = toggled(masterbat_knob);
    request(SOUND_CLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 20, .y = 12, .show = essen_bus_lamp, .bright = true},            // ESSEN. BUS
    Icon{.id = P + 20, .x = 70, .y = 12, .show = bus2_lamp, .bright = true},                 // BUS 2
    Icon{.id = P + 30, .x = 120, .y = 12, .show = bus1_lamp, .bright = true},                // BUS 1
    Icon{.id = pictures::ROTARY_KNOB, .x = 20, .y = 60, .show = rotary_knob},
    Icon{.id = P + 40, .x = 70, .y = 60, .frames = 3, .show = ext_power_legend, .bright = true},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 80, .y = 90, .show = ext_power_switch_picture},  // EXT PWR
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 130, .y = 90, .show = battery_switch});         // BATTERY

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({130, 90, 24, 40}, battery_click),
    click({80, 90, 24, 40}, ext_power_click),
    click({20, 60, 30, 30}, knob_click));

}  // namespace

CVT_GAUGE(Masterbat, chain, areas, panel_light_test);
