// Ice protection panel on the overhead: the wing anti-ice valve switches, which the wing
// temperature dials follow, and a three-position switch, four knobs, two guarded levers and six
// amber press-to-test lamps that only this panel shows.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

// Base of this panel's own picture ids: the guards use P + 10, the levers P + 20 and the
// three-position switch P + 30. The other icons take their ids from the pictures header.
constexpr s32 P = pictures_of("Aimain");

// The clicks and the icons meet only through these words: a click writes one and the matching show
// callback reads it at its next call. They stand at namespace scope because the templates below
// take them by reference as arguments, which needs static storage.
constinit u32 aimain_3pos_switch = 0;   // 0 centre, 1 up, 2 down
constinit u32 aimain_knob_1 = 0;
constinit u32 aimain_knob_2 = 0;
constinit u32 aimain_knob_3 = 0;
constinit u32 aimain_knob_4 = 0;
constinit u32 aimain_guard_left = 0;    // 0 closed, 1 open
constinit u32 aimain_guard_right = 0;
// The centre has two values so that the direction of travel is kept: from 1 the lever goes on to
// 2, from 3 it goes back to 0.
constinit u32 aimain_guarded_lever_left = 0;    // 0 down, 1 centre, 2 up, 3 centre
constinit u32 aimain_guarded_lever_right = 0;
// One word per lamp, so that each keeps its own lit state although the timing is common to all
// six.
constinit u32 aimain_test_lit_1 = 0;
constinit u32 aimain_test_lit_2 = 0;
constinit u32 aimain_test_lit_3 = 0;
constinit u32 aimain_test_lit_4 = 0;
constinit u32 aimain_test_lit_5 = 0;
constinit u32 aimain_test_lit_6 = 0;

// The six lamps share one end time and one clock reading.
constinit u32 aimain_test_end = 0;
constinit u32 aimain_test_now = 0;
constinit PressTest aimain_test{aimain_test_end, aimain_test_now};
HostVar clock{.token = TOKEN_TIME_SECONDS};

// A closed guard holds its lever down; frame 0 draws nothing, leaving the guard's picture.
template <u32& Lever, u32& Guard>
f64 GAUGE_CALL guarded_lever(ElementBase*) { return guarded_show(Lever, Guard); }

// Frame 0 is the lit amber lamp.
template <u32& Lit>
f64 GAUGE_CALL test_lamp(ElementBase*) {
    // The show callback also advances the test, so the lamp's state is brought up to date before
    // its frame is chosen.
    aimain_test.step(Lit, clock, 18);
    // Any value other than 1 selects frame 1, the unlit picture.
    return Lit == 1 ? 0 : 1;
}

// Position is the value of the clicked half, 1 for the upper and 2 for the lower; the present
// position goes in with it because the result depends on both.
template <u32 Position>
s32 GAUGE_CALL three_position_click(PixelPoint*, u32) {
    aimain_3pos_switch = three_position(aimain_3pos_switch, Position);
    request(SOUND_KIPPCLICK);
    return 0;
}

// The guard is an argument here as well as in the show callback, since a click on the guard itself
// names only the guard's word and not the lever's.
template <u32& Lever, u32& Guard>
s32 GAUGE_CALL guarded_lever_click(PixelPoint*, u32) {
    // The 4 matches the four lever values and the four frames of its icon, so these must change
    // together.
    Lever = guarded_stepped(Lever, Guard, 4);
    request(SOUND_KIPPCLICK);
    return 0;
}

// Takes the same word as the lamp's show callback; pairing a different one would light another
// lamp than the one pressed.
template <u32& Lit>
s32 GAUGE_CALL test_lamp_press(PixelPoint*, u32) {
    aimain_test.press(Lit, clock, 2);
    return 0;
}

constexpr s32 LAMP = pictures::AMBER_LAMP;
constexpr s32 KNOB = pictures::ROTARY_KNOB;
constexpr s32 SWITCH = pictures::TOGGLE_SWITCH;

