// Throttle quadrant, brakes, flaps, lift dumpers, trim, gear, hydraulics and the virtual
// cockpit's quadrant. The dials and lamps (Fobrake, Foflt, Fouti, Fowarn, Liftdump, Sbrake,
// Sbrakelg) take no clicks.
#include "areas/areas.h"

namespace host::areas {
namespace {

// Clicks are not enough for this gauge: the thrust lever follows a drag, and the anti-skid switch
// gives the right button a meaning of its own. Thrust lever 2 is listed with thright.
constexpr AreaName thleft[] = {
    {"parking brake handle", "sets or releases the parking brake"},
    {"speed brake lever", "pulls the speed brake lever out below high thrust, else pushes it in"},
    {"thrust lever 1", "sets thrust lever 1 to the height dragged to"},
    {"anti skid switch", "switches the anti-skid on or off; right click tests it"},
};

constexpr AreaName ttc[] = {
    {"switch", "flips the two-position switch"},
};

// The flap areas move one step a click. The two switches return to centre first, so going from up
// to down, or from left to right, takes two clicks.
constexpr AreaName thright[] = {
    {"flap lever upper area", "retracts the flaps one step"},
    {"flap lever lower area", "extends the flaps one step"},
    {"vertical switch upper area", "puts the vertical switch up from centre, else back to centre"},
    {"vertical switch lower area", "puts the vertical switch down from centre, else back to centre"},
    {"horizontal switch left area", "puts the horizontal switch left from centre, else back to centre"},
    {"horizontal switch right area", "puts the horizontal switch right from centre, else back to centre"},
    {"thrust lever 2", "sets thrust lever 2 to the height dragged to"},
};

// The two switches interact. Arming with EXTEND already on deploys the dumpers at once, while
// arming with it off only arms them. Disarming also retracts them, so it is more than the reverse
// of arming.
constexpr AreaName ldmain[] = {
    {"arm switch", "arms the lift dumpers, deploying them with EXTEND on, or disarms and retracts them"},
    {"extend switch", "flips the EXTEND switch, which also holds a deployment latched"},
    {"three position switch upper area", "puts the switch up from centre, else back to centre"},
    {"three position switch lower area", "puts the switch down from centre, else back to centre"},
};

// Both controls act for a limited time: the switch is held for a step and the knob turns for two
// seconds, so neither stays where a click put it.
constexpr AreaName trim[] = {
    {"trim switch upper area", "holds the trim switch up for a step"},
    {"trim switch lower area", "holds the trim switch down for a step"},
    {"trim knob left half", "turns the trim knob left for two seconds"},
    {"trim knob right half", "turns the trim knob right for two seconds"},
};

// The buttons stand in a row: C, A, B from the left.
constexpr AreaName stabind[] = {
    {"button c", "shows or hides the needle"},
    {"button a", "shows or hides the vertical pointer"},
    {"button b", "shows or hides the horizontal pointer"},
};

// The areas name fixed positions rather than steps, so a second click on the same one asks for the
// same position again. Neutral moves only the lever; up and down also move the gear.
constexpr AreaName gear[] = {
    {"gear up", "sets the gear lever up and raises the gear"},
    {"gear neutral", "sets the gear lever to neutral"},
    {"gear down", "sets the gear lever down and lowers the gear"},
};

constexpr AreaName gearind[] = {
    {"small lever", "moves the small lever up or down"},
};

constexpr AreaName gustlock[] = {
    {"gust lock lever", "moves the gust lock lever to its other position"},
};

// One switch per flight-control column and row, lower row first, each from RUDDER to AILERON.
constexpr AreaName hydp[] = {
    {"lower rudder switch", "switches the lower row's RUDDER on or off"},
    {"lower stabil switch", "switches the lower row's STABIL on or off"},
    {"lower elevator switch", "switches the lower row's ELEVATOR on or off"},
    {"lower aileron switch", "switches the lower row's AILERON on or off"},
    {"upper rudder switch", "switches the upper row's RUDDER on or off"},
    {"upper stabil switch", "switches the upper row's STABIL on or off"},
    {"upper elevator switch", "switches the upper row's ELEVATOR on or off"},
    {"upper aileron switch", "switches the upper row's AILERON on or off"},
};

// The text repeats the speed brake entry of thleft, so the two have to be changed together.
constexpr AreaName vcthleft[] = {
    {"speed brake lever", "pulls the speed brake lever out below high thrust, else pushes it in"},
};

// These are the two switches of thright with the same texts, without its flap and thrust lever
// areas.
constexpr AreaName vcthright[] = {
    {"vertical switch upper area", "puts the vertical switch up from centre, else back to centre"},
    {"vertical switch lower area", "puts the vertical switch down from centre, else back to centre"},
    {"horizontal switch left area", "puts the horizontal switch left from centre, else back to centre"},
    {"horizontal switch right area", "puts the horizontal switch right from centre, else back to centre"},
};

// The anti-skid entry is the one in thleft, right click included.
constexpr AreaName vcbrake[] = {
    {"anti skid switch", "switches the anti-skid on or off; right click tests it"},
};

// The first string is the gauge's name and the second item its table. The virtual cockpit's gauges
// have entries of their own even where the texts match.
constexpr GaugeAreas gauges[] = {
    {"Thleft", thleft},
    {"Ttc", ttc},
    {"Thright", thright},
    {"Ldmain", ldmain},
    {"Trim", trim},
    {"Stabind", stabind},
    {"Gear", gear},
    {"Gearind", gearind},
    {"Gustlock", gustlock},
    {"Hydp", hydp},
    {"Vcthleft", vcthleft},
    {"Vcthright", vcthright},
    {"Vcbrake", vcbrake},
};

}  // namespace

// The list behind the span is static, so it outlives any caller.
std::span<const GaugeAreas> quadrant() { return gauges; }

}  // namespace host::areas
