// ADF control head: five drums of the host's ADF frequency and four knobs that each step one
// digit up. Crossed out while the avionics or the battery master is off.
#include "frame/gauge.h"
#include "radios/heads.h"

namespace {
using namespace cvt;
using namespace cvt::radios;

constexpr s32 P = pictures_of("Adf");

// frame 0 crosses the window out, as the host's battery master does at 0
f64 GAUGE_CALL avionics_cover(ElementBase*) { return lamp(avionics_power != 0); }

constexpr MovingImage adf_drum(s32 id, s32 x, u32 token, ElementCallback digit) {
    return MovingImage{.id = id, .x = x, .y = 14, .max_y = 9, .show_y = digit, .token_y = token};
}

// The thousands and the tenths stand in the second variable, in its hundreds and units places.
constexpr auto layer = elements(
    adf_drum(P + 10, 40, TOKEN_ADF_FREQ_EXT, bcd_drum<2>),   // thousands
    adf_drum(P + 10, 54, TOKEN_ADF_FREQ, bcd_drum<2>),       // hundreds
    adf_drum(P + 10, 68, TOKEN_ADF_FREQ, bcd_drum<1>),       // tens
    adf_drum(P + 10, 82, TOKEN_ADF_FREQ, bcd_drum<0>),       // units
    adf_drum(P + 20, 102, TOKEN_ADF_FREQ_EXT, bcd_drum<0>),  // tenths
    Icon{.id = P + 30, .x = 36, .y = 10, .show = avionics_cover},
    Icon{.id = P + 30, .x = 36, .y = 10, .token = TOKEN_BATTERY_MASTER, .dim_when_lit = true});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);
static_assert(lit_depth(layer) == 8);

constexpr auto areas = mouse(
    tip_click({150, 50, 30, 30}, "Set ADF Freq 0.1Hz", host_switch_click<EVENT_ADF_TENTHS_INC>),
    tip_click({110, 50, 30, 30}, "Set ADF Freq 1Hz", host_switch_click<EVENT_ADF_1_INC>),
    tip_click({70, 50, 30, 30}, "Set ADF Freq 10Hz", host_switch_click<EVENT_ADF_10_INC>),
    tip_click({30, 50, 30, 30}, "Set ADF Freq 100Hz", host_switch_click<EVENT_ADF_100_INC>));

}  // namespace

CVT_GAUGE(Adf, chain, areas, panel_light_test);
