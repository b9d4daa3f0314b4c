// Battery, AC power, generator and meter selector panels of the overhead. Acdc, Acload and
// Gendrive are meters and take no clicks.
#include "areas/areas.h"

namespace host::areas {
namespace {

constexpr AreaName masterbat[] = {
    {"battery switch", "toggles the battery master"},
    {"ext pwr switch", "toggles the external power switch"},
    {"rotary knob", "turns the rotary knob to its other position"},
};

// Each guarded switch is followed by its own guard, at 4 and 5 for the left and 6 and 7 for the
// right, unlike Spdrive, which lists its switches first. The switch latches its amber lamp,
// whereas a click on the lamp itself lights it for two seconds.
constexpr AreaName acpwr[] = {
    {"left knob", "turns the left knob to its other position"},
    {"right knob", "turns the right knob to its other position"},
    {"left toggle", "flips the left toggle switch"},
    {"right toggle", "flips the right toggle switch"},
    {"left guarded switch", "switches on under an open guard and latches the left amber lamp, else switches off"},
    {"left guard", "opens or closes the left guard"},
    {"right guarded switch", "switches on under an open guard and latches the right amber lamp, else switches off"},
    {"right guard", "opens or closes the right guard"},
    {"left amber lamp", "lights the left amber lamp for two seconds"},
    {"right amber lamp", "lights the right amber lamp for two seconds"},
};

// A generator switch passes through centre: from on, a click on the lower half only centres it,
// and a second one puts it down.
constexpr AreaName ctr[] = {
    {"generator 1 upper half", "puts generator 1 on from centre, else back to centre"},
    {"generator 1 lower half", "puts generator 1 down from centre, else back to centre"},
    {"generator 2 upper half", "puts generator 2 on from centre, else back to centre"},
    {"generator 2 lower half", "puts generator 2 down from centre, else back to centre"},
    {"guarded switch", "switches on under an open red guard, else switches off"},
    {"red guard", "opens or closes the red guard"},
};

// Neither selector wraps round: from 0, seven clicks on the right half reach 7 and an eighth
// leaves it there.
constexpr AreaName acdcsw[] = {
    {"ac selector left half", "steps the AC meter selector down, stopping at 0"},
    {"ac selector right half", "steps the AC meter selector up, stopping at 7"},
    {"dc selector left half", "steps the DC meter selector down, stopping at 0"},
    {"dc selector right half", "steps the DC meter selector up, stopping at 7"},
};

// The meters have no row here, so looking one up gives the same empty span as an unknown name.
constexpr GaugeAreas gauges[] = {
    {"Masterbat", masterbat},
    {"Acpwr", acpwr},
    {"Ctr", ctr},
    {"Acdcsw", acdcsw},
};

}  // namespace

std::span<const GaugeAreas> electrical() { return gauges; }

}  // namespace host::areas
