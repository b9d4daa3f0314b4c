// NAV, COM, ADF and transponder heads, the avionics master, the audio selector and the flight
// recorder. The host keeps the frequencies and the code: the knobs send its step events and the
// drums show its answer.
#include "areas/areas.h"

namespace host::areas {
namespace {

// The left knob pair lies under the active window, the right pair under the standby window.
// The VOR and ILS test controls are one for all three NAV heads.
constexpr AreaName vhf1nav[] = {
    {"transfer switch", "swaps the NAV 1 active and standby frequencies"},
    {"left knob decrease", "turns the NAV 1 left knob down"},
    {"left knob increase", "turns the NAV 1 left knob up"},
    {"right knob decrease", "turns the NAV 1 right knob down"},
    {"right knob increase", "turns the NAV 1 right knob up"},
    {"vor test button", "switches the VOR test on or off"},
    {"nav test button", "starts the two-second NAV 1 test on the DME window"},
    {"ils test switch upper half", "puts the ILS test switch up from centre, else back to centre"},
    {"ils test switch lower half", "puts the ILS test switch down from centre, else back to centre"},
};

constexpr AreaName vhf2nav[] = {
    {"transfer switch", "swaps the NAV 2 active and standby frequencies"},
    {"left knob decrease", "turns the NAV 2 left knob down"},
    {"left knob increase", "turns the NAV 2 left knob up"},
    {"right knob decrease", "turns the NAV 2 right knob down"},
    {"right knob increase", "turns the NAV 2 right knob up"},
    {"vor test button", "switches the VOR test on or off"},
    {"nav test button", "starts the two-second NAV 2 test on the DME window"},
    {"ils test switch upper half", "puts the ILS test switch up from centre, else back to centre"},
    {"ils test switch lower half", "puts the ILS test switch down from centre, else back to centre"},
};

constexpr AreaName nav1rad[] = {
    {"transfer switch", "swaps the NAV 1 active and standby frequencies"},
    {"left knob decrease", "turns the NAV 1 left knob down"},
    {"left knob increase", "turns the NAV 1 left knob up"},
    {"right knob decrease", "turns the NAV 1 right knob down"},
    {"right knob increase", "turns the NAV 1 right knob up"},
    {"vor test button", "switches the VOR test on or off"},
    {"ils test switch upper half", "puts the ILS test switch up from centre, else back to centre"},
    {"ils test switch lower half", "puts the ILS test switch down from centre, else back to centre"},
};

constexpr AreaName avimaster[] = {
    {"avionics switch", "switches the avionics master on or off"},
};

constexpr AreaName comm[] = {
    {"transfer switch", "swaps the COM active and standby frequencies"},
    {"left knob decrease", "turns the COM left knob down"},
    {"left knob increase", "turns the COM left knob up"},
    {"right knob decrease", "turns the COM right knob down"},
    {"right knob increase", "turns the COM right knob up"},
};

// Every knob steps its digit up only; what a step past 9 does is the host's.
constexpr AreaName adf[] = {
    {"tenths knob", "steps the ADF frequency's tenths up"},
    {"units knob", "steps the ADF frequency's units up"},
    {"tens knob", "steps the ADF frequency's tens up"},
    {"hundreds knob", "steps the ADF frequency's hundreds up"},
};

constexpr AreaName transponder[] = {
    {"mode knob left half", "turns the mode knob down one position, stopping at off"},
    {"mode knob right half", "turns the mode knob up one position, stopping at 3"},
    {"idnt button", "latches IDNT while the transponder is on, else releases it"},
    {"units knob", "steps the code's units digit up"},
    {"tens knob", "steps the code's tens digit up"},
    {"hundreds knob", "steps the code's hundreds digit up"},
    {"thousands knob", "steps the code's thousands digit up"},
};

constexpr AreaName micsel[] = {
    {"upper button 1", "selects microphone 1 alone, or deselects it"},
    {"upper button 2", "selects microphone 2 alone, or deselects it"},
    {"upper button 3", "selects all three microphones, or deselects 3"},
    {"lower button 1", "switches audio 1 on or off"},
    {"lower button 2", "switches audio 2 on or off"},
    {"lower button 3", "switches audio 3 on or off"},
};

// Thumbwheels run 1 to 5 from the left; the left click steps down, the right click up.
constexpr AreaName flightrec[] = {
    {"display mode button", "switches the display between the counter and the date"},
    {"thumbwheel 5", "steps the rightmost thumbwheel down; right click up"},
    {"thumbwheel 4", "steps the fourth thumbwheel down; right click up"},
    {"thumbwheel 3", "steps the third thumbwheel down; right click up"},
    {"thumbwheel 2", "steps the second thumbwheel down; right click up"},
    {"thumbwheel 1", "steps the leftmost thumbwheel down; right click up"},
    {"recorder switch", "switches the recorder on or off"},
};

constexpr GaugeAreas gauges[] = {
    {"Vhf1nav", vhf1nav},
    {"Vhf2nav", vhf2nav},
    {"Nav1rad", nav1rad},
    {"Avimaster", avimaster},
    {"Comm", comm},
    {"Adf", adf},
    {"Transponder", transponder},
    {"Micsel", micsel},
    {"Flightrec", flightrec},
};

}  // namespace

std::span<const GaugeAreas> radios() { return gauges; }

}  // namespace host::areas
