// Engine start panel on the overhead: START MASTER, one start switch per engine, the start
// selector and the start lamp. Turning the selector sends one starter event; then, while there
// is start air, the sequencer keeps the starter turning until the engine's N2 passes 25 %.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Engstart");

// 0 centre, 1 right (engine 2), 2 left (engine 1).
constinit u32 start_selector = 0;
constexpr u32 SELECTOR_ENGINE_2 = 1, SELECTOR_ENGINE_1 = 2;
constexpr u32 SWITCH_ARMED = 1, SWITCH_RUN = 2;

constinit u32 engstart_test_lit = 0;
constinit u32 engstart_test_end = 0;
constinit u32 engstart_test_now = 0;
constinit PressTest engstart_test{engstart_test_end, engstart_test_now};
HostVar clock{.token = TOKEN_TIME_SECONDS};

// Looked up by the sequencer, read again by the start lamp further down the chain.
HostVar eng1_n2{.token = TOKEN_ENG1_N2};
HostVar eng2_n2{.token = TOKEN_ENG2_N2};

// One starter event for every whole percent from 1 to 10 below N2, each call; past 25 % the
// engine runs by itself and the switch goes to its run position.
void run_starter(u32 selected, u32& start_switch, f64 n2, u32 starter_event) {
    if (start_air_available != 1 || start_selector != selected || start_master != 1 || start_switch != SWITCH_ARMED)
        return;
    for (int k = 1; k <= 10; ++k)
        if (n2 > k) send_key(starter_event);
    if (n2 > 25.0) start_switch = SWITCH_RUN;
}

f64 GAUGE_CALL engine_start_sequencer(ElementBase*) {
    lookup(eng1_n2);
    lookup(eng2_n2);
    run_starter(SELECTOR_ENGINE_1, eng1_start_switch, eng1_n2.value, EVENT_ENG1_STARTER);
    run_starter(SELECTOR_ENGINE_2, eng2_start_switch, eng2_n2.value, EVENT_ENG2_STARTER);
    return start_selector;
}

// With the master on the lamp goes out once both engines are above 25 % N2; an N2 of exactly
// 25 % on either engine leaves it dark too.
f64 GAUGE_CALL start_lamp_frame(ElementBase*) {
    engstart_test.step(engstart_test_lit, clock, 18);
    const f64 n2_1 = eng1_n2.value, n2_2 = eng2_n2.value;
    const bool starting = (n2_1 < 25 && n2_2 < 25) || (n2_1 > 25 && n2_2 < 25) || (n2_1 < 25 && n2_2 > 25);
    return lamp_lit_at_0(engstart_test_lit == 1 || (start_master == 1 && starting));
}

s32 GAUGE_CALL start_master_click(PixelPoint*, u32) {
    start_master = toggled(start_master);
    if (start_master == 1) send_key(EVENT_START_MASTER_ON);
    request(SOUND_KIPPCLICK);
    return 0;
}

// Down, centre, up, down: from up it goes to down, not back to the centre.
template <u32& StartSwitch>
s32 GAUGE_CALL start_switch_click(PixelPoint*, u32) {
    StartSwitch = stepped(StartSwitch, 3);
    request(SOUND_KIPPCLICK);
    return 0;
}

s32 GAUGE_CALL selector_centre_click(PixelPoint*, u32) {
    start_selector = 0;
    request(SOUND_KIPPCLICK);
    return 0;
}

// Every turn to an engine sends its starter event, whatever the other switches are.
template <u32 Position, u32 StarterEvent>
s32 GAUGE_CALL selector_engine_click(PixelPoint*, u32) {
    start_selector = Position;
    send_key(StarterEvent);
    request(SOUND_KIPPCLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 70, .y = 90, .frames = 3, .show = engine_start_sequencer},        // selector
    Icon{.id = P + 20, .x = 130, .y = 40, .frames = 3, .show = shows<eng2_start_switch>},     // ENG 2
    Icon{.id = P + 20, .x = 20, .y = 40, .frames = 3, .show = shows<eng1_start_switch>},      // ENG 1
    Icon{.id = pictures::AMBER_LAMP, .x = 80, .y = 10, .show = start_lamp_frame, .bright = true},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 76, .y = 40, .show = shows<start_master>});     // START MASTER

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({76, 40, 24, 40}, start_master_click),
    click({20, 40, 24, 40}, start_switch_click<eng1_start_switch>),
    click({130, 40, 24, 40}, start_switch_click<eng2_start_switch>),
    click({80, 90, 20, 40}, selector_centre_click),
    click({60, 90, 20, 40}, selector_engine_click<SELECTOR_ENGINE_1, EVENT_ENG1_STARTER>),
    click({100, 90, 20, 40}, selector_engine_click<SELECTOR_ENGINE_2, EVENT_ENG2_STARTER>),
    click({80, 10, 20, 20}, press_to_test<engstart_test, engstart_test_lit, clock>));

}  // namespace

CVT_GAUGE(Engstart, chain, areas, panel_light_test);
