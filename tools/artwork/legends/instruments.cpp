// The flight and small instruments.
#include "sheets.h"

namespace artwork {
namespace {
constexpr Art arts[] = {
    // Dials: the words at their scale values.
    {at("Flapind", 20), Control::scale, Tint::white, "0=UP|3277=6|6554=11|9831=18|13108=25|16384=42"},
    {at("Airspeed", 70), Control::scale, Tint::white,
     "0=0|60=60|80=80|100=100|120=120|140=140|160=160|180=180|200=200|220=220|240=240|260=260|280=280|300=300|"
     "400=400"},
    {at("Altimeter", 80), Control::scale, Tint::white, "0=0|100=1|200=2|300=3|400=4|500=5|600=6|700=7|800=8|900=9"},
    {at("Vsitcas", 20), Control::scale, Tint::white,
     "-6000=|-4000=4|-2000=2|-1000=1|-500=.5|0=0|500=.5|1000=1|2000=2|4000=4|6000=6"},
    {at("Radalt", 40), Control::scale, Tint::white, "0=0|100=100|200=200|300=300|400=400|500=500|1000=1K|2500=2.5K"},
    {at("Oat", 20), Control::scale, Tint::white, "-60=-60|-40=-40|-20=-20|0=0|20=20|40=40|60=60"},
    {at("Clock", 20), Control::scale, Tint::white, "12|1|2|3|4|5|6|7|8|9|10|11"},
};
}  // namespace

constexpr Sheet instruments_sheet{arts, {}};

}  // namespace artwork
