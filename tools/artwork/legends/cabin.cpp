// The cabin panels: crew call, emergency lights, selective calling.
#include "sheets.h"

namespace artwork {
namespace {
constexpr Art arts[] = {
    {at("Stewcall", 10), Control::lamp, Tint::blue, "|CREW/CALL"},
    {at("Emerlight", 10), Control::lamp, Tint::amber, "|NOT/ARMED"},
    {at("Emerlight", 20), Control::lamp, Tint::green, "|ARMED"},
    {at("Emerlight", 30), Control::lamp, Tint::white, "|ON"},
    {at("Emerlight", 40), Control::toggle, Tint::white, "down|centre|up|centre"},
    {at("Selcall", 10), Control::lamp, Tint::green, "|ON"},
};
}  // namespace

constexpr Sheet cabin_sheet{arts, {}};

}  // namespace artwork
