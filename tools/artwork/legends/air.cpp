// The air systems and pressurisation.
#include "sheets.h"

namespace artwork {
namespace {
constexpr Art arts[] = {
    {at("Bleedair", 10), Control::lamp, Tint::green, "|DUCT/PRESS|a:DUCT/PRESS"},

    {at("Tempcon", 10), Control::knob, Tint::white, "centre|left|right"},
    {at("Tempcon", 20), Control::guard, Tint::red, "closed|open"},

    {at("Apu", 10), Control::button, Tint::white, "START/STOP|g:START/STOP"},
    {at("Apu", 20), Control::toggle, Tint::white, "centre|up|down"},

    {at("Engstart", 10), Control::knob, Tint::white, "centre|right|left"},
    {at("Engstart", 20), Control::toggle, Tint::white, "down|centre|up"},

    {at("Ramair", 10), Control::guard, Tint::white, "closed|open"},
    {at("Ramair", 20), Control::toggle, Tint::white, "down|centre|up|centre"},
    {at("Ramair", 30), Control::guard, Tint::red, "closed|open"},
    {at("Ramair", 40), Control::toggle, Tint::white, "down|up"},

    {at("Spdrive", 10), Control::guard, Tint::red, "closed|open"},
    {at("Spdrive", 20), Control::toggle, Tint::white, "down|up"},
    {at("Spdrive", 30), Control::lamp, Tint::amber, "|"},

    // Dials: the words at their scale values. 10 is the zero of the counting dials.
    // The APU's needles share a picture: speed in percent (1300 on 100), then the turbine gas
    // temperature in hundreds of degrees.
    {at("Apuins", 20), Control::scale, Tint::white,
     "10=0|313=20|616=40|929=60|1132=80|1300=100|1500=120;"
     "10=0|200=2|400=4|600=6|800=8|1000=10|1200=12|1500=15"},
    // Tenths of a psi, the duct's normal pressure in the green.
    {at("Grdpsi", 20), Control::scale, Tint::white, "10=0|200=20|400=40|700=70|g:200..600"},
    {at("Ductc", 20), Control::scale, Tint::white, "0=0|20=20|40=40|60=60"},
    {at("Cabc", 20), Control::scale, Tint::white, "0=0|20=20|30=30|40=40|60=60"},
    // The selector's steps.
    {at("Tempset", 20), Control::scale, Tint::white, "0=0|3=3|6=6|9=9"},
    // Thousands of feet on the altitude pointer.
    {at("Diffpress", 20), Control::scale, Tint::white, "0=0|25000=25|50000=50"},
    // Psi on the pressure needle: 10 is 0 psi, 100 is 10.
    {at("Diffpress", 30), Control::scale, Tint::white,
     "10=0|19=1|28=2|37=3|46=4|55=5|64=6|73=7|82=8|91=9|100=10"},
    // Thousands of feet a minute, climb above the 0 at the left and descent below it.
    {at("Cabvs", 20), Control::scale, Tint::white, "-2000=2|-1000=1|-500=.5|0=0|500=.5|1000=1|2000=2"},
    // Thousands of feet.
    {at("Cabalt", 20), Control::scale, Tint::white,
     "0=0|1000=1|2000=2|3000=3|4000=4|5000=5|6000=6|7000=7|8000=8|9000=9|10000=10|11000=11|13000=13|"
     "15000=15"},
};

constexpr Placard placards[] = {
    {at("Bleedair", 0), {86, 198, 42, 24}, "BLEED/AIR"},

    {at("Tempcon", 0), {46, 50, 44, 9}, "L PACK"},
    {at("Tempcon", 0), {90, 50, 44, 9}, "R PACK"},
    {at("Tempcon", 0), {6, 81, 48, 9}, "DUCT OVHT"},
    {at("Tempcon", 0), {126, 81, 48, 9}, "DUCT OVHT"},
    {at("Tempcon", 0), {20, 141, 40, 9}, "TEMP"},
    {at("Tempcon", 0), {120, 141, 40, 9}, "TEMP"},
    {at("Tempcon", 0), {62, 146, 56, 10}, "DUCT REG"},
    {at("Tempcon", 0), {4, 164, 25, 10}, "AUTO"},
    {at("Tempcon", 0), {155, 164, 24, 10}, "AUTO"},
    {at("Tempcon", 0), {62, 172, 56, 14}, "AIR COND"},

    {at("Tempset", 0), {46, 6, 92, 13}, "TEMP SELECT"},
    {at("Tempset", 0), {24, 100, 40, 11}, "LEFT"},
    {at("Tempset", 0), {120, 100, 40, 11}, "RIGHT"},

    {at("Apu", 0), {44, 8, 36, 11}, "APU GEN"},
    {at("Apu", 0), {76, 20, 24, 9}, "ON"},
    {at("Apu", 0), {76, 35, 24, 9}, "OFF"},
    {at("Apu", 0), {76, 51, 24, 9}, "TEST"},
    {at("Apu", 0), {8, 41, 42, 9}, "GEN OFF"},
    {at("Apu", 0), {6, 60, 52, 9}, "APU MASTER"},
    {at("Apu", 0), {105, 80, 24, 20}, "BLEED/AIR"},
    {at("Apu", 0), {122, 71, 44, 9}, "STARTING"},

    {at("Apuins", 0), {8, 50, 30, 18}, "TGT/°C×100"},
    {at("Apuins", 0), {8, 126, 28, 18}, "RPM/%"},

    {at("Grdpsi", 0), {20, 50, 30, 16}, "DUCT/PSI"},

    {at("Engstart", 0), {50, 15, 28, 10}, "START"},
    {at("Engstart", 0), {12, 28, 40, 10}, "ENG 1"},
    {at("Engstart", 0), {122, 28, 40, 10}, "ENG 2"},
    {at("Engstart", 0), {58, 30, 60, 9}, "START MASTER"},
    {at("Engstart", 0), {30, 105, 38, 10}, "ENG 1"},
    {at("Engstart", 0), {112, 105, 38, 10}, "ENG 2"},
    {at("Engstart", 0), {50, 81, 80, 9}, "START SELECT"},

    {at("Ductc", 0), {20, 8, 118, 14}, "DUCT TEMP °C"},
    {at("Ductc", 0), {26, 72, 28, 10}, "LEFT"},
    {at("Ductc", 0), {104, 72, 28, 10}, "RIGHT"},

    {at("Cabc", 0), {21, 50, 28, 16}, "CABIN/°C"},

    {at("Diffpress", 0), {36, 72, 36, 16}, "DIFF PRESS/PSI"},
    {at("Diffpress", 0), {36, 89, 44, 9}, "ALT 1000 FT"},

    {at("Cabvs", 0), {44, 31, 26, 16}, "CABIN/V∕S"},

    {at("Cabalt", 0), {10, 6, 143, 14}, "CABIN PRESSURE CONTROL"},
    {at("Cabalt", 0), {58, 54, 48, 18}, "CABIN ALT/1000 FT"},
    {at("Cabalt", 0), {54, 80, 56, 20}, "", Control::window},   // the warning or the legend
    {at("Cabalt", 0), {58, 111, 48, 20}, "", Control::window},  // the altimeter setting
    {at("Cabalt", 0), {10, 130, 30, 24}, "DOWN", Control::button},
    {at("Cabalt", 0), {124, 130, 30, 24}, "UP", Control::button},
    {at("Cabalt", 0), {66, 134, 30, 20}, "BARO", Control::button},

    {at("Ramair", 0), {6, 8, 44, 11}, "RAM AIR"},
};
}  // namespace

// The spans point at the two arrays above and copy nothing, which works because both arrays have
// static storage. The arrays sit in an unnamed namespace, so other sheets can reuse their names.
constexpr Sheet air_sheet{arts, placards};

}  // namespace artwork
