// Flight instruments with knobs or test buttons. Adisafe, Flapind, Markers, Oat, Vsitcas and
// the standby compass (Wiskey, which carries only a host help id) take no clicks.
#include "areas/areas.h"

namespace host::areas {
namespace {

// One knob moves a pointer and the DME window on its side together, so the two cannot be set to
// different sources from here.
constexpr AreaName rmi[] = {
    {"knob 1", "switches pointer 1 and the left DME window between VOR and ADF"},
    {"knob 2", "switches pointer 2 and the right DME window between VOR and ADF"},
};

// The knob is split into two areas, and the half that is clicked, not the mouse button, gives the
// direction.
constexpr AreaName hsi[] = {
    {"course knob left half", "turns the selected course down"},
    {"course knob right half", "turns the selected course up"},
};

// The bug stops at its ends instead of wrapping: in 10 ft steps from 10 to 990 it has 99
// positions, and a click down at 10 leaves it there.
constexpr AreaName altimeter[] = {
    {"baro knob left half", "turns the altimeter setting down"},
    {"baro knob right half", "turns the altimeter setting up"},
    {"bug knob left half", "moves the reference bug 10 ft down, stopping at 10"},
    {"bug knob right half", "moves the reference bug 10 ft up, stopping at 990"},
};

constexpr AreaName adi[] = {
    {"caution lamp", "tests the CAUTION lamp for two seconds"},
};

constexpr AreaName clock[] = {
    {"setting knob left half", "sets the clock back"},
    {"setting knob right half", "sets the clock forward"},
};

// The bug knobs step 5 kt, between 60 and 430 kt.
constexpr AreaName airspeed[] = {
    {"bug 1 knob", "moves airspeed bug 1 up 5 kt; right click down"},
    {"bug 2 knob", "moves airspeed bug 2 up 5 kt; right click down"},
    {"bug 3 knob", "moves airspeed bug 3 up 5 kt; right click down"},
    {"bug 4 knob", "moves airspeed bug 4 up 5 kt; right click down"},
    {"speed knob left half", "turns the selected airspeed down"},
    {"speed knob right half", "turns the selected airspeed up"},
};

// The decision height has the same step and the same 0 and 500 limits as the dh knob of Dhgpws in
// warnings.cpp, so a change of range has to be made in both texts.
constexpr AreaName radalt[] = {
    {"test button", "runs the radio altimeter's two-second self-test"},
    {"dh knob left half", "lowers the decision height 10 ft, stopping at 0"},
    {"dh knob right half", "raises the decision height 10 ft, stopping at 500"},
};

constexpr GaugeAreas gauges[] = {
    {"Rmi", rmi},
    {"Hsi", hsi},
    {"Altimeter", altimeter},
    {"Adi", adi},
    {"Clock", clock},
    {"Airspeed", airspeed},
    {"Radalt", radalt},
};

}  // namespace

// The span views a static array and can be kept for as long as the program runs.
std::span<const GaugeAreas> instruments() { return gauges; }

}  // namespace host::areas
