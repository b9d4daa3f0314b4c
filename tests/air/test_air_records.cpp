// What the host draws from the air panels' records: every picture's kind, frames, variable and
// dial in both layers, which pictures glow unlit, whether the lit copy shows before the first
// panel-light test, and the areas' clicks and cursors.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../frame/pictures.h"

namespace {
using namespace cvt;
using namespace record_test;

const Picture face = icon(3);

constexpr u32 CLICK = MOUSE_PRIMARY_CLICK;
constexpr u32 BOTH = MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK;

using Area = AreaSpec;

// Pictures stand in drawing order, so entry i of the list lies at unlit depth i + 1 and its lit
// copy a whole list further on. Areas likewise stand in the order of their click index; a new one
// in the middle shifts those after it.
struct Gauge {
    const char* name;
    std::vector<Picture> pictures;
    // In this table it is true for exactly the gauges with no glowing picture.
    bool lit_hidden_at_load;
    std::set<int> glowing;   // unlit-layer depths with IMAGE_BRIGHT
    std::vector<Area> areas;
};

const Area down{CLICK, CURSOR_DOWN}, up{CLICK, CURSOR_UP};

// An empty pair of braces, or a sized vector, stands for areas with AreaSpec's default click and
// cursor. Tempcon spells its fifteen out because entries 8 to 11 are the down and up halves of two
// knobs.
const Gauge gauges[] = {
    {"Bleedair", {icon(3), icon(2), icon(2), icon(2), icon(2), icon(2), icon(2), icon(2), icon(2), icon(2), icon(2),
                  icon(2), icon(2), icon(2), icon(2)},
     false, {1, 4, 5, 8, 9}, std::vector<Area>(14)},
    {"Tempcon", {icon(3), icon(3), icon(2), icon(2), icon(2), icon(2), icon(2), icon(2), icon(2), icon(2), icon(2),
                 icon(2), icon(2)},
     false, {7, 8, 9}, {{}, {}, {}, {}, {}, {}, {}, {}, down, up, down, up, {}, {}, {}}},
    {"Tempset", {face, needle({0, 10}), needle({0, 10}), icon(2)}, true, {}, {{}}},
    {"Apu", {icon(2), icon(2), icon(2), icon(2), icon(2, TOKEN_APU_MASTER), icon(2), icon(3, TOKEN_APU_GENERATOR)},
     false, {2, 3, 6}, {{}, {}, {}, {}, {BOTH}}},
    {"Apulg", {icon(2)}, false, {1}, {}},
    {"Apuins", {face, needle({0, 10, 1000, 1200, 1300, 1400, 1500}), needle({0, 10, 400, 1000, 1300, 1500})}, true,
     {}, {}},
    {"Grdpsi", {face, needle({0, 10, 700, 1000})}, true, {}, {}},
    {"Engstart", {icon(3), icon(3), icon(3), icon(2), icon(2)}, false, {4}, std::vector<Area>(7)},
    {"Ductc", {face, needle({0, 60}), needle({0, 60})}, true, {}, {}},
    {"Cabc", {face, needle({0, 20, 30, 40, 60})}, true, {}, {}},
};

TEST(AirRecords, EveryPictureHasItsKindFramesVariableAndDialInBothLayers) {
    host::Cockpit c;
    for (const Gauge& g : gauges) expect_pictures(c, g.name, g.pictures);
}

TEST(AirRecords, LampsGlowInBothLayersTheLitCopyThroughoutAndInstrumentsStartUnlit) {
    host::Cockpit c;
    for (const Gauge& g : gauges) {
        record_test::expect_glow(c, g.name, int(g.pictures.size()), g.glowing, g.lit_hidden_at_load);
    }
}

TEST(AirRecords, LitCopyFollowsThePanelLights) {
    host::Cockpit c;
    for (const Gauge& g : gauges) c.place(g.name);
    // The second 0.0 proves that the lit copy goes away again, not just that it can appear. The
    // first one also covers gauges whose lit copy shows at load: one update must hide it.
    for (f64 lights : {0.0, 1.0, 0.0}) {
        c.set(TOKEN_PANEL_LIGHTS, lights);
        c.update();
        for (const Gauge& g : gauges) {
            // With n pictures the unlit layer ends at depth n and the lit one starts at n + 1. For
            // Apuins, n is 3: depth 3 stays visible throughout while depth 4 comes and goes.
            const int n = int(g.pictures.size());
            EXPECT_EQ(c.hidden(g.name, n + 1), lights == 0.0) << g.name << " at " << lights;
            EXPECT_FALSE(c.hidden(g.name, n)) << g.name;
        }
    }
}

TEST(AirRecords, AreasTakeTheirClicksWithTheirCursors) {
    host::Cockpit c;
    for (const Gauge& g : gauges) expect_areas(c, g.name, g.areas);
}

}  // namespace
