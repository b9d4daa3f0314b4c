// Windshield and pitot heat, engine and wing anti-ice and the anti-ice test buttons. Icepsi
// shows the engine anti-ice pressures and takes no clicks.
#include "areas/areas.h"

namespace host::areas {
namespace {

// An entry pairs the short name of a click area with the effect of a click. Each lever runs a
// four-click cycle that passes centre twice: from down, the clicks give centre, up, centre and
// down again.
constexpr AreaName windshield[] = {
    {"main switch", "flips the windshield heat main switch"},
    {"left lever", "steps the left windshield heat lever through down, centre, up and centre"},
    {"right lever", "steps the right windshield heat lever through down, centre, up and centre"},
    {"left test lamp", "lights the left test lamp for two seconds"},
    {"right test lamp", "lights the right test lamp for two seconds"},
};

constexpr AreaName pitot[] = {
    {"right switch", "switches the right pitot heat on or off"},
    {"left switch", "switches the left pitot heat on or off"},
};

// The selectors run the same four-step cycle as the windshield levers. The test switch has no
// direct way across centre: from the left test, a click on either half only returns it to centre,
// and a second click on the lower half starts the right test.
constexpr AreaName antiice[] = {
    {"left selector", "steps the left engine anti-ice through centre, up, centre and down"},
    {"right selector", "steps the right engine anti-ice through centre, up, centre and down"},
    {"test switch upper half", "tests the left side from centre, else back to centre"},
    {"test switch lower half", "tests the right side from centre, else back to centre"},
};

// A guarded lever depends on its guard's state: with the guard closed, a click puts the lever down
// from wherever it stands instead of stepping it.
constexpr AreaName aimain[] = {
    {"three position switch upper half", "puts the switch up from centre, else back to centre"},
    {"three position switch lower half", "puts the switch down from centre, else back to centre"},
    {"knob 1", "turns knob 1 to its other position"},
    {"knob 2", "turns knob 2 to its other position"},
    {"knob 3", "turns knob 3 to its other position"},
    {"knob 4", "turns knob 4 to its other position"},
    {"left wing valve switch", "opens or closes the left wing anti-ice valve"},
    {"right wing valve switch", "opens or closes the right wing anti-ice valve"},
    {"left guarded lever", "steps the lever down, centre, up, centre under an open guard, else sets it down"},
    {"left guard", "opens or closes the left guard"},
    {"right guarded lever", "steps the lever down, centre, up, centre under an open guard, else sets it down"},
    {"right guard", "opens or closes the right guard"},
    {"test lamp 1", "lights test lamp 1 for two seconds"},
    {"test lamp 2", "lights test lamp 2 for two seconds"},
    {"test lamp 3", "lights test lamp 3 for two seconds"},
    {"test lamp 4", "lights test lamp 4 for two seconds"},
    {"test lamp 5", "lights test lamp 5 for two seconds"},
    {"test lamp 6", "lights test lamp 6 for two seconds"},
};

constexpr AreaName airfoil[] = {
    {"lever", "moves the two-position lever to its other position"},
};

constexpr AreaName aitest[] = {
    {"test button", "starts the anti-ice lamp test, or ends a running one"},
};

// Aitest and Aitestfsx share one table, so an edit to the button's text changes both gauges. A
// table has to be defined above this list to be named in it.
constexpr GaugeAreas gauges[] = {
    {"Windshield", windshield},
    {"Pitot", pitot},
    {"Antiice", antiice},
    {"Aimain", aimain},
    {"Airfoil", airfoil},
    {"Aitest", aitest},
    {"Aitestfsx", aitest},
};

}  // namespace

// The list has static storage, so the returned span stays valid for the whole run and the caller
// frees nothing.
std::span<const GaugeAreas> ice() { return gauges; }

}  // namespace host::areas
