// Ice protection and windshield heat.
#include "sheets.h"

namespace artwork {
namespace {
// Holds the ice protection and windshield heat panels as plain data: one table gives each control
// picture its kind, tint and words, the other the words engraved on the backgrounds, and the sheet
// at the end joins them. Words go by frame, so their order must follow the picture's frames:
// "|OFF" leaves frame 0 blank and puts OFF on frame 1, and "|" is two frames without words. A
// lever that passes its centre both ways names it twice, as frames 1 and 3 of
// "down|centre|up|centre".
constexpr Art arts[] = {
    {at("Windshield", 10), Control::toggle, Tint::white, "down|centre|up|centre"},
    {at("Windshield", 20), Control::lamp, Tint::blue, "|"},
    {at("Windshield", 30), Control::toggle, Tint::white, "left|right"},

    {at("Pitot", 10), Control::lamp, Tint::amber, "|OFF"},

    {at("Antiice", 10), Control::toggle, Tint::white, "centre|up|down"},
    {at("Antiice", 20), Control::toggle, Tint::white, "centre|up|centre|down"},

    {at("Aimain", 10), Control::guard, Tint::red, "closed|open"},
    {at("Aimain", 20), Control::toggle, Tint::white, "down|centre|up|centre"},
    {at("Aimain", 30), Control::toggle, Tint::white, "centre|up|down"},

    // Dials: tenths of a psi and of a degree, 10 on the zero; the anti-ice air is normal in the
    // green, too high in the red.
    {at("Icepsi", 20), Control::scale, Tint::white, "10=0|200=20|400=40|600=60|700=70|g:300..600|r:700..1000"},
    {at("Airfoil", 20), Control::scale, Tint::white, "10=0|200=20|400=40|600=60|800=80|1000=100|1200=120"},
};

// Rows with the same id all belong to one background, each box in that picture's own pixels, so a
// resized background needs its boxes moved too. No row here names a face, so each stays plain:
// words alone.
constexpr Placard placards[] = {
    {at("Windshield", 0), {33, 11, 28, 12}, "TEST"},
    {at("Windshield", 0), {35, 54, 22, 12}, "HEAT"},
    {at("Windshield", 0), {10, 80, 24, 10}, "L"},
    {at("Windshield", 0), {58, 80, 24, 10}, "R"},
    {at("Windshield", 0), {4, 94, 29, 12}, "MAIN"},

    {at("Pitot", 0), {4, 26, 63, 8}, "PITOT HEAT"},
    {at("Pitot", 0), {0, 48, 8, 12}, "L"},
    {at("Pitot", 0), {64, 48, 7, 12}, "R"},

    {at("Icepsi", 0), {20, 5, 109, 11}, "ENG ANTI-ICE"},
    {at("Icepsi", 0), {30, 19, 16, 11}, "L"},
    {at("Icepsi", 0), {104, 19, 16, 11}, "R"},
    {at("Icepsi", 0), {23, 95, 30, 9}, "AIR PSI"},
    {at("Icepsi", 0), {97, 95, 30, 9}, "AIR PSI"},

    {at("Antiice", 0), {6, 1, 57, 9}, "ENG ANTI-ICE"},
    {at("Antiice", 0), {28, 12, 14, 9}, "ON"},
    {at("Antiice", 0), {28, 26, 14, 9}, "OFF"},
    {at("Antiice", 0), {28, 40, 14, 9}, "ON"},
    {at("Antiice", 0), {6, 50, 22, 9}, "L"},
    {at("Antiice", 0), {42, 50, 22, 9}, "R"},
    {at("Antiice", 0), {1, 75, 22, 10}, "TEST"},
    {at("Antiice", 0), {47, 62, 18, 10}, "L"},
    {at("Antiice", 0), {47, 88, 18, 10}, "R"},

    {at("Airfoil", 0), {24, 5, 114, 11}, "WING ANTI-ICE"},
    {at("Airfoil", 0), {22, 24, 48, 11}, "L WING"},
    {at("Airfoil", 0), {102, 24, 48, 11}, "R WING"},
    {at("Airfoil", 0), {34, 100, 24, 9}, "°C"},
    {at("Airfoil", 0), {114, 100, 24, 9}, "°C"},

    {at("Aimain", 0), {40, 33, 109, 12}, "ICE PROTECTION"},
    {at("Aimain", 0), {48, 49, 58, 10}, "WING ANTI-ICE"},
    {at("Aimain", 0), {50, 101, 24, 10}, "L"},
    {at("Aimain", 0), {80, 101, 24, 10}, "R"},

    // The push button's area reaches under the lamp above it: its words, not a painted cap.
    {at("Aitest", 0), {1, 24, 34, 18}, "ANTI-ICE/TEST"},
    {at("Aitestfsx", 0), {1, 24, 34, 18}, "ANTI-ICE/TEST"},
};
}  // namespace

// The sheet's spans point at the two tables and copy nothing; the tables last as long as the
// program, so the spans stay valid. Lengths come from the arrays, so an added row needs no count
// changed.
constexpr Sheet ice_sheet{arts, placards};

}  // namespace artwork