// The two wing switches show words that the wing temperature dials also read, where 0 holds a
// needle at its cold end and 1 lets it climb.
constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 150, .y = 60, .show = shows<aimain_guard_right>},
    Icon{.id = P + 20, .x = 154, .y = 64, .frames = 4,
         .show = guarded_lever<aimain_guarded_lever_right, aimain_guard_right>},
    Icon{.id = P + 10, .x = 110, .y = 60, .show = shows<aimain_guard_left>},
    Icon{.id = P + 20, .x = 114, .y = 64, .frames = 4,
         .show = guarded_lever<aimain_guarded_lever_left, aimain_guard_left>},
    Icon{.id = LAMP, .x = 166, .y = 8, .show = test_lamp<aimain_test_lit_6>, .bright = true},
    Icon{.id = LAMP, .x = 136, .y = 8, .show = test_lamp<aimain_test_lit_5>, .bright = true},
    Icon{.id = LAMP, .x = 106, .y = 8, .show = test_lamp<aimain_test_lit_4>, .bright = true},
    Icon{.id = LAMP, .x = 76, .y = 8, .show = test_lamp<aimain_test_lit_3>, .bright = true},
    Icon{.id = KNOB, .x = 150, .y = 120, .show = shows<aimain_knob_4>},
    Icon{.id = KNOB, .x = 110, .y = 120, .show = shows<aimain_knob_3>},
    Icon{.id = SWITCH, .x = 80, .y = 60, .show = shows<wing_antiice_valve_right>},   // R WING
    Icon{.id = SWITCH, .x = 50, .y = 60, .show = shows<wing_antiice_valve_left>},    // L WING
    Icon{.id = KNOB, .x = 60, .y = 120, .show = shows<aimain_knob_2>},
    Icon{.id = LAMP, .x = 46, .y = 8, .show = test_lamp<aimain_test_lit_2>, .bright = true},
    Icon{.id = KNOB, .x = 20, .y = 120, .show = shows<aimain_knob_1>},
    Icon{.id = LAMP, .x = 16, .y = 8, .show = test_lamp<aimain_test_lit_1>, .bright = true},
    Icon{.id = P + 30, .x = 14, .y = 60, .frames = 3, .show = shows<aimain_3pos_switch>});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

// Boxes are x, y, width, height. A guard's box covers y 60 to 79 and its lever's starts at 80, so
// no click falls in both, although the lever's picture begins at y 64 inside the guard's box.
constexpr auto areas = mouse(
    click({14, 60, 24, 20}, three_position_click<1>),
    click({14, 80, 24, 20}, three_position_click<2>),
    click({20, 120, 30, 30}, toggle_click<aimain_knob_1, 0, SOUND_CLICK>),
    click({60, 120, 30, 30}, toggle_click<aimain_knob_2, 0, SOUND_CLICK>),
    click({110, 120, 30, 30}, toggle_click<aimain_knob_3, 0, SOUND_CLICK>),
    click({150, 120, 30, 30}, toggle_click<aimain_knob_4, 0, SOUND_CLICK>),
    click({50, 60, 24, 40}, toggle_click<wing_antiice_valve_left>),
    click({80, 60, 24, 40}, toggle_click<wing_antiice_valve_right>),
    click({114, 80, 20, 24}, guarded_lever_click<aimain_guarded_lever_left, aimain_guard_left>),
    click({110, 60, 28, 20}, toggle_click<aimain_guard_left>),
    click({154, 80, 20, 24}, guarded_lever_click<aimain_guarded_lever_right, aimain_guard_right>),
    click({150, 60, 28, 20}, toggle_click<aimain_guard_right>),
    click({16, 8, 20, 20}, test_lamp_press<aimain_test_lit_1>),
    click({46, 8, 20, 20}, test_lamp_press<aimain_test_lit_2>),
    click({76, 8, 20, 20}, test_lamp_press<aimain_test_lit_3>),
    click({106, 8, 20, 20}, test_lamp_press<aimain_test_lit_4>),
    click({136, 8, 20, 20}, test_lamp_press<aimain_test_lit_5>),
    click({166, 8, 20, 20}, test_lamp_press<aimain_test_lit_6>));

}  // namespace

CVT_GAUGE(Aimain, chain, areas, panel_light_test);
