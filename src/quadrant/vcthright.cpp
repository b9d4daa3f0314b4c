// The right quadrant's two three-position switches in the virtual cockpit. The horizontal switch
// is the 2D one's word; the vertical switch here has its own.
#include "quadrant/quadrant.h"

namespace {
using namespace cvt;
using namespace cvt::quadrant;

constexpr s32 P = SWITCH_PICTURES;

constinit u32 vcthright_vertical_switch = 0;   // 0 centre, 1 down, 2 up

constexpr auto layer = elements(
    Icon{.id = P + 30, .x = 20, .y = 20, .frames = 3, .show = switch_picture<thright_horizontal_switch>},
    Icon{.id = P + 40, .x = 20, .y = 80, .frames = 3, .show = switch_picture<vcthright_vertical_switch>});

constexpr auto chain = lit_pair(background(pictures_of("Vcthright")), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({20, 80, 24, 20}, three_position_click<vcthright_vertical_switch, 2>),    // up
    click({20, 100, 24, 20}, three_position_click<vcthright_vertical_switch, 1>),   // down
    click({20, 20, 12, 40}, three_position_click<thright_horizontal_switch, 1>),    // left
    click({32, 20, 12, 40}, three_position_click<thright_horizontal_switch, 2>));   // right

}  // namespace

CVT_GAUGE(Vcthright, chain, areas, panel_light_test);
