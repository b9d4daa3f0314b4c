// The lit copies of the electrical and lighting panels: which lamps glow by themselves, whether
// the lit layer shows before the first panel-light test, and how it follows the panel lights.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

// What the tests need to know of a panel. Depths 1 to layer are the unlit elements, and the same
// number of lit copies follow in the same order.
struct Panel {
    const char* gauge;
    int layer;                  // elements of one layer
    bool lit_hidden_at_load;    // the instruments with a face overlay
    std::set<int> glowing;      // unlit-layer depths that carry IMAGE_BRIGHT
    int areas;
};

const Panel panels[] = {
    {"Masterbat", 7, false, {1, 2, 3, 5}, 3},
    {"Acpwr", 13, false, {1, 2, 3, 8, 9}, 10},
    {"Ctr", 6, false, {3, 4}, 6},
    {"Acdc", 5, true, {}, 0},
    {"Acdcsw", 2, false, {}, 4},
    {"Acload", 4, true, {}, 0},
    {"Gendrive", 3, true, {}, 0},
    {"Lightsp", 5, false, {}, 4},
    {"Lightspp", 4, false, {}, 4},
    {"Ovhmain", 5, false, {2, 3, 4}, 5},
    {"Cainstlg", 2, false, {}, 3},
    {"Foinstlg", 2, false, {}, 3},
};

TEST(PowerAndLightingPanels, LampsAndLegendsGlowInBothLayersAndTheLitCopyGlowsThroughout) {
    host::Cockpit c;
    for (const Panel& p : panels) {
        // The chain holds one base element and two layers, so Masterbat with 7 has 15. A wrong
        // length stops the test here, before the loop reaches for elements by depth.
        ASSERT_EQ(c.chain_length(p.gauge), 1 + 2 * p.layer) << p.gauge;
        for (int d = 1; d <= p.layer; ++d) {
            bool unlit_bright = c.element(p.gauge, d)->image_flags & IMAGE_BRIGHT;
            bool lit_bright = c.element(p.gauge, d + p.layer)->image_flags & IMAGE_BRIGHT;
            // A lamp that glows by itself is bright in the unlit layer too, while the lit copy
            // must be bright at each depth, glowing or not.
            EXPECT_EQ(unlit_bright, p.glowing.count(d) == 1) << p.gauge << " depth " << d;
            EXPECT_TRUE(lit_bright) << p.gauge << " depth " << d + p.layer;
        }
    }
}

TEST(PowerAndLightingPanels, LitLayerShowsBeforeTheFirstTestExceptOnTheInstruments) {
    // Nothing is placed or updated here, so the hidden state is the one each panel is loaded with.
    host::Cockpit c;
    for (const Panel& p : panels) {
        EXPECT_EQ(c.hidden(p.gauge, p.layer + 1), p.lit_hidden_at_load) << p.gauge;
        EXPECT_FALSE(c.hidden(p.gauge, p.layer)) << p.gauge << ": the unlit layer always shows";
    }
}

TEST(PowerAndLightingPanels, LitLayerHidesOnlyWhenThePanelLightsReadExactlyZero) {
    const struct {
        f64 lights;
        bool hidden;
    } cases[] = {{0.0, true}, {1.0, false}, {0.5, false}, {-1.0, false}, {0.0, true}};
    host::Cockpit c;
    // All the panels share one cockpit, so one change of the host's lights has to reach each of
    // them in the same update.
    for (const Panel& p : panels) c.place(p.gauge);
    for (const auto& k : cases) {
        c.set(TOKEN_PANEL_LIGHTS, k.lights);
        c.update();
        for (const Panel& p : panels) {
            EXPECT_EQ(c.hidden(p.gauge, p.layer + 1), k.hidden) << p.gauge << " at " << k.lights;
            // The first and last lit elements are both checked, and the last unlit one next, which
            // pins the layer's two ends.
            EXPECT_EQ(c.hidden(p.gauge, 2 * p.layer), k.hidden) << p.gauge << " at " << k.lights;
            EXPECT_FALSE(c.hidden(p.gauge, p.layer)) << p.gauge;
        }
    }
}

TEST(PowerAndLightingPanels, EveryControlTakesThePrimaryClickWithTheClickCursor) {
    host::Cockpit c;
    for (const Panel& p : panels) {
        // A wrong count stops the test before areas are read by index. The three face overlays
        // have none, so the loop below does nothing for them.
        ASSERT_EQ(c.area_count(p.gauge), p.areas) << p.gauge;
        for (int a = 0; a < p.areas; ++a) {
            // The flags must equal the primary click exactly; an extra mouse flag fails as well.
            EXPECT_EQ(c.area(p.gauge, a).flags, u32{MOUSE_PRIMARY_CLICK}) << p.gauge << " area " << a;
            // Acdcsw is left out of the cursor check alone; its areas must still take the primary
            // click.
            if (std::string(p.gauge) != "Acdcsw") {
                EXPECT_EQ(c.area(p.gauge, a).cursor, CURSOR_CLICK) << p.gauge << " area " << a;
            }
        }
    }
}

}  // namespace
