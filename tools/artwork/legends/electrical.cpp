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

    // The meters' faces. CPS FREQ reads its values as hertz about 400; AC LOAD as a fraction of
    // the rated load; GEN DRIVE TEMP in degrees C, 16384 for 140.
    {at("Acdc", 20), Control::scale, Tint::white,
     "0=380|20=400|40=420;0=0|90=90|180=180|270=270|360=360;0=0|30=30|60=60|90=90;-120=-120|-60=-60|0=0|60=60|120=120"},
    {at("Acload", 20), Control::scale, Tint::white, "0=0|25=.25|50=.5|75=.75|100=1|125=1.25"},
    {at("Gendrive", 20), Control::scale, Tint::white, "0=0|4681=40|9362=80|14043=120"},

    // The selectors' positions as the meters' tables number them; 0 reads nothing.
    {at("Acdcsw", 10), Control::knob, Tint::white, "0|1|2|3|4|5|6|7"},
};

constexpr Placard placards[] = {
    {at("Masterbat", 0), {70, 81, 36, 9}, "EXT PWR"},
    {at("Masterbat", 0), {120, 78, 44, 11}, "BATTERY"},

    {at("Acpwr", 0), {60, 66, 58, 12}, "AC POWER"},

    {at("Ctr", 0), {20, 31, 36, 9}, "GEN 1"},
    {at("Ctr", 0), {80, 31, 36, 9}, "GEN 2"},

    // Inside each face, below the pivot, where no needle goes.
    {at("Acdc", 0), {18, 79, 44, 18}, "CPS/FREQ"},
    {at("Acdc", 0), {96, 79, 44, 18}, "AC/VOLTS"},
    {at("Acdc", 0), {18, 159, 44, 18}, "DC/VOLTS"},
    {at("Acdc", 0), {96, 159, 44, 18}, "DC/AMPS"},

    {at("Acdcsw", 0), {20, 6, 52, 12}, "DC"},
    {at("Acdcsw", 0), {100, 6, 52, 12}, "AC"},

    {at("Acload", 0), {100, 5, 75, 13}, "AC LOAD"},
    {at("Acload", 0), {21, 33, 50, 12}, "APU"},
    {at("Acload", 0), {113, 33, 50, 12}, "GEN 2"},
    {at("Acload", 0), {205, 33, 50, 12}, "GEN 1"},

    {at("Gendrive", 0), {30, 5, 106, 13}, "GEN DRIVE TEMP"},
    {at("Gendrive", 0), {16, 27, 50, 12}, "DRIVE 2"},
    {at("Gendrive", 0), {100, 27, 50, 12}, "DRIVE 1"},
    {at("Gendrive", 0), {46, 90, 20, 11}, "°C"},   // in each face, where no needle goes
    {at("Gendrive", 0), {130, 90, 20, 11}, "°C"},
};
}  // namespace

constexpr Sheet electrical_sheet{arts, placards};

}  // namespace artwork
