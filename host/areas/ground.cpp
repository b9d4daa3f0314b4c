// Pushback panel, panel navigation buttons and hot spots, and the start screen's presets.
#include "areas/areas.h"

namespace host::areas {
namespace {

// The steppers take 1 per left click and 10 per right click; AUTO pushes are armed only with
// both engines' N1 below 10 %, and the manual buttons act only in MANUAL and on the right click.
constexpr AreaName pushback[] = {
    {"auto button", "switches AUTO on, MANUAL off, or AUTO off"},
    {"man button", "switches MANUAL on, AUTO off, or MANUAL off"},
    {"distance down", "lowers the push distance; right click by 10"},
    {"distance up", "raises the push distance; right click by 10"},
    {"straight push", "arms or disarms the automatic push back"},
    {"left push", "arms or disarms the automatic push with the tail left"},
    {"turn button", "starts the armed side push's turn, or cancels a turn"},
    {"heading down", "lowers the reference heading; right click by 10"},
    {"heading up", "raises the reference heading; right click by 10"},
    {"left angle down", "lowers the left turn angle; right click by 10"},
    {"left angle up", "raises the left turn angle and clears the right one; right click by 10"},
    {"right angle down", "lowers the right turn angle; right click by 10"},
    {"right angle up", "raises the right turn angle and clears the left one; right click by 10"},
    {"right push", "arms or disarms the automatic push with the tail right"},
    {"manual back", "right click pushes straight back in MANUAL"},
    {"manual left", "right click pushes back with the tail left in MANUAL"},
    {"manual right", "right click pushes back with the tail right in MANUAL"},
};

constexpr AreaName ovhtoggle[] = {
    {"hot spot", "closes the overhead panel"},
};

constexpr AreaName pedtg[] = {
    {"hot spot", "closes the pedestal panel"},
};

constexpr AreaName thrtg[] = {
    {"hot spot", "closes the throttle panel"},
};

constexpr AreaName fopselect[] = {
    {"hot spot", "opens the captain's panel in place of the first officer's"},
};

constexpr AreaName checktg[] = {
    {"hot spot", "opens or closes the kneeboard"},
};

constexpr AreaName caradar[] = {
    {"atc button", "opens or closes the ATC window"},
    {"flightmap button", "opens or closes the flight map window"},
};

// Named by their legends: OVH, PDS, THR, PB and FO above, UTI, KNB and GPS below.
constexpr AreaName pselect[] = {
    {"ovh button", "opens the overhead panel"},
    {"pds button", "opens the pedestal panel"},
    {"thr button", "opens the throttle panel"},
    {"pb button", "opens or closes the pushback panel"},
    {"fo button", "opens the first officer's panel in place of the captain's"},
    {"uti button", "opens or closes the utility panel"},
    {"knb button", "opens or closes the kneeboard"},
    {"gps button", "opens or closes the GPS panel"},
};

// Each row is a preset; the left button then opens the captain's panel, the right one the
// first officer's.
constexpr AreaName intro[] = {
    {"preset 1 captain", "toggles main power and fuel, then opens the captain's panel"},
    {"preset 1 first officer", "toggles main power and fuel, then opens the first officer's panel"},
    {"preset 2 captain", "readies the cockpit with the APU running, then opens the captain's panel"},
    {"preset 2 first officer", "readies the cockpit with the APU running, then opens the first officer's panel"},
    {"preset 3 captain", "readies the cockpit with the engines running, then opens the captain's panel"},
    {"preset 3 first officer", "readies the cockpit with the engines running, then opens the first officer's panel"},
};

constexpr GaugeAreas gauges[] = {
    {"Pushback", pushback},
    {"Ovhtoggle", ovhtoggle},
    {"Pedtg", pedtg},
    {"Thrtg", thrtg},
    {"Fopselect", fopselect},
    {"Checktg", checktg},
    {"Caradar", caradar},
    {"Pselect", pselect},
    {"Intro", intro},
};

}  // namespace

std::span<const GaugeAreas> ground() { return gauges; }

}  // namespace host::areas
