// Pictures shared by many gauges.
#include "sheets.h"

namespace artwork {
namespace {
namespace shared = cvt::pictures;

constexpr Art arts[] = {
    {shared::TOGGLE_SWITCH, Control::toggle, Tint::white, "down|up"},
    {shared::ROTARY_KNOB, Control::knob, Tint::white, "|"},
    {shared::GREEN_LAMP, Control::lamp, Tint::green, "|"},
    {shared::AMBER_LAMP, Control::lamp, Tint::amber, "|"},
    // Lit at frame 0 while a fuel valve is shut.
    {shared::RED_LAMP, Control::lamp, Tint::red, "SHUT|"},
    {shared::PUSH_LEGEND, Control::button, Tint::white, "|ON"},
};
}  // namespace

constexpr Sheet shared_sheet{arts, {}};

}  // namespace artwork
