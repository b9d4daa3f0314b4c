// The decision-height, stall, GPWS and master warning panels.
#include "sheets.h"

namespace artwork {
namespace {
constexpr Art arts[] = {
    {at("Dhgpws", 10), Control::lamp, Tint::amber, "|DH", 30, 20},
    {at("Dhgpws", 20), Control::drum, Tint::white, "0|1|2|3|4|5", 12, 20},
    // The tens and units of 0 to 500 feet in steps of ten.
    {at("Dhgpws", 30), Control::drum, Tint::white,
     "00|10|20|30|40|50|60|70|80|90|00|10|20|30|40|50|60|70|80|90|00|10|20|30|40|50|60|70|80|90|"
     "00|10|20|30|40|50|60|70|80|90|00|10|20|30|40|50|60|70|80|90|00"},
    // Each button's light fills its cap; the legend above it shows while the panel is switched on.
    {at("Dhgpws", 40), Control::lamp, Tint::green, "|GPWS"},
    {at("Dhgpws", 50), Control::button, Tint::white, "GPWS", 30, 11},
    {at("Dhgpws", 60), Control::lamp, Tint::green, "|STALL"},
    {at("Dhgpws", 70), Control::button, Tint::white, "STALL", 30, 11},
    {at("Dhgpws", 80), Control::lamp, Tint::white, "|"},

    {at("Stall", 10), Control::lamp, Tint::red, "|STALL", 60, 20},
    {at("Pullup", 10), Control::lamp, Tint::red, "|PULL/UP", 24, 20},

    // Two lamps side by side in 58 pixels: their legends as the panel abbreviates them.
    {at("Masterwarn", 10), Control::lamp, Tint::amber, "|MSTR/CAUT", 24, 24},
    {at("Masterwarn", 20), Control::lamp, Tint::red, "|MSTR/WARN", 24, 24},
};

constexpr Placard placards[] = {
    {at("Dhgpws", 0), {40, 46, 40, 28}, "", Control::knob},
    {at("Dhgpws", 0), {40, 38, 40, 8}, "DH"},
    {at("Dhgpws", 0), {86, 57, 36, 10}, "PANEL"},
};
}  // namespace

constexpr Sheet warnings_sheet{arts, placards};

}  // namespace artwork
