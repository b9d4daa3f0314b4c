// The cabin panels: crew call, emergency lights, selective calling.
#include "sheets.h"

namespace artwork {
namespace {
constexpr Art arts[] = {
    {at("Stewcall", 10), Control::lamp, Tint::blue, "|CALL"},
    {at("Emerlight", 10), Control::lamp, Tint::amber, "|NOT/ARMED"},
    {at("Emerlight", 20), Control::lamp, Tint::green, "|ARMED"},
    {at("Emerlight", 30), Control::lamp, Tint::white, "|ON"},
    {at("Emerlight", 40), Control::toggle, Tint::white, "down|centre|up|centre"},
    // The small round lamps of the ground power unit and the automatic announcements.
    {at("Selcall", 10), Control::lamp, Tint::green, "|"},
};

constexpr Placard placards[] = {
    {at("Stewcall", 0), {8, 3, 25, 10}, "BELTS"},
    {at("Stewcall", 0), {34, 3, 24, 10}, "NO SMK"},
    {at("Stewcall", 0), {58, 8, 20, 10}, "CREW"},

    // The lever's ends; its centre is ARMED, as the lamp beside it says.
    {at("Emerlight", 0), {34, 2, 21, 11}, "ON"},
    {at("Emerlight", 0), {34, 60, 21, 11}, "OFF"},

    // The announcement buttons, named above and below by turns.
    {at("Selcall", 0), {0, 27, 20, 9}, "TAXI"},
    {at("Selcall", 0), {11, 0, 34, 9}, "SAFETY"},
    {at("Selcall", 0), {29, 27, 34, 9}, "CLIMB"},
    {at("Selcall", 0), {47, 0, 34, 9}, "DESCENT"},
    {at("Selcall", 0), {65, 27, 34, 9}, "FINAL"},
    {at("Selcall", 0), {83, 0, 34, 9}, "LANDED"},
    {at("Selcall", 0), {101, 27, 34, 9}, "WELCOME"},
    {at("Selcall", 0), {2, 44, 120, 12}, "CABIN ANNOUNCEMENTS"},
    {at("Selcall", 0), {146, 48, 36, 20}, "FO/CALLOUTS"},
    {at("Selcall", 0), {173, 8, 16, 12}, "GPU"},
    {at("Selcall", 0), {173, 28, 16, 12}, "AUTO"},
};
}  // namespace

constexpr Sheet cabin_sheet{arts, placards};

}  // namespace artwork
