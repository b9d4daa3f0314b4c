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
    {at("Altimeter", 130), Control::scale, Tint::white, "0=0|100=1|200=2|300=3|400=4|500=5|600=6|700=7|800=8|900=9"},
    {at("Vsitcas", 20), Control::scale, Tint::white,
     "-6000=|-4000=4|-2000=2|-1000=1|-500=.5|0=0|500=.5|1000=1|2000=2|4000=4|6000=6"},
    {at("Radalt", 40), Control::scale, Tint::white, "0=0|100=100|200=200|300=300|400=400|500=500|1000=1K|2500=2.5K"},
    {at("Oat", 20), Control::scale, Tint::white, "-60=-60|-40=-40|-20=-20|0=0|20=20|40=40|60=60"},
    {at("Clock", 20), Control::scale, Tint::white, "12|1|2|3|4|5|6|7|8|9|10|11"},

    // Bugs and pointers.
    {at("Airspeed", 40), Control::bug, Tint::amber, ""},
    {at("Airspeed", 50), Control::bug, Tint::white, ""},
    {at("Airspeed", 60), Control::pole, Tint::red, ""},
    {at("Altimeter", 80), Control::bug, Tint::amber, ""},
    {at("Radalt", 30), Control::bug, Tint::amber, ""},
    {at("Hsi", 80), Control::bug, Tint::amber, ""},
    {at("Hsi", 60), Control::course, Tint::amber, ""},
    {at("Rmi", 70), Control::bearing, Tint::green, "single"},
    {at("Rmi", 60), Control::bearing, Tint::amber, "double"},
    {at("Adi", 110), Control::bank, Tint::white, ""},
    {at("Adisafe", 30), Control::bank, Tint::white, ""},

    // The DME drums: a dash below 0.
    {at("Rmi", 80), Control::drum, Tint::white, "-|0|1|2|3|4|5|6|7|8|9"},
    {at("Rmi", 90), Control::drum, Tint::white, "-|0|1|2|3|4|5|6|7|8|9"},

    // The inclinometer: its light and glass leave the ball in view.
    {at("Adi", 150), Control::flag, Tint::white, "|"},
    {at("Adi", 160), Control::flag, Tint::white, ""},

    // Cards turned by the sprites.
    {at("Rmi", 20), Control::compass, Tint::white, ""},
    {at("Hsi", 40), Control::compass, Tint::white, ""},
    {at("Hsi", 150), Control::bar, Tint::amber, ""},
    {at("Hsi", 70), Control::aircraft, Tint::white, ""},
    {at("Airspeed", 20), Control::disk, Tint::white, ""},
    {at("Wiskey", 10), Control::compass, Tint::white, ""},

    // Flags on the faces: the RMI's crossed out in red where its pointer is not to be trusted.
    {at("Rmi", 40), Control::flag, Tint::red, "X|", 14, 14},
    {at("Rmi", 50), Control::flag, Tint::red, "X|", 14, 14},
    {at("Altimeter", 40), Control::flag, Tint::white, "27|28|29|30|31|32", 14, 16},
    {at("Altimeter", 110), Control::flag, Tint::amber, "|NEG", 26, 14},
    {at("Altimeter", 120), Control::flag, Tint::red, "PWR|", 26, 14},
    {at("Vsitcas", 30), Control::flag, Tint::red, "PWR|", 26, 14},
    {at("Hsi", 120), Control::flag, Tint::red, "GS", 16, 14},
    {at("Adi", 100), Control::flag, Tint::red, "GS", 16, 14},

    // Lamps and windows.
    {at("Altimeter", 20), Control::flag, Tint::white, ""},   // the chime's driver shows nothing
    {at("Altimeter", 30), Control::lamp, Tint::amber, "|ALT"},
    {at("Altimeter", 60), Control::flag, Tint::white, "09|10", 14, 16},
    {at("Hsi", 20), Control::flag, Tint::white, "|UP|DN", 16, 14},
    {at("Hsi", 90), Control::flag, Tint::white, "FROM|r:OFF|TO", 28, 14},
    {at("Hsi", 100), Control::flag, Tint::white, "TO", 28, 14},
    {at("Hsi", 130), Control::lamp, Tint::amber, "|ALERT"},
    {at("Hsi", 140), Control::flag, Tint::green, "|MAG|HDG|NAV", 28, 14},
    {at("Adi", 20), Control::lamp, Tint::amber, "|CAUTION"},
    {at("Adi", 130), Control::lamp, Tint::amber, "DH"},
    {at("Radalt", 20), Control::lamp, Tint::amber, "DH", 16, 10},
    {at("Markers", 10), Control::lamp, Tint::white, "b:OM|a:MM|w:IM"},
};

// Knobs the records draw no picture of, and what the dials are.
constexpr Placard placards[] = {
    {at("Altimeter", 0), {0, 96, 40, 20}, "", Control::knob},
    {at("Altimeter", 0), {31, 108, 24, 8}, "BARO"},
    {at("Altimeter", 0), {77, 96, 40, 20}, "", Control::knob},
    {at("Altimeter", 0), {63, 110, 22, 8}, "BUG"},
    {at("Airspeed", 0), {0, 0, 20, 20}, "", Control::knob},
    {at("Airspeed", 0), {0, 20, 22, 8}, "BUG 1"},
    {at("Airspeed", 0), {122, 0, 20, 20}, "", Control::knob},
    {at("Airspeed", 0), {120, 20, 22, 8}, "BUG 2"},
    {at("Airspeed", 0), {0, 122, 20, 20}, "", Control::knob},
    {at("Airspeed", 0), {0, 114, 20, 8}, "BUG 3"},
    {at("Airspeed", 0), {122, 122, 20, 20}, "", Control::knob},
    {at("Airspeed", 0), {122, 114, 20, 8}, "BUG 4"},
    {at("Airspeed", 0), {51, 122, 40, 20}, "", Control::knob},
    {at("Airspeed", 0), {82, 139, 32, 9}, "SPEED"},
    {at("Radalt", 0), {6, 78, 20, 14}, "TEST", Control::button},
    {at("Radalt", 0), {62, 78, 24, 14}, "", Control::knob},
    {at("Radalt", 0), {64, 91, 20, 7}, "DH"},
    {at("Clock", 0), {70, 80, 20, 14}, "", Control::knob},
    {at("Hsi", 0), {122, 156, 24, 9}, "CRS"},
    {at("Flapind", 0), {20, 44, 30, 9}, "FLAPS"},
    {at("Vsitcas", 0), {36, 61, 33, 14}, "VERT SPEED/x1000 FPM"},
    {at("Oat", 0), {20, 52, 26, 9}, "OAT \u00B0C"},
};
}  // namespace

constexpr Sheet instruments_sheet{arts, placards};

}  // namespace artwork
