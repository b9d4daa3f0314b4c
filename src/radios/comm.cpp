// COM control head: active and standby frequency windows, the two knob pairs and the transfer
// switch. The host keeps the radio; the head shows its frequencies and sends its key events.
#include "frame/gauge.h"
#include "radios/heads.h"

namespace {
using namespace cvt;
using namespace cvt::radios;

constexpr s32 P = pictures_of("Comm");

constinit u32 com_transfer_thrown = 0;
constinit u32 com_timer_end = 0;
constinit u32 com_timer_now = 0;
HostVar com_clock_var{.token = TOKEN_TIME_SECONDS};

using Transfer =
    TransferSwitch<com_transfer_thrown, com_timer_end, com_timer_now, com_clock_var, EVENT_COM_TRANSFER>;

constexpr Fail radio_failures = fail(3, 21, 2, 9, 2);

constexpr auto layer = join(
    frequency_windows(P, {.active_x = 12, .standby_x = 114, .y = 14}, TOKEN_COM_ACTIVE_FREQ,
                      TOKEN_COM_STANDBY_FREQ, radio_failures),
    elements(Icon{.id = P + 60, .x = 94, .y = 14, .show = Transfer::picture, .token = TOKEN_STRING_DRIVER}));

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);
static_assert(lit_depth(layer) == 16);

constexpr auto areas = mouse(
    click({94, 14, 24, 24}, Transfer::click),
    click_down({18, 44, 30, 24}, host_switch_click<EVENT_COM_LEFT_KNOB_DEC, SOUND_CLICK>),
    click_up({48, 44, 30, 24}, host_switch_click<EVENT_COM_LEFT_KNOB_INC, SOUND_CLICK>),
    click_down({120, 44, 30, 24}, host_switch_click<EVENT_COM_RIGHT_KNOB_DEC, SOUND_CLICK>),
    click_up({150, 44, 30, 24}, host_switch_click<EVENT_COM_RIGHT_KNOB_INC, SOUND_CLICK>));

}  // namespace

CVT_GAUGE(Comm, chain, areas, panel_light_test);
