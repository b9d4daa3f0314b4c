// NAV 2 control head: the NAV 1 head's design on the second receiver, with its own NAV 2 TEST
// button; its VOR test light does not glow until the panel lights are on.
#include "frame/gauge.h"
#include "radios/heads.h"

namespace {
using namespace cvt;
using namespace cvt::radios;

constexpr s32 P = pictures_of("Vhf2nav");

constinit u32 nav2_transfer_thrown = 0;

using Transfer =
    TransferSwitch<nav2_transfer_thrown, nav2_timer_end, nav2_timer_now, vhf2nav_clock_var, EVENT_NAV2_TRANSFER>;

constexpr bool VOR_LIGHT_GLOWS = false;   // in the unlit layer

constexpr auto layer =
    wide_nav_layer(P, TOKEN_NAV2_ACTIVE_FREQ, TOKEN_NAV2_STANDBY_FREQ, Transfer::picture, VOR_LIGHT_GLOWS);

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);
static_assert(lit_depth(layer) == 18);

constexpr auto areas = wide_nav_areas(
    Transfer::click,
    knobs<EVENT_NAV2_LEFT_KNOB_DEC, EVENT_NAV2_LEFT_KNOB_INC, EVENT_NAV2_RIGHT_KNOB_DEC, EVENT_NAV2_RIGHT_KNOB_INC>,
    nav_test_click<nav2_test_active, nav2_timer_end, nav2_timer_now, vhf2nav_clock_var>);

}  // namespace

CVT_GAUGE(Vhf2nav, chain, areas, panel_light_test);
