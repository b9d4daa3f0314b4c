// Right half of the throttle quadrant: thrust lever 2, the flap lever and two three-position
// switches. The host keeps the thrust lever and the flaps.
#include "quadrant/quadrant.h"

namespace {
using namespace cvt;
using namespace cvt::quadrant;

constexpr s32 P = SWITCH_PICTURES;

// Read only by its picture. Drawn the other way up from the usual toggle: 2 up, 1 down.
constinit u32 thright_vertical_switch = 0;

HostVar throttle2_var{.token = TOKEN_THROTTLE2};
HostVar flaps_var{.token = TOKEN_FLAPS};

f64 GAUGE_CALL throttle2_picture(ElementBase*) { return thrust_lever_frame(lookup(throttle2_var)); }

// Six pictures for UP, 6, 11, 18, 25 and 42 in bands 2730 wide; an edge reads the band below.
f64 GAUGE_CALL flap_lever_picture(ElementBase*) {
    constexpr f64 band_tops[] = {5460, 8190, 10920, 13650};
    f64 v = lookup(flaps_var);
    if (!(v > 2730)) return 0;
    for (u32 f = 0; f < std::size(band_tops); ++f)
        if (v <= band_tops[f]) return f + 1;
    return 5;
}

s32 GAUGE_CALL throttle2_drag(PixelPoint* at, u32) {
    send_key(EVENT_THROTTLE2_SET, thrust_from_pointer(pointer_y(at)));
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 112, .y = 16, .frames = 11, .show = throttle2_picture, .switch_type = 3},
    Icon{.id = P + 30, .x = 20, .y = 20, .frames = 3, .show = switch_picture<thright_horizontal_switch>},
    Icon{.id = P + 40, .x = 20, .y = 80, .frames = 3, .show = switch_picture<thright_vertical_switch>},
    Icon{.id = P + 50, .x = 190, .y = 40, .frames = 6, .show = flap_lever_picture});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click_down({190, 40, 40, 40}, silent_key_click<EVENT_FLAPS_DEC>, MOUSE_PRIMARY_CLICK | MOUSE_STEPPING),
    click_up({190, 80, 40, 40}, silent_key_click<EVENT_FLAPS_INC>, MOUSE_PRIMARY_CLICK | MOUSE_STEPPING),
    click({20, 80, 24, 20}, three_position_click<thright_vertical_switch, 2>),     // up
    click({20, 100, 24, 20}, three_position_click<thright_vertical_switch, 1>),    // down
    click({20, 20, 12, 40}, three_position_click<thright_horizontal_switch, 1>),   // left
    click({32, 20, 12, 40}, three_position_click<thright_horizontal_switch, 2>),   // right
    click({112, 16, 64, 154}, throttle2_drag, MOUSE_PRIMARY_CLICK | MOUSE_LEVER_MOVE));

}  // namespace

CVT_GAUGE(Thright, chain, areas, panel_light_test);
