// The lit copies of the radio panels: what glows by itself in the unlit layer, and the
// battery-driven FAIL flags and covers that stay dim when the panel lights are on.
#include <gtest/gtest.h>

#include <set>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

struct Panel {
    const char* gauge;
    int layer;
    std::set<int> glowing;    // unlit-layer depths that carry IMAGE_BRIGHT
    std::set<int> dim_lit;    // depths within the layer left unlit in the lit copy
    int areas;
};

const Panel panels[] = {
    {"Vhf1nav", 17, {2}, {15, 16}, 9},
    {"Vhf2nav", 17, {}, {15, 16}, 9},
    {"Nav1rad", 17, {2}, {15, 16}, 8},
    {"Avimaster", 2, {1}, {}, 1},
    {"Comm", 15, {}, {13, 14}, 5},
    {"Adf", 7, {}, {7}, 4},
    {"Transponder", 13, {9, 10}, {13}, 7},
    {"Micsel", 6, {1, 2, 3, 4, 5, 6}, {}, 6},
    {"Flightrec", 11, {1, 2, 3}, {}, 7},
};

TEST(RadioPanels, WhatGlowsInEachLayerAndTheLitCopyShowsBeforeTheFirstTest) {
    host::Cockpit c;
    for (const Panel& p : panels) {
        ASSERT_EQ(c.chain_length(p.gauge), 1 + 2 * p.layer) << p.gauge;
        EXPECT_EQ(c.area_count(p.gauge), p.areas) << p.gauge;
        for (int d = 1; d <= p.layer; ++d) {
            bool unlit_bright = c.element(p.gauge, d)->image_flags & IMAGE_BRIGHT;
            bool lit_bright = c.element(p.gauge, d + p.layer)->image_flags & IMAGE_BRIGHT;
            EXPECT_EQ(unlit_bright, p.glowing.count(d) == 1) << p.gauge << " depth " << d;
            EXPECT_EQ(lit_bright, p.dim_lit.count(d) == 0) << p.gauge << " depth " << d + p.layer;
        }
        EXPECT_FALSE(c.hidden(p.gauge, p.layer + 1)) << p.gauge;
        c.place(p.gauge);
        c.set(TOKEN_PANEL_LIGHTS, 0);
        c.update();
        EXPECT_TRUE(c.hidden(p.gauge, p.layer + 1)) << p.gauge << ": panel lights off hide the lit copy";
    }
}

}  // namespace
