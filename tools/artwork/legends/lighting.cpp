// The light panels and the instrument backlight knobs.
#include "sheets.h"

namespace artwork {
namespace {
constexpr Art arts[] = {
    // One switch for the three lamps that the main panel's three switches show.
    {at("Ovhmain", 10), Control::gang, Tint::white, "down|up"},
    {at("Cainstlg", 10), Control::knob, Tint::white, "OFF|DIM|BRT"},
    {at("Foinstlg", 10), Control::knob, Tint::white, "OFF|DIM|BRT"},
};

constexpr Placard placards[] = {
    {at("Lightsp", 0), {10, 72, 100, 12}, "LIGHTS"},
    // The fire warning test button has no picture of its own: the panel shows it.
    {at("Lightsp", 0), {150, 70, 24, 24}, "FIRE/TEST", Control::button},

    {at("Lightspp", 0), {9, 8, 34, 11}, "PANEL LT"},
    {at("Lightspp", 0), {50, 8, 104, 11}, "LIGHTS"},

    {at("Ovhmain", 0), {150, 6, 84, 14}, "LIGHTS"},

    {at("Cainstlg", 0), {8, 8, 36, 11}, "PANEL LT"},
    {at("Cainstlg", 0), {50, 8, 38, 11}, "INSTR LT"},

    {at("Foinstlg", 0), {8, 8, 36, 11}, "PANEL LT"},
    {at("Foinstlg", 0), {56, 8, 40, 11}, "INSTR LT"},
};
}  // namespace

constexpr Sheet lighting_sheet{arts, placards};

}  // namespace artwork
