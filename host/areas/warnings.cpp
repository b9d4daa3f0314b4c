// Decision height, stall and GPWS panel. The master warning and the stall and pull-up lamps
// (Masterwarn, Stall, Pullup) take no clicks.
#include "areas/areas.h"

namespace host::areas {
namespace {

// The tests need the panel button on; they last two seconds.
constexpr AreaName dhgpws[] = {
    {"stall button", "switches the stall warning on or off; right click tests it"},
    {"gpws button", "switches the GPWS on or off; right click tests it"},
    {"panel button", "switches the panel on or off"},
    {"dh knob left half", "lowers the decision height 10 ft, stopping at 0"},
    {"dh knob right half", "raises the decision height 10 ft, stopping at 500"},
};

constexpr GaugeAreas gauges[] = {
    {"Dhgpws", dhgpws},
};

}  // namespace

std::span<const GaugeAreas> warnings() { return gauges; }

}  // namespace host::areas
