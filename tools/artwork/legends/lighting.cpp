// The light panels and the instrument backlight knobs.
#include "sheets.h"

namespace artwork {
namespace {
constexpr Art arts[] = {
    {at("Ovhmain", 10), Control::toggle, Tint::white, "down|up"},
    {at("Cainstlg", 10), Control::knob, Tint::white, "OFF|DIM|BRT"},
    {at("Foinstlg", 10), Control::knob, Tint::white, "OFF|DIM|BRT"},
};
}  // namespace

constexpr Sheet lighting_sheet{arts, {}};

}  // namespace artwork
