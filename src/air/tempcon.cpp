// Air conditioning panel on the overhead: packs, AUTO switches, the two spring-loaded
// temperature selectors, the guarded duct regulation switch, two knobs and three lamps. No key
// event: the duct temperatures and the APU start interlock read these words.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Tempcon");
constexpr u32 HIGHEST_SELECTION = 9;

constinit u32 duct_regulation_guard = 0;   // 1 open

// A temperature selector: its word, and its knob picture (0 centre, 1 turned down, 2 up) that
// springs back to the centre two seconds after the last step.
struct Selector {
    u32& selection;
    u32 turn = 0;
    u32 end = 0, now = 0;
    PressTest timer{end, now};
    HostVar clock{.token = TOKEN_TIME_SECONDS};
};
constinit Selector left_selector{temp_select_left};
constinit Selector right_selector{temp_select_right};

// The three lamps share one timer.
constinit u32 tempcon_test_lit_top = 0;
constinit u32 tempcon_test_lit_left = 0;
constinit u32 tempcon_test_lit_right = 0;
constinit u32 tempcon_test_end = 0;
constinit u32 tempcon_test_now = 0;
constinit PressTest tempcon_test{tempcon_test_end, tempcon_test_now};
HostVar lamp_clock{.token = TOKEN_TIME_SECONDS};

constexpr u32 TURNED_DOWN = 1, TURNED_UP = 2;

template <Selector& S>
f64 GAUGE_CALL temp_knob_frame(ElementBase*) {
    S.timer.step(S.turn, S.clock, 18);
    return S.turn;
}

// The switch drops back whenever the guard is closed over it.
f64 GAUGE_CALL regulation_switch(ElementBase*) { return guarded_show(duct_regulation_off, duct_regulation_guard); }

// DUCT OVERHEAT: lit while its duct is out of limits, or on test.
template <u32& Lit, u32& DuctOk>
f64 GAUGE_CALL overheat_lamp(ElementBase*) {
    tempcon_test.step(Lit, lamp_clock, 18);
    return lamp_lit_at_0(Lit == 1 || DuctOk == 0);
}

f64 GAUGE_CALL test_only_lamp(ElementBase*) {
    tempcon_test.step(tempcon_test_lit_top, lamp_clock, 18);
    return lamp_lit_at_0(tempcon_test_lit_top == 1);
}

s32 GAUGE_CALL regulation_click(PixelPoint*, u32) {
    duct_regulation_off = guarded_click(duct_regulation_off, duct_regulation_guard);
    request(SOUND_KIPPCLICK);
    return 0;
}

// At an end stop the knob neither turns nor restarts its spring, but still clicks.
template <Selector& S>
s32 GAUGE_CALL selector_down(PixelPoint*, u32) {
    if (S.selection > 0) {
        S.selection = step_down(S.selection);
        S.timer.press(S.turn, S.clock, 2);
        S.turn = TURNED_DOWN;
    }
    request(SOUND_CLICK);
    return 0;
}

template <Selector& S>
s32 GAUGE_CALL selector_up(PixelPoint*, u32) {
    if (S.selection < HIGHEST_SELECTION) {
        S.selection = step_up(S.selection, HIGHEST_SELECTION);
        S.timer.press(S.turn, S.clock, 2);
        S.turn = TURNED_UP;
    }
    request(SOUND_CLICK);
    return 0;
}

template <u32& Lit>
constexpr auto press = press_to_test<tempcon_test, Lit, lamp_clock>;

constexpr Icon amber(s32 x, s32 y, ElementCallback show) {
    return {.id = pictures::AMBER_LAMP, .x = x, .y = y, .show = show, .bright = true};
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 120, .y = 100, .frames = 3, .show = temp_knob_frame<right_selector>},
    Icon{.id = P + 10, .x = 20, .y = 100, .frames = 3, .show = temp_knob_frame<left_selector>},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 130, .y = 150, .show = shows<temp_auto_right>},     // AUTO
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 30, .y = 150, .show = shows<temp_auto_left>},       // AUTO
    Icon{.id = P + 20, .x = 76, .y = 96, .show = shows<duct_regulation_guard>},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 80, .y = 104, .show = regulation_switch},           // DUCT REG
    amber(140, 60, overheat_lamp<tempcon_test_lit_right, duct_right_ok>),                        // DUCT OVHT
    amber(20, 60, overheat_lamp<tempcon_test_lit_left, duct_left_ok>),                           // DUCT OVHT
    amber(80, 60, test_only_lamp),
    Icon{.id = pictures::ROTARY_KNOB, .x = 140, .y = 10, .show = shows<tempcon_knob_right>},
    Icon{.id = pictures::ROTARY_KNOB, .x = 10, .y = 10, .show = shows<tempcon_knob_left>},
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 100, .y = 10, .show = shows<pack_right_switch>},   // PACK
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 56, .y = 10, .show = shows<pack_left_switch>});    // PACK

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({56, 10, 24, 40}, toggle_click<pack_left_switch>),
    click({100, 10, 24, 40}, toggle_click<pack_right_switch>),
    click({10, 10, 30, 30}, toggle_click<tempcon_knob_left, 0, SOUND_CLICK>),
    click({140, 10, 30, 30}, toggle_click<tempcon_knob_right, 0, SOUND_CLICK>),
    click({76, 96, 28, 8}, toggle_click<duct_regulation_guard>),
    click({80, 104, 24, 36}, regulation_click),
    click({30, 150, 24, 40}, toggle_click<temp_auto_left>),
    click({130, 150, 24, 40}, toggle_click<temp_auto_right>),
    click_down({20, 100, 20, 40}, selector_down<left_selector>),
    click_up({40, 100, 20, 40}, selector_up<left_selector>),
    click_down({120, 100, 20, 40}, selector_down<right_selector>),
    click_up({140, 100, 20, 40}, selector_up<right_selector>),
    click({80, 60, 20, 20}, press<tempcon_test_lit_top>),
    click({20, 60, 20, 20}, press<tempcon_test_lit_left>),
    click({140, 60, 20, 20}, press<tempcon_test_lit_right>));

}  // namespace

CVT_GAUGE(Tempcon, chain, areas, panel_light_test);
