// Engine anti-ice on the overhead: a selector per engine, which switches the host's engine
// anti-ice, and the test switch that raises one side's air pressure on the gauges.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Antiice");

// One area steps the selector centre, up, centre, down: into up or down switches the host's
// anti-ice on, back into a centre position off. The host has one switch for both engines.
template <u32& Selector>
s32 GAUGE_CALL selector_click(PixelPoint*, u32) {
    Selector = stepped(Selector, 4);
    send_key(Selector == 1 || Selector == 3 ? EVENT_ENG_ANTI_ICE_ON : EVENT_ENG_ANTI_ICE_OFF);
    request(SOUND_KIPPCLICK);
    return 0;
}

template <u32 Position>
s32 GAUGE_CALL test_switch_click(PixelPoint*, u32) {
    antiice_test_switch = three_position(antiice_test_switch, Position);
    request(SOUND_KIPPCLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 24, .y = 60, .frames = 3, .show = shows<antiice_test_switch>},   // TEST
    Icon{.id = P + 20, .x = 42, .y = 10, .frames = 4, .show = shows<eng_antiice_sel_right>, .token = TOKEN_ENG_ANTI_ICE},
    Icon{.id = P + 20, .x = 6, .y = 10, .frames = 4, .show = shows<eng_antiice_sel_left>, .token = TOKEN_ENG_ANTI_ICE});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({6, 10, 22, 40}, selector_click<eng_antiice_sel_left>),
    click({42, 10, 22, 40}, selector_click<eng_antiice_sel_right>),
    click({24, 60, 22, 20}, test_switch_click<1>),
    click({24, 80, 22, 20}, test_switch_click<2>));

}  // namespace

CVT_GAUGE(Antiice, chain, areas, panel_light_test);
