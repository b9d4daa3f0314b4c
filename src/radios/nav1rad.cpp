// The narrow NAV 1 head: the NAV 1 frequencies, knobs and test controls with a transfer switch
// and timer of its own; the NAV 1 TEST button is on the wide head only.
#include "frame/gauge.h"
#include "radios/heads.h"

namespace {
using namespace cvt;
using namespace cvt::radios;

// Base of this gauge's own picture block; the ids below are offsets from it.
constexpr s32 P = pictures_of("Nav1rad");

// These three words and the clock are template arguments of Transfer, so this switch keeps state
// apart from the one on Vhf1nav. Both heads still name the same host event.
constinit u32 nav1rad_transfer_thrown = 0;
constinit u32 nav1rad_timer_end = 0;
constinit u32 nav1rad_timer_now = 0;
HostVar nav1rad_clock_var{.token = TOKEN_TIME_SECONDS};

using Transfer = TransferSwitch<nav1rad_transfer_thrown, nav1rad_timer_end, nav1rad_timer_now, nav1rad_clock_var,
                                EVENT_NAV1_TRANSFER>;

constexpr Fail radio_failures = fail(3, 21, 2);

// Both windows side by side within the head, each over its pair of knobs.
constexpr WindowsAt windows{.active_x = 0, .standby_x = 75, .y = 10, .pitch = 13, .gap = 4};
static_assert(windows.active_x + window_width(windows) < windows.standby_x &&
              windows.standby_x + window_width(windows) <= s32(gauge_width("Nav1rad")));

constexpr auto layer = join(
    join(elements(Icon{.id = P + 60, .x = 112, .y = 70, .frames = 3, .show = ils_test_picture},   // ILS TEST
                  Icon{.id = P + 70, .x = 8, .y = 72, .show = vor_test_light, .bright = true,
                       .failures = radio_failures}),                                                // VOR TEST
         frequency_windows(P, windows, TOKEN_NAV1_ACTIVE_FREQ, TOKEN_NAV1_STANDBY_FREQ, radio_failures)),
    elements(Icon{.id = P + 80, .x = 60, .y = 72, .show = Transfer::picture, .token = TOKEN_STRING_DRIVER}));

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);
// Pins the depth of the layer: when a change to the elements alters it, the build stops until the
// number is updated too.
static_assert(lit_depth(layer) == 18);

// Each knob is two boxes side by side, decrease on the left and increase on the right: the left
// knob covers x 4 to 33 and 34 to 63. The ILS boxes split their control by height, y 70 to 81 for
// <1> and 82 to 93 for <2>.
constexpr auto areas = mouse(
    click({60, 72, 24, 24}, Transfer::click),
    click_down({4, 38, 30, 24}, host_switch_click<EVENT_NAV1_LEFT_KNOB_DEC, SOUND_CLICK>),
    click_up({34, 38, 30, 24}, host_switch_click<EVENT_NAV1_LEFT_KNOB_INC, SOUND_CLICK>),
    click_down({80, 38, 30, 24}, host_switch_click<EVENT_NAV1_RIGHT_KNOB_DEC, SOUND_CLICK>),
    click_up({110, 38, 30, 24}, host_switch_click<EVENT_NAV1_RIGHT_KNOB_INC, SOUND_CLICK>),
    click({8, 72, 36, 20}, vor_test_click),
    click({112, 70, 24, 12}, ils_test_click<1>),
    click({112, 82, 24, 12}, ils_test_click<2>));

}  // namespace

CVT_GAUGE(Nav1rad, chain, areas, panel_light_test);
