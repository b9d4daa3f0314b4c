// Bleed air, air conditioning, APU, engine start and pressurisation panels. The duct, cabin
// and APU dials (Apuins, Apulg, Cabc, Cabvs, Diffpress, Ductc, Grdpsi) take no clicks.
#include "areas/areas.h"

namespace host::areas {
namespace {

// An entry's position is the area's index, so the order has to follow the gauge's mouse list:
// toggles take 0 to 3, knobs 4 to 9 and lamps 10 to 13. Swapping two entries would put one
// control's name on another's spot.
constexpr AreaName bleedair[] = {
    {"upper left toggle", "flips the upper left bleed toggle"},
    {"upper right toggle", "flips the upper right bleed toggle"},
    {"lower left toggle", "flips the lower left bleed toggle"},
    {"lower right toggle", "flips the lower right bleed toggle"},
    {"top left knob", "turns the top left bleed knob to its other position"},
    {"top right knob", "turns the top right bleed knob to its other position"},
    {"middle left knob", "turns the middle left bleed knob to its other position"},
    {"middle right knob", "turns the middle right bleed knob to its other position"},
    {"bottom left knob", "turns the bottom left bleed knob to its other position"},
    {"bottom right knob", "turns the bottom right bleed knob to its other position"},
    {"upper left test lamp", "lights the upper left test lamp for two seconds"},
    {"upper right test lamp", "lights the upper right test lamp for two seconds"},
    {"lower left test lamp", "lights the lower left test lamp for two seconds"},
    {"lower right test lamp", "lights the lower right test lamp for two seconds"},
};

// The guard works the other way round from Ramair's: it has to be open to turn regulation off,
// while turning it back on needs no open guard. Each selector fills two entries, the decrease half
// first; at 9 another click on the increase half changes nothing.
constexpr AreaName tempcon[] = {
    {"left pack switch", "switches the left air conditioning pack on or off"},
    {"right pack switch", "switches the right air conditioning pack on or off"},
    {"left knob", "turns the left knob to its other position"},
    {"right knob", "turns the right knob to its other position"},
    {"guard", "opens or closes the guard over the duct regulation switch"},
    {"regulation switch", "turns duct regulation off under an open guard, else back on"},
    {"left auto switch", "switches the left temperature AUTO on or off"},
    {"right auto switch", "switches the right temperature AUTO on or off"},
    {"left selector decrease half", "lowers the left zone's selected temperature one step, stopping at 0"},
    {"left selector increase half", "raises the left zone's selected temperature one step, stopping at 9"},
    {"right selector decrease half", "lowers the cabin zone's selected temperature one step, stopping at 0"},
    {"right selector increase half", "raises the cabin zone's selected temperature one step, stopping at 9"},
    {"test lamp", "lights the test-only lamp for two seconds"},
    {"left overheat lamp", "lights the left duct overheat lamp for two seconds"},
    {"right overheat lamp", "lights the right duct overheat lamp for two seconds"},
};

// Names need to be unique only within their gauge, so the plain word is enough.
constexpr AreaName tempset[] = {
    {"switch", "flips the switch"},
};

// From either active position both halves lead back to OFF, so going from on line to TEST takes
// two clicks: one to reach OFF, then one on the lower half.
constexpr AreaName apu[] = {
    {"generator switch upper half", "puts the APU generator on line from OFF, else back to OFF"},
    {"generator switch lower half", "puts the APU generator to TEST from OFF, else back to OFF"},
    {"master switch", "switches the APU master on, or off and stops the APU"},
    {"bleed switch", "switches the APU bleed air on or off"},
    {"start stop button", "starts the APU when the interlocks allow, else stops it; right click tests the lamp"},
};

// The selector's three spots are listed centre, left, right, at indices 3 to 5, not in their order
// across the panel.
constexpr AreaName engstart[] = {
    {"start master switch", "switches the start master on or off"},
    {"engine 1 start switch", "steps the engine 1 start switch up one position, from the top back down"},
    {"engine 2 start switch", "steps the engine 2 start switch up one position, from the top back down"},
    {"selector centre", "turns the start selector to the centre"},
    {"selector left", "turns the start selector to engine 1 and engages its starter"},
    {"selector right", "turns the start selector to engine 2 and engages its starter"},
    {"start lamp", "lights the start lamp for two seconds"},
};

// The mouse button sets the step: raising the altitude by 2300 ft takes two right clicks and three
// left ones on the up button.
constexpr AreaName cabalt[] = {
    {"down button", "lowers the selected cabin altitude by 100 ft, right click by 1000 ft"},
    {"up button", "raises the selected cabin altitude by 100 ft, right click by 1000 ft"},
    {"barometric button", "presses the host's barometric set button"},
};

// The selector's cycle is four clicks long because it passes the centre both ways; with its guard
// closed, a click sets it down from any position. Each guard comes right after its switch.
constexpr AreaName ramair[] = {
    {"ram air switch", "switches ram air on under an open guard, else off, and tells the host each time"},
    {"ram air guard", "opens or closes the red guard over the ram air switch"},
    {"selector", "steps the selector down, centre, up, centre under an open guard, else sets it down"},
    {"selector guard", "opens or closes the guard over the selector"},
    {"test lamp", "lights the test lamp for two seconds"},
};

// Both switches come before both guards, so the guard for the switch at index i is at i + 2. Under
// a closed guard a click can switch off but not on.
constexpr AreaName spdrive[] = {
    {"left switch", "switches on under an open guard, else switches off"},
    {"right switch", "switches on under an open guard, else switches off"},
    {"left guard", "opens or closes the left guard"},
    {"right guard", "opens or closes the right guard"},
};

constexpr AreaName mancon[] = {
    {"manual control knob", "turns the knob to its other position; right click turns it for two seconds"},
};

// The names have to match the module's spelling exactly, or the lookup finds nothing. Each span
// takes its length from its array, so a new area needs no count changed here.
constexpr GaugeAreas gauges[] = {
    {"Bleedair", bleedair},
    {"Tempcon", tempcon},
    {"Tempset", tempset},
    {"Apu", apu},
    {"Engstart", engstart},
    {"Cabalt", cabalt},
    {"Ramair", ramair},
    {"Spdrive", spdrive},
    {"Mancon", mancon},
};

}  // namespace

std::span<const GaugeAreas> air() { return gauges; }

}  // namespace host::areas
