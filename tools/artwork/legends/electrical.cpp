// The overhead's electrical panels.
#include "sheets.h"

namespace artwork {
namespace {
constexpr Art arts[] = {
    {at("Masterbat", 10), Control::lamp, Tint::blue, "|ESSEN./BUS"},
    {at("Masterbat", 20), Control::lamp, Tint::blue, "|BUS 2"},
    {at("Masterbat", 30), Control::lamp, Tint::blue, "|BUS 1"},
    {at("Masterbat", 40), Control::lamp, Tint::white, "OFF|a:RDY|g:ON"},

    {at("Acpwr", 10), Control::lamp, Tint::blue, "|ESSEN./BUS"},
    {at("Acpwr", 20), Control::lamp, Tint::blue, "|BUS 2"},
    {at("Acpwr", 30), Control::lamp, Tint::blue, "|BUS 1"},
    {at("Acpwr", 40), Control::guard, Tint::red, "closed|open"},
    {at("Acpwr", 50), Control::toggle, Tint::white, "down|up"},

    {at("Ctr", 10), Control::guard, Tint::red, "closed|open"},
    {at("Ctr", 20), Control::toggle, Tint::white, "down|up"},
    {at("Ctr", 30), Control::lamp, Tint::amber, "|GEN"},
    {at("Ctr", 40), Control::toggle, Tint::white, "centre|up|down"},

    {at("Acdcsw", 10), Control::knob, Tint::white, "1|2|3|4|5|6|7|8"},
};
}  // namespace

constexpr Sheet electrical_sheet{arts, {}};

}  // namespace artwork
