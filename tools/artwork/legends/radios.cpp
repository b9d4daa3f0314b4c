// The radios and the flight recorder.
#include "sheets.h"

namespace artwork {
namespace {
// A frequency window: 74 by 20 over its leading 1 and four drums.
constexpr int WINDOW_W = 74, WINDOW_H = 20;

constexpr Art arts[] = {
    // The NAV and COM heads: the leading 1, the window crossed out with the avionics off, the
    // FAIL flag with the battery off.
    {at("Vhf1nav", 10), Control::flag, Tint::white, "|1", 10, WINDOW_H},
    {at("Vhf1nav", 40), Control::flag, Tint::white, "|X", WINDOW_W, WINDOW_H},
    {at("Vhf1nav", 50), Control::flag, Tint::red, "FAIL|", WINDOW_W, WINDOW_H},
    {at("Vhf1nav", 60), Control::toggle, Tint::white, "centre|up|down"},
    {at("Vhf1nav", 70), Control::lamp, Tint::amber, "|VOR/TEST"},
    {at("Vhf1nav", 80), Control::toggle, Tint::white, "down|up"},

    {at("Vhf2nav", 10), Control::flag, Tint::white, "|1", 10, WINDOW_H},
    {at("Vhf2nav", 40), Control::flag, Tint::white, "|X", WINDOW_W, WINDOW_H},
    {at("Vhf2nav", 50), Control::flag, Tint::red, "FAIL|", WINDOW_W, WINDOW_H},
    {at("Vhf2nav", 60), Control::toggle, Tint::white, "centre|up|down"},
    {at("Vhf2nav", 70), Control::lamp, Tint::amber, "|VOR/TEST"},
    {at("Vhf2nav", 80), Control::toggle, Tint::white, "down|up"},

    {at("Nav1rad", 10), Control::flag, Tint::white, "|1", 10, WINDOW_H},
    {at("Nav1rad", 40), Control::flag, Tint::white, "|X", WINDOW_W, WINDOW_H},
    {at("Nav1rad", 50), Control::flag, Tint::red, "FAIL|", WINDOW_W, WINDOW_H},
    {at("Nav1rad", 60), Control::toggle, Tint::white, "centre|up|down"},
    {at("Nav1rad", 70), Control::lamp, Tint::amber, "|VOR/TEST"},
    {at("Nav1rad", 80), Control::toggle, Tint::white, "down|up"},

    {at("Comm", 10), Control::flag, Tint::white, "|1", 10, WINDOW_H},
    {at("Comm", 40), Control::flag, Tint::white, "|X", WINDOW_W, WINDOW_H},
    {at("Comm", 50), Control::flag, Tint::red, "FAIL|", WINDOW_W, WINDOW_H},
    {at("Comm", 60), Control::toggle, Tint::white, "down|up"},

    {at("Avimaster", 10), Control::lamp, Tint::green, "|AVIONICS"},

    // ADF: five drums, the window crossed out from the thousands to the tenths.
    {at("Adf", 30), Control::flag, Tint::white, "X|", 84, 28},

    {at("Transponder", 30), Control::lamp, Tint::amber, "|ATC"},
    {at("Transponder", 40), Control::button, Tint::white, "|IDNT"},
    {at("Transponder", 50), Control::knob, Tint::white, "OFF|1|2|3"},
    {at("Transponder", 60), Control::flag, Tint::white, "X|", 112, 28},

    {at("Micsel", 10), Control::button, Tint::green, "|AUDIO"},
    {at("Micsel", 20), Control::button, Tint::green, "|MIC"},

    {at("Flightrec", 10), Control::lamp, Tint::amber, "|"},
    {at("Flightrec", 20), Control::button, Tint::green, "|ON"},
    {at("Flightrec", 40), Control::window, Tint::white, "0|1|2|3|4|5|6|7|8|9"},
};

constexpr Placard placards[] = {
    {at("Vhf1nav", 0), {14, 2, 74, 11}, "ACTIVE"},
    {at("Vhf1nav", 0), {116, 2, 74, 11}, "STANDBY"},
    {at("Vhf1nav", 0), {84, 40, 34, 10}, "TFR"},
    {at("Vhf1nav", 0), {84, 52, 34, 14}, "NAV 1"},
    {at("Vhf1nav", 0), {20, 44, 60, 24}, "", Control::knob},
    {at("Vhf1nav", 0), {122, 44, 60, 24}, "", Control::knob},
    {at("Vhf1nav", 0), {70, 72, 36, 20}, "NAV/TEST", Control::button},
    {at("Vhf1nav", 0), {184, 50, 30, 18}, "ILS/TEST"},
    {at("Vhf1nav", 0), {150, 70, 18, 12}, "UP"},
    {at("Vhf1nav", 0), {150, 82, 18, 12}, "DN"},

    {at("Vhf2nav", 0), {14, 2, 74, 11}, "ACTIVE"},
    {at("Vhf2nav", 0), {116, 2, 74, 11}, "STANDBY"},
    {at("Vhf2nav", 0), {84, 40, 34, 10}, "TFR"},
    {at("Vhf2nav", 0), {84, 52, 34, 14}, "NAV 2"},
    {at("Vhf2nav", 0), {20, 44, 60, 24}, "", Control::knob},
    {at("Vhf2nav", 0), {122, 44, 60, 24}, "", Control::knob},
    {at("Vhf2nav", 0), {70, 72, 36, 20}, "NAV/TEST", Control::button},
    {at("Vhf2nav", 0), {184, 50, 30, 18}, "ILS/TEST"},
    {at("Vhf2nav", 0), {150, 70, 18, 12}, "UP"},
    {at("Vhf2nav", 0), {150, 82, 18, 12}, "DN"},

    {at("Nav1rad", 0), {4, 1, 60, 9}, "ACTIVE"},
    {at("Nav1rad", 0), {80, 1, 60, 9}, "STANDBY"},
    {at("Nav1rad", 0), {4, 38, 60, 24}, "", Control::knob},
    {at("Nav1rad", 0), {80, 38, 60, 24}, "", Control::knob},
    {at("Nav1rad", 0), {56, 63, 32, 9}, "TFR"},
    {at("Nav1rad", 0), {100, 62, 44, 8}, "ILS TEST"},
    {at("Nav1rad", 0), {92, 70, 18, 12}, "UP"},
    {at("Nav1rad", 0), {92, 82, 18, 12}, "DN"},

    {at("Comm", 0), {12, 2, 74, 11}, "ACTIVE"},
    {at("Comm", 0), {114, 2, 74, 11}, "STANDBY"},
    {at("Comm", 0), {82, 40, 34, 10}, "TFR"},
    {at("Comm", 0), {82, 54, 34, 14}, "COM"},
    {at("Comm", 0), {18, 44, 60, 24}, "", Control::knob},
    {at("Comm", 0), {120, 44, 60, 24}, "", Control::knob},

    {at("Avimaster", 0), {4, 38, 68, 12}, "AVIONICS MASTER"},
    {at("Avimaster", 0), {101, 10, 20, 12}, "ON"},
    {at("Avimaster", 0), {101, 38, 20, 12}, "OFF"},

    {at("Adf", 0), {124, 14, 60, 20}, "ADF"},
    {at("Adf", 0), {30, 40, 30, 10}, "100"},
    {at("Adf", 0), {70, 40, 30, 10}, "10"},
    {at("Adf", 0), {110, 40, 30, 10}, "1"},
    {at("Adf", 0), {150, 40, 30, 10}, "0.1"},
    {at("Adf", 0), {30, 50, 30, 30}, "", Control::knob},
    {at("Adf", 0), {70, 50, 30, 30}, "", Control::knob},
    {at("Adf", 0), {110, 50, 30, 30}, "", Control::knob},
    {at("Adf", 0), {150, 50, 30, 30}, "", Control::knob},

    {at("Micsel", 0), {26, 3, 36, 10}, "1"},
    {at("Micsel", 0), {80, 3, 36, 10}, "2"},
    {at("Micsel", 0), {134, 3, 36, 10}, "3 ALL"},
    {at("Micsel", 0), {26, 36, 144, 10}, "AUDIO SELECTOR"},
    {at("Micsel", 0), {26, 49, 36, 10}, "1"},
    {at("Micsel", 0), {80, 49, 36, 10}, "2"},
    {at("Micsel", 0), {134, 49, 36, 10}, "3"},

    {at("Transponder", 0), {156, 46, 38, 10}, "MODE"},

    {at("Flightrec", 0), {48, 17, 100, 24}, "", Control::window},
    {at("Flightrec", 0), {150, 40, 30, 20}, "MODE", Control::button},
    {at("Flightrec", 0), {10, 102, 130, 14}, "FLIGHT RECORDER"},
};
}  // namespace

constexpr Sheet radios_sheet{arts, placards};

}  // namespace artwork
