// The brake panel of the virtual cockpit: the 2D panel's dials and anti-skid switch, with a switch
// and a test of its own that send the same host event.
#include "quadrant/quadrant.h"

namespace {
using namespace cvt;
using namespace cvt::quadrant;

constinit u32 vcbrake_antiskid_switch = 0;
constinit BrakePanel brakes{vcbrake_antiskid_switch};

constexpr auto layer = brake_panel_layer<brakes>();

constexpr auto chain = lit_pair(background(pictures_of("Vcbrake")), layer, LIT_HIDDEN);

constexpr auto areas = mouse(
    click({20, 200, 24, 40}, antiskid_click<brakes>, MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK));

}  // namespace

CVT_GAUGE(Vcbrake, chain, areas, panel_light_test);
