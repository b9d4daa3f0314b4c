// Light switches of the main panel and the overhead, and the two instrument-lighting panels.
// The host keeps the lights; the switches are named by the host light each one toggles.
#include "areas/areas.h"

namespace host::areas {
namespace {

constexpr AreaName lightsp[] = {
    {"light switches 14", "toggles host light 14 (one area over its three switches)"},
    {"light switch 620", "toggles host light 620"},
    {"light switch 369", "toggles host light 369"},
    {"fire test button", "starts the two-second fire test with the battery on, else ends a running one"},
};

constexpr AreaName lightspp[] = {
    {"light switch 368", "toggles host light 368"},
    {"light switch 619", "toggles host light 619"},
    {"light switch 11", "toggles host light 11"},
    {"panel light switch", "toggles the host's panel lights"},
};

constexpr AreaName ovhmain[] = {
    {"push button 368", "toggles host light 368"},
    {"push button 619", "toggles host light 619"},
    {"push button 11", "toggles host light 11"},
    {"three lamp switch", "toggles host light 14"},
    {"switch 369", "toggles host light 369"},
};

// Both pilots' panels act on the one backlight level and the one panel-light state.
constexpr AreaName cainstlg[] = {
    {"backlight knob left half", "dims the instrument backlight one step, stopping at off"},
    {"backlight knob right half", "brightens the instrument backlight one step, stopping at bright"},
    {"panel light knob", "toggles the panel lights and swaps the captain's panel for its lit or unlit version"},
};

constexpr AreaName foinstlg[] = {
    {"backlight knob left half", "dims the instrument backlight one step, stopping at off"},
    {"backlight knob right half", "brightens the instrument backlight one step, stopping at bright"},
    {"panel light knob", "toggles the panel lights and swaps the first officer's panel for its lit or unlit version"},
};

constexpr GaugeAreas gauges[] = {
    {"Lightsp", lightsp},
    {"Lightspp", lightspp},
    {"Ovhmain", ovhmain},
    {"Cainstlg", cainstlg},
    {"Foinstlg", foinstlg},
};

}  // namespace

std::span<const GaugeAreas> lighting() { return gauges; }

}  // namespace host::areas
