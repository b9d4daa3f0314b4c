// The radios and the flight recorder.
#include <algorithm>
#include <array>

#include "sheets.h"

namespace artwork {
namespace {
// A frequency window: 74 by 20 over its leading 1 and four drums.
constexpr int WINDOW_W = 74, WINDOW_H = 20;
constexpr int NARROW_WINDOW_W = 69;   // the narrow NAV 1 head's drums stand closer

// Every array passed must hold the same element type, since one T is deduced for them all, while
// each length is deduced on its own.
template <typename T, std::size_t... N>
constexpr auto joined(const std::array<T, N>&... parts) {
    // The length is the sum of the parts' lengths, so a row added to a part needs no count changed
    // here. The fold has no value for an empty pack: at least one array must be given.
    std::array<T, (N + ...)> out{};
    // Where the next part starts. The comma fold runs left to right, so each copy is finished
    // before i moves on: parts of 3, 3 and 12 rows land at 0, 3 and 6.
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + i), i += N), ...);
    return out;
}

// A NAV or COM head's windows: the leading 1, the decimal point between the second and the third
// drum that the avionics off cross out, the FAIL flag with the battery off.
constexpr std::array<Art, 3> window_rows(std::string_view head, int width = WINDOW_W, std::string_view cover = ".43|X") {
    return {{{at(head, 10), Control::flag, Tint::white, "|1", 10, WINDOW_H},
             {at(head, 40), Control::flag, Tint::white, cover, width, WINDOW_H},
             {at(head, 50), Control::flag, Tint::red, "FAIL|", width, WINDOW_H}}};
}

// A NAV head's ILS test switch, VOR test light and transfer switch.
constexpr std::array<Art, 3> nav_test_rows(std::string_view head) {
    // The lamp's first word is empty because its frame 0 is the dark one.
    return {{{at(head, 60), Control::toggle, Tint::white, "centre|up|down"},
             {at(head, 70), Control::lamp, Tint::amber, "|VOR/TEST"},
             {at(head, 80), Control::toggle, Tint::white, "down|up"}}};
}

constexpr auto own_rows = std::to_array<Art>({
    {at("Comm", 60), Control::toggle, Tint::white, "down|up"},   // transfer

    {at("Avimaster", 10), Control::lamp, Tint::green, "|AVIONICS"},

    // ADF: five drums, the window crossed out from the thousands to the tenths.
    {at("Adf", 30), Control::flag, Tint::white, "X|", 84, 28},

    {at("Transponder", 10), Control::pointer, Tint::white, ""},   // the code knobs' lines
    {at("Transponder", 30), Control::lamp, Tint::amber, "|ATC"},
    {at("Transponder", 40), Control::button, Tint::white, "|IDNT"},
    {at("Transponder", 50), Control::knob, Tint::white, "OFF|1|2|3"},
    {at("Transponder", 60), Control::flag, Tint::white, "X|", 112, 28},

    {at("Micsel", 10), Control::button, Tint::green, "|AUDIO"},
    {at("Micsel", 20), Control::button, Tint::green, "|MIC"},

    {at("Flightrec", 10), Control::lamp, Tint::amber, "|"},
    {at("Flightrec", 20), Control::button, Tint::green, "|ON"},
    {at("Flightrec", 40), Control::window, Tint::white, "0|1|2|3|4|5|6|7|8|9"},
});

constexpr auto arts = joined(window_rows("Vhf1nav"), nav_test_rows("Vhf1nav"), window_rows("Vhf2nav"),
                             nav_test_rows("Vhf2nav"), window_rows("Nav1rad", NARROW_WINDOW_W, ".40|X"), nav_test_rows("Nav1rad"),
                             window_rows("Comm"), own_rows);

// The two wide NAV heads, one layout: the windows' names, the transfer switch, the knob pairs, the
// NAV TEST button and the ILS test switch's positions.
constexpr std::array<Placard, 10> wide_head_placards(std::string_view head, std::string_view title) {
    // Placards are looked up by the id of a gauge's background, which is offset 0 of its block.
    const s32 panel = at(head, 0);
    // Boxes are x, y, width, height in panel pixels: UP covers 70 to 82 down the panel and DN
    // starts at 82. An entry with empty words marks a knob's place only. Keep the array's length
    // in step with the rows: too few would leave blank placards at the end.
    return {{{panel, {14, 2, 74, 11}, "ACTIVE"},
             {panel, {116, 2, 74, 11}, "STANDBY"},
             {panel, {84, 40, 34, 10}, "TFR"},
             {panel, {84, 52, 34, 14}, title},
             {panel, {20, 44, 60, 24}, "", Control::knob},
             {panel, {122, 44, 60, 24}, "", Control::knob},
             {panel, {70, 72, 36, 20}, "NAV/TEST", Control::button},
             {panel, {184, 50, 30, 18}, "ILS/TEST"},
             {panel, {150, 70, 18, 12}, "UP"},
             {panel, {150, 82, 18, 12}, "DN"}}};
}

constexpr auto own_placards = std::to_array<Placard>({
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
    {at("Transponder", 0), {18, 58, 24, 24}, "", Control::knob},   // the code knobs, under their lines
    {at("Transponder", 0), {50, 58, 24, 24}, "", Control::knob},
    {at("Transponder", 0), {82, 58, 24, 24}, "", Control::knob},
    {at("Transponder", 0), {114, 58, 24, 24}, "", Control::knob},

    {at("Flightrec", 0), {48, 17, 100, 24}, "", Control::window},
    {at("Flightrec", 0), {150, 40, 30, 20}, "MODE", Control::button},
    {at("Flightrec", 0), {10, 102, 130, 14}, "FLIGHT RECORDER"},
});

constexpr auto placards = joined(wide_head_placards("Vhf1nav", "NAV 1"), wide_head_placards("Vhf2nav", "NAV 2"),
                                 own_placards);
}  // namespace

// The extern declaration in sheets.h gives this constant external linkage; without that include it
// would be local to this file and the other sources could not link to it.
constexpr Sheet radios_sheet{arts, placards};

}  // namespace artwork
