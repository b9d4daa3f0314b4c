// NAV 1 control head: active and standby frequency windows, the knobs and transfer switch of
// the receiver, the VOR and ILS test controls of all three heads, and the NAV 1 TEST button.
#include "frame/gauge.h"
#include "radios/heads.h"

namespace {
using namespace cvt;
using namespace cvt::radios;

constexpr s32 P = pictures_of("Vhf1nav");

constinit u32 nav1_transfer_thrown = 0;

using Transfer =
    TransferSwitch<nav1_transfer_thrown, nav1_timer_end, nav1_timer_now, vhf1nav_clock_var, EVENT_NAV1_TRANSFER>;

constexpr bool VOR_LIGHT_GLOWS = true;   // in the unlit layer

constexpr auto layer =
    wide_nav_layer(P, TOKEN_NAV1_ACTIVE_FREQ, TOKEN_NAV1_STANDBY_FREQ, Transfer::picture, VOR_LIGHT_GLOWS);

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);
static_assert(lit_depth(layer) == 18);

constexpr auto areas = wide_nav_areas(
    Transfer::click,
    knobs<EVENT_NAV1_LEFT_KNOB_DEC, EVENT_NAV1_LEFT_KNOB_INC, EVENT_NAV1_RIGHT_KNOB_DEC, EVENT_NAV1_RIGHT_KNOB_INC>,
    nav_test_click<nav1_test_active, nav1_timer_end, nav1_timer_now, vhf1nav_clock_var>);

}  // namespace

CVT_GAUGE(Vhf1nav, chain, areas, panel_light_test);
