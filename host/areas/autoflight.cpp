// Autopilot engage, course and vertical speed, altitude, mode and push-button panels, the
// annunciators' tests and the flight director switch. Aplight is a lamp and takes no clicks.
#include "areas/areas.h"

namespace host::areas {
namespace {

constexpr AreaName apcon[] = {
    {"cabin door switch", "locks or unlocks the cabin door"},
    {"ap switch", "engages or disengages the autopilot"},
    {"second switch", "flips the switch beside the AP switch"},
    {"roll channel lever", "switches the roll channel on or off"},
    {"pitch channel lever", "switches the pitch channel on or off"},
    {"spare toggle", "flips the spare toggle"},
    {"rocker left half", "turns the rocker knob left for two seconds"},
    {"rocker right half", "turns the rocker knob right for two seconds"},
};

constexpr AreaName apcourse[] = {
    {"nav source button", "switches the NAV source between the NAV receiver and GPS"},
    {"heading knob left", "turns the selected heading down"},
    {"heading knob right", "turns the selected heading up"},
    {"wheel lower half", "turns the selected vertical speed down"},
    {"wheel upper half", "turns the selected vertical speed up"},
};

constexpr AreaName apalt[] = {
    {"knob left", "turns the selected altitude down"},
    {"knob right", "turns the selected altitude up"},
};

// With the autopilot engaged a new selector position also sets the host's modes.
constexpr AreaName apmode[] = {
    {"mode knob left", "turns the mode selector one position down, stopping at 0"},
    {"mode knob right", "turns the mode selector one position up, stopping at 5"},
    {"alt hold switch", "engages or releases altitude hold"},
    {"speed knob decrease", "turns the selected airspeed down"},
    {"speed knob increase", "turns the selected airspeed up"},
};

// GLIDE arms only at mode 3 and HDG engages only at mode 2, both with the autopilot engaged;
// IAS engages only with the autothrottle on. A refused press disengages.
constexpr AreaName apset[] = {
    {"ath button", "engages the autothrottle, or disengages it with speed hold"},
    {"ap button", "engages or disengages the autopilot"},
    {"glide button", "arms the glide slope, or disarms it"},
    {"hdg button", "engages heading hold, or releases it"},
    {"ias button", "engages speed hold, or releases it"},
};

constexpr AreaName cat2apsys[] = {
    {"green test button", "lights the lamps green for two seconds"},
    {"amber test button", "lights the lamps amber for two seconds"},
    {"speed command lamp", "runs the two-second speed command test"},
};

constexpr AreaName fdir[] = {
    {"flight director switch", "switches the flight director on or off"},
};

constexpr GaugeAreas gauges[] = {
    {"Apcon", apcon},
    {"Apcourse", apcourse},
    {"Apalt", apalt},
    {"Apmode", apmode},
    {"Apset", apset},
    {"Cat2apsys", cat2apsys},
    {"Fdir", fdir},
};

}  // namespace

std::span<const GaugeAreas> autoflight() { return gauges; }

}  // namespace host::areas
