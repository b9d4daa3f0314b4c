// Fuel levers and pumps, the fuel request switch, the centre tank test, the totaliser and its
// indicator selectors. The wing tank dials (Fuelrl) and the SHUT lamp (Fuelshut) take no clicks.
#include "areas/areas.h"

namespace host::areas {
namespace {

constexpr AreaName cutoff[] = {
    {"engine 1 fuel lever", "asks the host to open or shut the engine 1 fuel valve"},
    {"engine 2 fuel lever", "asks the host to open or shut the engine 2 fuel valve"},
    {"centre switch", "flips the centre switch and tells the host"},
    {"outer left switch", "flips the outer left switch"},
    {"pump switch 1", "switches the engine 1 fuel pump on or off"},
    {"pump switch 2", "switches the engine 2 fuel pump on or off"},
    {"outer right switch", "flips the outer right switch"},
};

constexpr AreaName fuelreq[] = {
    {"fuel request switch", "asks the host for fuel; the switch springs back after two seconds"},
};

constexpr AreaName fuelc[] = {
    {"test switch", "drives the centre tank needle to mid scale for five seconds"},
};

constexpr AreaName ffsys[] = {
    {"power button", "switches the fuel totaliser on or off"},
    {"fuel used button", "switches the side displays between their selectors and fuel used"},
    {"reset button", "takes new fuel used references and holds or releases the fuel used displays"},
    {"fuel only button", "switches the centre display between gross weight and fuel weight"},
};

// Each selector has three spots side by side, one per position.
constexpr AreaName coltsw[] = {
    {"left selector left third", "turns the left indicator selector left, to fuel flow"},
    {"left selector middle third", "turns the left indicator selector up, to tank quantity"},
    {"left selector right third", "turns the left indicator selector right, to 000"},
    {"right selector left third", "turns the right indicator selector left, to fuel flow"},
    {"right selector middle third", "turns the right indicator selector up, to tank quantity"},
    {"right selector right third", "turns the right indicator selector right, to 000"},
};

constexpr GaugeAreas gauges[] = {
    {"Cutoff", cutoff},
    {"Fuelreq", fuelreq},
    {"Fuelc", fuelc},
    {"Ffsys", ffsys},
    {"Coltsw", coltsw},
};

}  // namespace

std::span<const GaugeAreas> fuel() { return gauges; }

}  // namespace host::areas
