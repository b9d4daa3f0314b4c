// The throttle quadrant, flight controls, gear and hydraulics.
#include "sheets.h"

namespace artwork {
namespace {
constexpr Art arts[] = {
    // Dials (the virtual cockpit's brake panel shares the 2D panel's). Brake pressure in thousands
    // of psi; brake temperature in tens of degrees C; fluid pressure in thousands of psi, 14500000
    // for 4000; fluid quantity empty to full at 16384.
    {at("Thleft", 30), Control::scale, Tint::white, "0=0|1000=1|2000=2|3000=3|4000=4"},
    {at("Thleft", 40), Control::scale, Tint::white, "0=0|300=30"},
    {at("Fobrake", 20), Control::scale, Tint::white, "0=0|1000=1|2000=2|3000=3|4000=4"},
    {at("Fouti", 20), Control::scale, Tint::white, "0=0|3625000=1|7250000=2|10875000=3|14500000=4"},
    {at("Fouti", 30), Control::scale, Tint::white, "0=E|16384=F"},
    {at("Foflt", 20), Control::scale, Tint::white, "0=0|3625000=1|7250000=2|10875000=3|14500000=4"},
    {at("Foflt", 30), Control::scale, Tint::white, "0=E|16384=F"},
    {at("Sbrake", 20), Control::scale, Tint::white, "0=0|60=60;-3=-3|0=0|9=9"},   // speed brake, stab. trim

    {at("Thleft", 20), Control::lamp, Tint::amber, "|ANTI/SKID"},
    {at("Thleft", 50), Control::lever, Tint::white, "||||||||||"},   // thrust lever 1, idle at the bottom
    {at("Thleft", 70), Control::lever, Tint::white, "|"},            // speed brake lever: in, out
    {at("Thleft", 80), Control::lever, Tint::white, "|"},            // parking brake handle: released, set
    {at("Ttc", 10), Control::lamp, Tint::red, "|PARKING/BRAKE"},

    {at("Thright", 10), Control::lever, Tint::white, "||||||||||"},   // thrust lever 2
    {at("Thright", 30), Control::toggle, Tint::white, "centre|left|right"},
    {at("Thright", 40), Control::toggle, Tint::white, "centre|down|up"},
    {at("Thright", 50), Control::lever, Tint::white, "UP|6|11|18|25|42"},

    {at("Ldmain", 10), Control::toggle, Tint::white, "centre|up|down"},
    {at("Liftdump", 10), Control::lamp, Tint::white, "|IN|a:RDY|g:OUT"},

    {at("Trim", 10), Control::knob, Tint::white, "centre|left|right"},
    {at("Trim", 20), Control::arrow, Tint::white, "up"},   // the pointer under the knob's setting
    {at("Sbrakelg", 10), Control::lamp, Tint::amber, "|SPEED/BRAKE"},
    {at("Stabind", 10), Control::button, Tint::white, "|ON"},
    {at("Stabind", 30), Control::arrow, Tint::white, "up"},     // horizontal pointer under the dial
    {at("Stabind", 40), Control::arrow, Tint::white, "left"},   // vertical pointer at its side

    {at("Gear", 10), Control::lever, Tint::white, "DN||UP"},
    {at("Gearind", 20), Control::lamp, Tint::amber, "|"},
    {at("Gearind", 30), Control::lamp, Tint::red, "|"},
    {at("Gustlock", 10), Control::lever, Tint::white, "|"},

    {at("Hydp", 10), Control::lamp, Tint::green, "|AILERON"},
    {at("Hydp", 20), Control::lamp, Tint::green, "|ELEVATOR"},
    {at("Hydp", 30), Control::lamp, Tint::green, "|STABIL"},
    {at("Hydp", 40), Control::lamp, Tint::green, "|RUDDER"},
    {at("Fowarn", 10), Control::lamp, Tint::amber, "|OVER/HEAT"},
    {at("Fowarn", 20), Control::lamp, Tint::amber, "|LOW TANK/PRESS"},
    {at("Fowarn", 30), Control::lamp, Tint::amber, "|FLIGHT/CONTR"},
};

constexpr Placard placards[] = {
    {at("Thleft", 0), {144, 70, 52, 20}, "HYD BRAKE/PRESS"},
    {at("Thleft", 0), {199, 70, 52, 20}, "BRAKE/TEMP"},
    {at("Thleft", 0), {144, 149, 52, 10}, "PSI x1000"},   // under the lower dials, for both rows
    {at("Thleft", 0), {199, 149, 52, 10}, "°C x10"},
    {at("Thleft", 0), {46, 210, 42, 14}, "ANTI-SKID"},
    {at("Thleft", 0), {64, 26, 72, 28}, "PARKING/BRAKE"},
    {at("Thleft", 0), {28, 100, 54, 18}, "SPEED/BRAKE"},
    {at("Thleft", 0), {86, 124, 52, 14}, "THRUST 1"},
    {at("Thleft", 0), {60, 279, 28, 10}, "IDLE"},
    {at("Vcbrake", 0), {144, 70, 52, 20}, "HYD BRAKE/PRESS"},   // the same brake panel in the virtual cockpit
    {at("Vcbrake", 0), {199, 70, 52, 20}, "BRAKE/TEMP"},
    {at("Vcbrake", 0), {144, 149, 52, 10}, "PSI x1000"},
    {at("Vcbrake", 0), {199, 149, 52, 10}, "°C x10"},
    {at("Vcbrake", 0), {46, 210, 42, 14}, "ANTI-SKID"},
    {at("Vcthleft", 0), {28, 100, 54, 18}, "SPEED/BRAKE"},

    {at("Thright", 0), {112, 2, 64, 13}, "THRUST 2"},
    {at("Thright", 0), {186, 24, 48, 14}, "FLAPS"},

    {at("Ldmain", 0), {38, 3, 28, 12}, "EXTEND"},
    {at("Ldmain", 0), {68, 3, 28, 12}, "ARM"},

    {at("Trim", 0), {20, 10, 30, 30}, "UP", Control::button},   // the trim switch, painted on the panel
    {at("Trim", 0), {20, 40, 30, 30}, "DN", Control::button},
    {at("Trim", 0), {60, 40, 52, 14}, "TRIM"},
    {at("Trim", 0), {106, 34, 12, 12}, "L"},
    {at("Trim", 0), {162, 34, 12, 12}, "R"},
    {at("Sbrake", 0), {4, 3, 61, 20}, "SPEED/BRAKE"},
    {at("Sbrake", 0), {4, 77, 61, 12}, "STAB. TRIM"},
    {at("Sbrake", 0), {14, 121, 18, 12}, "NOSE/DN"},   // in the face, below the ends of the scale
    {at("Sbrake", 0), {38, 113, 18, 12}, "NOSE/UP"},
    {at("Stabind", 0), {6, 76, 26, 10}, "C"},
    {at("Stabind", 0), {38, 76, 26, 10}, "A"},
    {at("Stabind", 0), {70, 76, 26, 10}, "B"},

    {at("Gearind", 0), {4, 2, 36, 11}, "LEFT"},
    {at("Gearind", 0), {43, 2, 36, 11}, "NOSE"},
    {at("Gearind", 0), {82, 2, 36, 11}, "RIGHT"},

    {at("Fobrake", 0), {14, 5, 119, 14}, "HYD BRAKE PRESS"},
    {at("Fobrake", 0), {66, 58, 18, 16}, "PSI/x1000"},   // between the dials
    {at("Fouti", 0), {30, 2, 85, 11}, "UTILITY SYSTEM"},
    {at("Fouti", 0), {4, 14, 60, 22}, "HYDR FLUID/QUANT"},
    {at("Fouti", 0), {66, 15, 76, 12}, "HYD PRESSURE"},
    {at("Fouti", 0), {88, 76, 32, 16}, "PSI/x1000"},   // in the face, below the pivot
    {at("Foflt", 0), {30, 2, 85, 11}, "FLIGHT SYSTEM"},
    {at("Foflt", 0), {4, 14, 60, 22}, "HYDR FLUID/QUANT"},
    {at("Foflt", 0), {66, 15, 76, 12}, "HYD PRESSURE"},
    {at("Foflt", 0), {88, 76, 32, 16}, "PSI/x1000"},   // in the face, below the pivot
};
}  // namespace

constexpr Sheet quadrant_sheet{arts, placards};

}  // namespace artwork
