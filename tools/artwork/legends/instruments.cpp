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

    // The altimeter's counter, narrow enough to stand between the numerals either side of the hub:
    // its digits, and its tens that roll through 00 to 90 and over to 00 again; the settings' two
    // last digits, 00 to 99.
    {at("Altimeter", 70), Control::drum, Tint::white, "0|1|2|3|4|5|6|7|8|9|0", 12},
    {at("Altimeter", 90), Control::drum, Tint::white, "0|1|2|3|4|5|6|7|8|9|0", 12},
    {at("Altimeter", 100), Control::drum, Tint::white, "00|10|20|30|40|50|60|70|80|90|00", 13},
    {at("Altimeter", 50), Control::drum, Tint::white,
     "00|01|02|03|04|05|06|07|08|09|10|11|12|13|14|15|16|17|18|19|"
     "20|21|22|23|24|25|26|27|28|29|30|31|32|33|34|35|36|37|38|39|"
     "40|41|42|43|44|45|46|47|48|49|50|51|52|53|54|55|56|57|58|59|"
     "60|61|62|63|64|65|66|67|68|69|70|71|72|73|74|75|76|77|78|79|"
     "80|81|82|83|84|85|86|87|88|89|90|91|92|93|94|95|96|97|98|99"},

    // The DME drums: a dash below 0.
    {at("Rmi", 80), Control::drum, Tint::white, "-|0|1|2|3|4|5|6|7|8|9"},
    {at("Rmi", 90), Control::drum, Tint::white, "-|.0|.1|.2|.3|.4|.5|.6|.7|.8|.9"},   // tenths, after the point

    // The inclinometer: its light and glass leave the ball in view.
    {at("Adi", 150), Control::flag, Tint::white, "|tube:lit", 52, 14},
    {at("Adi", 160), Control::flag, Tint::white, "tube", 52, 14},

    // The spheres and what the sliders over them show: the flight director's command bars, the
    // localizer and glide-slope pointers, the speed pointer, the rising runway and the ball.
    {at("Adi", 30), Control::sphere, Tint::white, ""},
    {at("Adisafe", 10), Control::sphere, Tint::white, ""},
    {at("Adi", 50), Control::plain, Tint::magenta, "bar", 60, 3},
    {at("Adi", 60), Control::plain, Tint::magenta, "bar", 3, 60},
    {at("Adi", 70), Control::plain, Tint::white, "left", 10, 12},
    {at("Adi", 80), Control::plain, Tint::white, "diamond", 12, 6},
    {at("Adi", 90), Control::plain, Tint::green, "runway", 30, 10},
    {at("Adi", 120), Control::plain, Tint::white, "right", 10, 12},
    {at("Adi", 140), Control::plain, Tint::white, "ball", 12, 12},
    {at("Hsi", 110), Control::plain, Tint::white, "left", 10, 12},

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
    {at("Altimeter", 40), Control::flag, Tint::white, "27.|28.|29.|30.|31.|32.", 14, 16},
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
    {at("Altimeter", 0), {0, 134, 40, 20}, "", Control::knob},
    {at("Altimeter", 0), {31, 144, 30, 10}, "BARO"},
    {at("Altimeter", 0), {77, 134, 40, 20}, "", Control::knob},
    {at("Altimeter", 0), {63, 148, 22, 8}, "BUG"},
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
    {at("Adi", 0), {2, 70, 14, 10}, "F"},                      // the speed pointer's scale
    {at("Adi", 0), {2, 102, 14, 10}, "S"},
    {at("Flapind", 0), {20, 44, 30, 9}, "FLAPS"},
    {at("Vsitcas", 0), {36, 61, 33, 14}, "VERT SPEED/x1000 FPM"},
    {at("Oat", 0), {20, 52, 26, 9}, "OAT \u00B0C"},
};
}  // namespace

// Repeated ids behave differently in the two tables. A second art row for one picture would never
// be reached, as art_of stops at the first, but repeated placards are all returned in table order:
// the Altimeter background gives a knob, BARO, a knob and BUG. A knob and its name are therefore
// separate rows, and moving one means moving the other.
constexpr Sheet instruments_sheet{arts, placards};

}  // namespace artwork
