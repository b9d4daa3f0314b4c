// The engine instruments and fire panels.
#include "sheets.h"

namespace artwork {
namespace {
// The dials' words at the scale values the needles use. Percent RPM to 100, red beyond; the
// pressure ratio from 1.0 to 1.8, its middle a tick only, clear of the RPM needle at rest; turbine gas temperature in hundreds of degrees,
// its ends and middle; the oil column's
// needles share a picture and take their groups in chain order: fuel temperature (400 is 0 degrees,
// 0 is -40), oil temperature (16384 is 140 degrees) and oil pressure, 100 psi at full scale.
constexpr std::string_view EPR_WORDS = "1=1.0|1.4=|1.8=1.8";
constexpr std::string_view RPM_WORDS = "0=0|20=20|40=40|60=60|80=80|100=100|105=r:";
constexpr std::string_view COLUMN_WORDS =
    "0=-40|400=0|771=40|1143=|1514=120;"
    "-4681=-40|0=0|4681=40|9362=|14043=120;"
    "0=0|8192=|16384=50|24576=|32768=100";
constexpr Art arts[] = {
    {at("Engn1", 20), Control::scale, Tint::white, EPR_WORDS},
    {at("Engn1", 30), Control::scale, Tint::white, RPM_WORDS},
    {at("Eng1n2", 20), Control::scale, Tint::white, EPR_WORDS},
    {at("Eng1n2", 30), Control::scale, Tint::white, RPM_WORDS},
    {at("Eng2n2", 20), Control::scale, Tint::white, EPR_WORDS},
    {at("Eng2n2", 30), Control::scale, Tint::white, RPM_WORDS},
    {at("Engtgt", 20), Control::scale, Tint::white, "0=0|1000=|2000=20|3000=|3800=38"},
    {at("Eng1ins", 20), Control::scale, Tint::white, COLUMN_WORDS},
    {at("Eng2ins", 20), Control::scale, Tint::white, COLUMN_WORDS},

    {at("Firesw", 10), Control::handle, Tint::red, "stowed|lit|turned"},

    {at("Cafire", 10), Control::lamp, Tint::red, "|ENG 2/FIRE", 64, 22},
    {at("Cafire", 20), Control::lamp, Tint::red, "|APU/FIRE", 64, 22},
    {at("Cafire", 30), Control::lamp, Tint::red, "|ENG 1/FIRE", 64, 22},

    {at("Fofire", 10), Control::lamp, Tint::red, "|ENG 2/FIRE", 64, 22},
    {at("Fofire", 20), Control::lamp, Tint::red, "|APU/FIRE", 64, 22},
    {at("Fofire", 30), Control::lamp, Tint::red, "|ENG 1/FIRE", 64, 22},
};

// The dials' names sit where no needle sweeps: the RPM dials' above or beside them, under the hub
// on the temperature dials that turn over the top; the pressure-ratio pointers' names beside their
// small dials.
constexpr Placard placards[] = {
    {at("Engn1", 0), {60, 5, 32, 9}, "N1 %"},
    {at("Engn1", 0), {60, 81, 32, 10}, "EPR"},

    {at("Engtgt", 0), {24, 62, 28, 12}, "TGT/°C x 100"},
    {at("Engtgt", 0), {98, 62, 28, 12}, "TGT/°C x 100"},

    {at("Eng1n2", 0), {1, 86, 20, 8}, "N2 %"},
    {at("Eng1n2", 0), {60, 86, 17, 8}, "EPR"},
    {at("Eng2n2", 0), {1, 86, 20, 8}, "N2 %"},
    {at("Eng2n2", 0), {60, 86, 17, 8}, "EPR"},

    {at("Eng1ins", 0), {12, 7, 50, 12}, "ENG 1"},
    {at("Eng1ins", 0), {21, 63, 32, 9}, "OIL PSI"},
    {at("Eng1ins", 0), {25, 113, 24, 9}, "OIL °C"},
    {at("Eng1ins", 0), {23, 163, 28, 9}, "FUEL °C"},
    {at("Eng2ins", 0), {12, 7, 50, 12}, "ENG 2"},
    {at("Eng2ins", 0), {21, 63, 32, 9}, "OIL PSI"},
    {at("Eng2ins", 0), {25, 113, 24, 9}, "OIL °C"},
    {at("Eng2ins", 0), {23, 163, 28, 9}, "FUEL °C"},

    {at("Firesw", 0), {10, 1, 42, 9}, "ENG 1"},
    {at("Firesw", 0), {60, 1, 42, 9}, "APU"},
    {at("Firesw", 0), {110, 1, 42, 9}, "ENG 2"},
};
}  // namespace

constexpr Sheet engines_sheet{arts, placards};

}  // namespace artwork
