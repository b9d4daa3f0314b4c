#include "legends.h"

#include "frame/gauge.h"
#include "resources/pictures.h"

namespace artwork {
namespace {
using cvt::pictures_of;
namespace shared = cvt::pictures;

constexpr s32 at(std::string_view gauge, s32 offset) { return pictures_of(gauge) + offset; }

constexpr Art arts[] = {
    {shared::TOGGLE_SWITCH, Control::toggle, Tint::white, "down|up"},
    {shared::ROTARY_KNOB, Control::knob, Tint::white, "|"},
    {shared::GREEN_LAMP, Control::lamp, Tint::green, "|"},
    {shared::AMBER_LAMP, Control::lamp, Tint::amber, "|"},
    {shared::PUSH_LEGEND, Control::button, Tint::white, "|ON"},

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

    {at("Stewcall", 10), Control::lamp, Tint::blue, "|CREW/CALL"},
    {at("Emerlight", 10), Control::lamp, Tint::amber, "|NOT/ARMED"},
    {at("Emerlight", 20), Control::lamp, Tint::green, "|ARMED"},
    {at("Emerlight", 30), Control::lamp, Tint::white, "|ON"},
    {at("Emerlight", 40), Control::toggle, Tint::white, "down|centre|up|centre"},
    {at("Selcall", 10), Control::lamp, Tint::green, "|ON"},

    {at("Ovhmain", 10), Control::toggle, Tint::white, "down|up"},
    {at("Cainstlg", 10), Control::knob, Tint::white, "OFF|DIM|BRT"},
    {at("Foinstlg", 10), Control::knob, Tint::white, "OFF|DIM|BRT"},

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

const Art* art_of(s32 id) {
    for (const Art& a : arts)
        if (a.id == id) return &a;
    return nullptr;
}

}  // namespace artwork
