// Pushback, the start screen and the panel hot spots.
#include "sheets.h"

namespace artwork {
namespace {
// An arrow's word is its direction. The Pushback 60 messages are picked by frame number: 0 is
// blank, 4 is ENGINE START over ALLOWED and 7 is MANUAL over PUSHING, so a message added anywhere
// but at the end renumbers those after it. Intro is the one row here on a 0 id, the id that
// placards use for backgrounds; its three choices are split by '|', and the '/' inside the last
// two only breaks the line.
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
     "MAIN POWER AND FUEL|ON THE GROUND,/APU RUNNING|ENGINES RUNNING/OR STARTING"},
};

// The pushback panel: the readouts named above them, the push buttons by their pushes, the
// turn button beside its OK lamp.
constexpr Placard placards[] = {
    {at("Pushback", 0), {126, 14, 34, 12}, "HDG"},
    {at("Pushback", 0), {12, 30, 44, 10}, "DIST"},
    {at("Pushback", 0), {78, 30, 46, 10}, "TAIL HDG"},
    {at("Pushback", 0), {132, 30, 46, 10}, "L ANGLE"},
    {at("Pushback", 0), {192, 30, 46, 10}, "R ANGLE"},
    {at("Pushback", 0), {20, 92, 30, 20}, "PUSH/BACK"},
    {at("Pushback", 0), {140, 92, 30, 20}, "PUSH/LEFT"},
    {at("Pushback", 0), {200, 92, 30, 20}, "PUSH/RIGHT"},
    {at("Pushback", 0), {72, 115, 36, 14}, "TURN"},
    {at("Pushback", 0), {20, 172, 30, 20}, "MAN/BACK"},
    {at("Pushback", 0), {140, 172, 30, 20}, "MAN/LEFT"},
    {at("Pushback", 0), {200, 172, 30, 20}, "MAN/RIGHT"},
    {at("Pushback", 0), {60, 176, 72, 14}, "PUSHBACK"},
};
}  // namespace

// This sheet comes last in the lookup, so a row with the same id in another sheet would be found
// before one here.
constexpr Sheet ground_sheet{arts, placards};

}  // namespace artwork
