// Light panel of the overhead: push buttons with ON legends, a three-lamp switch and a toggle.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Ovhmain");

// No icon here has a show callback: each is tied to a host light variable by its token, so this
// panel keeps no switch state of its own that could drift from the host's.
constexpr auto layer = elements(
    Icon{.id = pictures::TOGGLE_SWITCH, .x = 340, .y = 30, .token = TOKEN_LIGHT_STATE_369},
    Icon{.id = pictures::PUSH_LEGEND, .x = 150, .y = 30, .token = TOKEN_LIGHT_STATE_11, .bright = true},
    Icon{.id = pictures::PUSH_LEGEND, .x = 30, .y = 30, .token = TOKEN_LIGHT_STATE_368, .bright = true},
    Icon{.id = pictures::PUSH_LEGEND, .x = 90, .y = 30, .token = TOKEN_LIGHT_STATE_619, .bright = true},
    Icon{.id = P + 10, .x = 230, .y = 24, .token = TOKEN_LIGHT_STATE_14});          // three-lamp switch

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

// The areas run from left to right but the icons do not, so match them by number: the area at x =
// 30 toggles 368, which the third icon shows. The sound follows the kind of control, SOUND_CLICK
// for push buttons and SOUND_KIPPCLICK for the other two.
constexpr auto areas = mouse(
    click({30, 30, 40, 40}, host_switch_click<EVENT_LIGHT_TOGGLE_368, SOUND_CLICK>),
    click({90, 30, 40, 40}, host_switch_click<EVENT_LIGHT_TOGGLE_619, SOUND_CLICK>),
    click({150, 30, 40, 40}, host_switch_click<EVENT_LIGHT_TOGGLE_11, SOUND_CLICK>),
    click({230, 24, 60, 50}, host_switch_click<EVENT_LIGHT_TOGGLE_14, SOUND_KIPPCLICK>),
    click({340, 30, 24, 40}, host_switch_click<EVENT_LIGHT_TOGGLE_369, SOUND_KIPPCLICK>));

}  // namespace

CVT_GAUGE(Ovhmain, chain, areas, panel_light_test);
