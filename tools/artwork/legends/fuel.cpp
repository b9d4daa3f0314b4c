// The fuel panels.
#include "sheets.h"

namespace artwork {
namespace {
// The wing marks are 1280 / 9, about 142.2 a thousand pounds, rounded: 6 falls on 853. The centre
// tank's are 830 / 6, about 138.3, so 5 falls on 692. A change to either full-scale value means
// working out its whole row again. An entry with nothing after '=' keeps its place on the scale
// but has no number. Ffsys 20 and 30 carry a size of their own, while Ffsys 10 takes its size from
// the records.
constexpr Art arts[] = {
    // Thousands of pounds: 0 to 9 over the host's 1280 on both wing tank needles, 0 to 6 over 830
    // on the centre tank's.
    {at("Fuelrl", 20), Control::scale, Tint::white, "0=0|142=|284=|427=3|569=|711=|853=6|996=|1138=|1280=9"},
    {at("Fuelc", 30), Control::scale, Tint::white, "0=0|138=1|277=2|415=3|553=4|692=5|830=6"},

    {at("Cutoff", 10), Control::lamp, Tint::amber, "|FUEL/PRESS"},
    {at("Cutoff", 20), Control::toggle, Tint::white, "down|up"},

    {at("Fuelreq", 10), Control::toggle, Tint::white, "down|up"},
    {at("Fuelc", 20), Control::toggle, Tint::white, "down|up"},

    {at("Coltsw", 10), Control::knob, Tint::white, "centre|left|right"},

    {at("Ffsys", 10), Control::dot, Tint::green, "|on"},
    {at("Ffsys", 20), Control::dot, Tint::amber, "|on", 10, 10},
    {at("Ffsys", 30), Control::dot, Tint::blue, "|on", 10, 10},
};

// The second Coltsw selector repeats the first 66 pixels to the right, QTY going from 18 to 84, so
// the two sets should move together. The Ffsys window rows have no words because the host writes
// the text there, and their titles end at 20, above the glass that starts at 22. CTR/FUEL ends at
// 84, just where the unit line below it begins.
constexpr Placard placards[] = {
    {at("Cutoff", 0), {90, 12, 56, 14}, "FUEL"},
    {at("Cutoff", 0), {8, 24, 40, 10}, "ENG 1"},
    {at("Cutoff", 0), {187, 24, 28, 10}, "ENG 2"},
    {at("Cutoff", 0), {44, 145, 36, 9}, "PUMP 1"},
    {at("Cutoff", 0), {94, 145, 36, 9}, "CENTRE"},
    {at("Cutoff", 0), {144, 145, 36, 9}, "PUMP 2"},
    {at("Cutoff", 0), {96, 163, 32, 9}, "OPEN"},
    {at("Cutoff", 0), {96, 192, 32, 9}, "SHUT"},
    {at("Cutoff", 0), {30, 172, 38, 10}, "ENG 1"},
    {at("Cutoff", 0), {156, 172, 38, 10}, "ENG 2"},

    {at("Fuelshut", 0), {46, 10, 32, 14}, "FUEL"},

    {at("Fuelreq", 0), {8, 14, 68, 28}, "FUEL/REQUEST"},

    {at("Fuelrl", 0), {40, 7, 66, 11}, "FUEL QTY"},
    {at("Fuelrl", 0), {6, 44, 24, 14}, "L"},
    {at("Fuelrl", 0), {117, 44, 24, 14}, "R"},
    {at("Fuelrl", 0), {116, 66, 30, 20}, "LB/x 1000"},

    {at("Fuelc", 0), {38, 70, 34, 14}, "CTR/FUEL"},
    {at("Fuelc", 0), {38, 84, 34, 8}, "LB x 1000"},
    {at("Fuelc", 0), {60, 104, 28, 9}, "TEST"},

    // Each selector's positions: up the tank quantity, left the fuel flow, right 000.
    {at("Coltsw", 0), {18, 0, 24, 8}, "QTY"},
    {at("Coltsw", 0), {0, 15, 18, 9}, "FLOW"},
    {at("Coltsw", 0), {42, 15, 18, 9}, "000"},
    {at("Coltsw", 0), {84, 0, 24, 8}, "QTY"},
    {at("Coltsw", 0), {66, 15, 18, 9}, "FLOW"},
    {at("Coltsw", 0), {108, 15, 18, 9}, "000"},

    {at("Ffsys", 0), {34, 9, 12, 11}, "L"},
    {at("Ffsys", 0), {54, 9, 40, 11}, "GROSS WT"},
    {at("Ffsys", 0), {100, 9, 14, 11}, "R"},
    {at("Ffsys", 0), {6, 22, 40, 20}, "", Control::window},
    {at("Ffsys", 0), {54, 22, 40, 20}, "", Control::window},
    {at("Ffsys", 0), {100, 22, 40, 20}, "", Control::window},
    {at("Ffsys", 0), {8, 56, 28, 22}, "POWER", Control::button},
    {at("Ffsys", 0), {76, 56, 28, 22}, "RESET", Control::button},
    {at("Ffsys", 0), {39, 44, 34, 11}, "FUEL USED"},
    {at("Ffsys", 0), {107, 44, 34, 11}, "FUEL ONLY"},
};
}  // namespace

constexpr Sheet fuel_sheet{arts, placards};

}  // namespace artwork
