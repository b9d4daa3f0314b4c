// Pushback, the start screen and the panel hot spots.
#include "sheets.h"

namespace artwork {
namespace {
constexpr Art arts[] = {
    {at("Pushback", 20), Control::arrow, Tint::green, "right"},
    {at("Pushback", 30), Control::lamp, Tint::green, "|OK"},
    {at("Pushback", 40), Control::arrow, Tint::green, "left"},
    {at("Pushback", 50), Control::arrow, Tint::green, "up"},
    {at("Pushback", 60), Control::window, Tint::amber,
     "|PARKING/BRAKE|PUSHBACK/CONNECTED|PUSHING/BACK|ENGINE START/ALLOWED|PUSHING/LEFT|PUSHING/RIGHT|MANUAL/PUSHING"},
    {at("Pushback", 70), Control::lamp, Tint::white, "|MAN"},
    {at("Pushback", 80), Control::lamp, Tint::white, "|AUTO"},

    {at("Caradar", 10), Control::legends, Tint::white, "ATC|MAP"},
    {at("Pselect", 10), Control::legends, Tint::white, "OVH|PDS|THR|PB|FO|UTI|KNB|GPS"},
    {at("Intro", 0), Control::start_screen, Tint::white,
     "MAIN POWER AND FUEL|ON THE GROUND, APU RUNNING|ENGINES RUNNING OR STARTING"},
};
}  // namespace

constexpr Sheet ground_sheet{arts, {}};

}  // namespace artwork
