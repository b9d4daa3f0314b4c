// NAV 2 control head: the NAV 1 head's design on the second receiver, with its own NAV 2 TEST
// button; its VOR test light does not glow until the panel lights are on.
#include "frame/gauge.h"
#include "radios/heads.h"

namespace {
using namespace cvt;
using namespace cvt::radios;

constexpr s32 P = pictures_of("Vhf2nav");

constinit u32 nav2_transfer_thrown = 0;

constexpr TransferSwitch transfer{nav2_transfer_thrown, nav2_timer_end, nav2_timer_now, vhf2nav_clock_var};

f64 GAUGE_CALL transfer_picture(ElementBase*) { return transfer.picture(); }

s32 GAUGE_CALL transfer_click(PixelPoint*, u32) {
    transfer.throw_over(EVENT_NAV2_TRANSFER);
    return 0;
}

s32 GAUGE_CALL nav_test_click(PixelPoint*, u32) {
    start_nav_test(nav2_test_active, nav2_timer_end, nav2_timer_now, vhf2nav_clock_var);
    return 0;
}

constexpr auto layer = join(
    join(elements(Icon{.id = P + 60, .x = 170, .y = 70, .frames = 3, .show = ils_test_picture},   // ILS TEST
                  Icon{.id = P + 70, .x = 20, .y = 72, .show = vor_test_light}),                   // VOR TEST
         frequency_windows(P, {.active_x = 14, .standby_x = 116, .y = 14}, TOKEN_NAV2_ACTIVE_FREQ,
                           TOKEN_NAV2_STANDBY_FREQ)),
    elements(Icon{.id = P + 80, .x = 96, .y = 14, .show = transfer_picture, .token = TOKEN_STRING_DRIVER}));

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);
static_assert(lit_depth(layer) == 18);

constexpr auto areas = mouse(
    click({96, 14, 24, 24}, transfer_click),
    click_down({20, 44, 30, 24}, host_switch_click<EVENT_NAV2_LEFT_KNOB_DEC, SOUND_CLICK>),
    click_up({50, 44, 30, 24}, host_switch_click<EVENT_NAV2_LEFT_KNOB_INC, SOUND_CLICK>),
    click_down({122, 44, 30, 24}, host_switch_click<EVENT_NAV2_RIGHT_KNOB_DEC, SOUND_CLICK>),
    click_up({152, 44, 30, 24}, host_switch_click<EVENT_NAV2_RIGHT_KNOB_INC, SOUND_CLICK>),
    click({20, 72, 36, 20}, vor_test_click),
    click({70, 72, 36, 20}, nav_test_click),
    click({170, 70, 24, 12}, ils_test_click<1>),
    click({170, 82, 24, 12}, ils_test_click<2>));

}  // namespace

CVT_GAUGE(Vhf2nav, chain, areas, panel_light_test<lit_depth(layer)>);
