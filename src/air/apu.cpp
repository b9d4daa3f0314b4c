// APU panel on the overhead: master, bleed air and generator switches, the START/STOP button
// and three amber lamps. The host gets the master, start and stop events; what the cockpit
// shows of the APU comes from these words and the APU instruments, never from the host's APU.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Apu");

constinit u32 apu_test_lit = 0;
constinit u32 apu_test_end = 0;
constinit u32 apu_test_now = 0;
constinit PressTest apu_test{apu_test_end, apu_test_now};
HostVar clock{.token = TOKEN_TIME_SECONDS};

f64 GAUGE_CALL start_stop_button(ElementBase*) { return apu_master != 0 ? apu_running : 0; }

f64 GAUGE_CALL test_lamp(ElementBase*) {
    apu_test.step(apu_test_lit, clock, 18);
    return lamp_lit_at_0(apu_test_lit == 1);
}

f64 GAUGE_CALL starting_lamp(ElementBase*) { return apu_start_lamp_off; }
f64 GAUGE_CALL gen_off_lamp(ElementBase*) { return lamp_lit_at_0(apu_master == 1 && apu_gen_switch == 0); }

// Switching the master off shuts the APU down at once: no stop event, the speed falls away.
s32 GAUGE_CALL master_click(PixelPoint*, u32) {
    apu_master = toggled(apu_master);
    if (apu_master == 0) {
        apu_running = 0;
        apu_on_speed = 0;
    }
    send_key(EVENT_APU_MASTER_TOGGLE);
    request(SOUND_KIPPCLICK);
    return 0;
}

// The APU starts on a single pack's load: with both packs or none on, START does nothing.
void start_or_stop() {
    if (apu_running == 0 && apu_master == 1 && apu_gen_switch == 0) {
        if ((pack_left_switch == 1 && pack_right_switch == 0) || (pack_left_switch == 0 && pack_right_switch == 1)) {
            apu_running = 1;
            send_key(EVENT_APU_START);
            request(SOUND_APU);
        }
        return;
    }
    apu_running = 0;
    send_key(EVENT_APU_STOP);
}

// A primary click starts or stops; any other click tests the lamp. One or the other, never both.
s32 GAUGE_CALL start_stop_click(PixelPoint*, u32 flags) {
    if (flags & MOUSE_PRIMARY_CLICK)
        start_or_stop();
    else
        apu_test.press(apu_test_lit, clock, 2);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 130, .y = 80, .show = start_stop_button},                             // START/STOP
    Icon{.id = pictures::AMBER_LAMP, .x = 130, .y = 20, .show = test_lamp, .bright = true},
    Icon{.id = pictures::AMBER_LAMP, .x = 130, .y = 50, .show = starting_lamp, .bright = true},   // STARTING
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 80, .y = 70, .show = shows<apu_bleed_switch>},       // BLEED AIR
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 20, .y = 70, .show = shows<apu_master>,
         .token = TOKEN_APU_MASTER},                                                              // MASTER
    Icon{.id = pictures::AMBER_LAMP, .x = 20, .y = 20, .show = gen_off_lamp, .bright = true},    // GEN OFF
    Icon{.id = P + 20, .x = 50, .y = 20, .frames = 3, .show = shows<apu_gen_switch>,
         .token = TOKEN_APU_GENERATOR});                                                          // GEN

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({50, 20, 24, 20}, three_position_click<apu_gen_switch, 1>),   // upper half: ON
    click({50, 40, 24, 20}, three_position_click<apu_gen_switch, 2>),   // lower half: TEST
    click({20, 70, 24, 40}, master_click),
    click({80, 70, 24, 40}, toggle_click<apu_bleed_switch>),
    click({130, 80, 30, 30}, start_stop_click, MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK));

}  // namespace

CVT_GAUGE(Apu, chain, areas, panel_light_test);
