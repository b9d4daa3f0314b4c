// The engine instruments and fire panels.
#include "sheets.h"

namespace artwork {
namespace {
constexpr Art arts[] = {
    {at("Firesw", 10), Control::handle, Tint::red, "stowed|lit|turned"},

    {at("Cafire", 10), Control::lamp, Tint::red, "|ENG 2/FIRE", 64, 22},
    {at("Cafire", 20), Control::lamp, Tint::red, "|APU/FIRE", 64, 22},
    {at("Cafire", 30), Control::lamp, Tint::red, "|ENG 1/FIRE", 64, 22},

    {at("Fofire", 10), Control::lamp, Tint::red, "|ENG 2/FIRE", 64, 22},
    {at("Fofire", 20), Control::lamp, Tint::red, "|APU/FIRE", 64, 22},
    {at("Fofire", 30), Control::lamp, Tint::red, "|ENG 1/FIRE", 64, 22},
};

// The dials' names sit where no needle sweeps: over the hub of the dials that turn through their
// lower half, under it on the temperature dials that turn over the top; the pressure-ratio
// pointers' names beside their small dials.
constexpr Placard placards[] = {
    {at("Engn1", 0), {26, 18, 24, 10}, "N1 %"},
    {at("Engn1", 0), {102, 18, 24, 10}, "N1 %"},
    {at("Engn1", 0), {60, 81, 32, 10}, "EPR"},

    {at("Engtgt", 0), {24, 18, 28, 10}, "TGT °C"},
    {at("Engtgt", 0), {98, 18, 28, 10}, "TGT °C"},

    {at("Eng1n2", 0), {27, 18, 24, 10}, "N2 %"},
    {at("Eng1n2", 0), {55, 80, 16, 10}, "EPR"},
    {at("Eng2n2", 0), {27, 18, 24, 10}, "N2 %"},
    {at("Eng2n2", 0), {55, 80, 16, 10}, "EPR"},

    {at("Eng1ins", 0), {12, 7, 50, 12}, "ENG 1"},
    {at("Eng1ins", 0), {19, 31, 36, 9}, "OIL PSI"},
    {at("Eng1ins", 0), {25, 113, 24, 9}, "OIL °C"},
    {at("Eng1ins", 0), {23, 163, 28, 9}, "FUEL °C"},
    {at("Eng2ins", 0), {12, 7, 50, 12}, "ENG 2"},
    {at("Eng2ins", 0), {19, 31, 36, 9}, "OIL PSI"},
    {at("Eng2ins", 0), {25, 113, 24, 9}, "OIL °C"},
    {at("Eng2ins", 0), {23, 163, 28, 9}, "FUEL °C"},

    {at("Firesw", 0), {10, 1, 42, 9}, "ENG 1"},
    {at("Firesw", 0), {60, 1, 42, 9}, "APU"},
    {at("Firesw", 0), {110, 1, 42, 9}, "ENG 2"},
};
}  // namespace

constexpr Sheet engines_sheet{arts, placards};

}  // namespace artwork
