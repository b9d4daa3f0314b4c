// The lit layer: produced from the unlit one, shown or hidden by the panel-light test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

#include "cockpit.h"

namespace {
using namespace cvt;

// Gauges whose chain is one layer only, and the three whose lit layer differs on purpose.
const std::set<std::string> single_layer = {"Msnd", "Cvsnd", "Ovhtoggle", "Checktg", "Fopselect",
                                            "Pedtg", "Thrtg", "Intro"};
const std::set<std::string> lit_layer_differs = {"Rmi", "Altimeter", "Hsi"};

struct Layers {
    std::vector<ElementBase*> unlit, lit;
};

Layers layers_of(GaugeHeader* g) {
    std::vector<ElementBase*> chain;
    for (ElementBase* e = g->elements[0]->children ? g->elements[0]->children[0] : nullptr; e;
         e = e->children ? e->children[0] : nullptr)
        chain.push_back(e);
    std::size_t n = chain.size() / 2;
    return {{chain.begin(), chain.begin() + n}, {chain.begin() + n, chain.end()}};
}

// The callback fields of each kind, as raw words.
std::vector<u32> callbacks_of(const ElementBase* e) {
    auto word = [&](std::size_t off) {
        u32 v;
        std::memcpy(&v, reinterpret_cast<const u8*>(e) + off, 4);
        return v;
    };
    switch (e->kind) {
        case ELEMENT_ICON: return {word(132), word(60)};
        case ELEMENT_NEEDLE: return {word(224), word(60), word(112)};
        case ELEMENT_STRING: return {word(312), word(60), word(88)};
        case ELEMENT_SLIDER: return {word(168), word(172), word(60), word(104)};
        case ELEMENT_MOVING_IMAGE: return {word(244), word(248), word(60), word(112)};
        case ELEMENT_SPRITE: return {word(316), word(320), word(324)};
        default: return {};
    }
}

TEST(LitLayer, RepeatsTheUnlitLayerElementForElementInEveryGaugeThatHasOne) {
    host::Module m(host::module_path());
    for (GaugeHeader** gp = m.linkage().gauges; *gp; ++gp) {
        std::string name = (*gp)->name;
        if (single_layer.count(name) || lit_layer_differs.count(name) || !(*gp)->elements[0]->children) continue;
        SCOPED_TRACE(name);
        Layers l = layers_of(*gp);
        ASSERT_EQ(l.unlit.size(), l.lit.size());
        for (std::size_t i = 0; i < l.unlit.size(); ++i) {
            const ElementBase *u = l.unlit[i], *b = l.lit[i];
            EXPECT_EQ(u->kind, b->kind) << i;
            EXPECT_EQ(u->bitmap_id, b->bitmap_id) << i;
            EXPECT_EQ(u->x, b->x) << i;
            EXPECT_EQ(u->y, b->y) << i;
            EXPECT_EQ(callbacks_of(u), callbacks_of(b)) << i;
            // Lit copies glow; whatever glows unlit glows lit.
            if (u->image_flags & IMAGE_BRIGHT) {
                EXPECT_TRUE(b->image_flags & IMAGE_BRIGHT) << i;
            }
            EXPECT_EQ(u->image_flags & ~u32{IMAGE_BRIGHT | IMAGE_HIDE_TREE},
                      b->image_flags & ~u32{IMAGE_BRIGHT | IMAGE_HIDE_TREE}) << i;
            // The lit copy always has a failure list, action 3 first, with the unlit one's keys.
            ASSERT_NE(b->failures, nullptr) << i;
            EXPECT_EQ(b->failures[0].key, 20u) << i;
            EXPECT_EQ(b->failures[0].action, 3u) << i;
            if (u->failures) {
                EXPECT_EQ(u->failures[1].key, b->failures[1].key) << i;
            }
        }
        for (std::size_t i = 1; i < l.lit.size(); ++i) EXPECT_FALSE(l.lit[i]->image_flags & IMAGE_HIDE_TREE);
        for (ElementBase* u : l.unlit) EXPECT_FALSE(u->image_flags & IMAGE_HIDE_TREE);
    }
}

// Unlit, the host fails whatever glows by itself and the pointers of the dials; every list names
// key 20 first, pointers act 2 with it; backgrounds carry none.
TEST(FailureLists, UnlitListsNameKey20FirstWithThePointersActingTwoAndEveryGlowingLampListed) {
    host::Module m(host::module_path());
    for (GaugeHeader** gp = m.linkage().gauges; *gp; ++gp) {
        const std::string name = (*gp)->name;
        SCOPED_TRACE(name);
        EXPECT_EQ((*gp)->elements[0]->failures, nullptr) << "background";
        if (!(*gp)->elements[0]->children) continue;
        Layers l = layers_of(*gp);
        std::vector<ElementBase*> unlit = l.unlit;   // a gauge of one layer: the whole chain
        if (single_layer.count(name)) unlit.insert(unlit.end(), l.lit.begin(), l.lit.end());
        for (std::size_t i = 0; i < unlit.size(); ++i) {
            const ElementBase* e = unlit[i];
            const bool pointer = e->kind == ELEMENT_NEEDLE || e->kind == ELEMENT_SLIDER || e->kind == ELEMENT_SPRITE;
            const bool glowing_lamp = e->kind == ELEMENT_ICON && (e->image_flags & IMAGE_BRIGHT) &&
                                      reinterpret_cast<const ElementIcon*>(e)->callback != nullptr;
            if (glowing_lamp) {
                EXPECT_NE(e->failures, nullptr) << "depth " << i + 1;
            }
            if (!e->failures) continue;
            EXPECT_EQ(e->failures[0].key, 20u) << "depth " << i + 1;
            if (pointer) {
                EXPECT_EQ(e->failures[0].action, 2u) << "depth " << i + 1;
            }
        }
    }
}

struct LightsCase {
    f64 panel_lights;
    bool lit_hidden;
};

TEST(PanelLightTest, HidesTheLitLayerOnlyWhenThePanelLightsReadExactlyZero) {
    const f64 nan_value = std::numeric_limits<f64>::quiet_NaN();
    const LightsCase cases[] = {{0.0, true}, {-0.0, true}, {1.0, false}, {0.5, false},
                                {-1.0, false}, {1e-300, false}, {nan_value, false}};
    for (const LightsCase& k : cases) {
        host::Cockpit c;
        c.place("Masterbat");
        const int lit_head = 1 + c.chain_length("Masterbat") / 2;   // D = 1 + one layer
        EXPECT_FALSE(c.hidden("Masterbat", lit_head)) << "shown at load";
        c.set(TOKEN_PANEL_LIGHTS, k.panel_lights);
        c.update();
        EXPECT_EQ(c.hidden("Masterbat", lit_head), k.lit_hidden) << k.panel_lights;
        EXPECT_EQ(c.hidden("Masterbat", c.chain_length("Masterbat") - 1), k.lit_hidden) << "the whole lit tree";
        EXPECT_FALSE(c.hidden("Masterbat", lit_head - 1)) << "the unlit layer stays";
        // Only the hide-tree bit changes on the head.
        EXPECT_EQ(c.element("Masterbat", lit_head)->image_flags & ~u32{IMAGE_HIDE_TREE},
                  u32{IMAGE_FLAG_1 | IMAGE_FLAG_2 | IMAGE_BRIGHT});
    }
}

TEST(PanelLightTest, FollowsThePanelLightsBothWaysAndOnlyAtPreUpdate) {
    host::Cockpit c;
    c.place("Masterbat");
    const int lit_head = 1 + c.chain_length("Masterbat") / 2;
    c.update();
    EXPECT_TRUE(c.hidden("Masterbat", lit_head));
    c.set(TOKEN_PANEL_LIGHTS, 1);
    GaugeHeader* g = c.gauge("Masterbat");
    for (u32 service : {SERVICE_POST_UPDATE, SERVICE_PRE_DRAW, SERVICE_ATTACH, SERVICE_INSTALL})
        g->callback(g, service, 0);
    EXPECT_TRUE(c.hidden("Masterbat", lit_head)) << "no other service runs the test";
    c.update();
    EXPECT_FALSE(c.hidden("Masterbat", lit_head));
}

// Every gauge with a lit layer hides and shows its own head (depth 1 + one layer) and no other
// element, through the standard test or a callback of its own (Apalt reads its own token).
TEST(PanelLightTest, EveryGaugeHidesAndShowsTheHeadOfItsOwnLitLayer) {
    host::Module m(host::module_path());
    std::vector<std::string> names;
    for (GaugeHeader** gp = m.linkage().gauges; *gp; ++gp)
        if (!single_layer.count((*gp)->name)) names.push_back((*gp)->name);
    ASSERT_EQ(names.size(), 112u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        host::Cockpit c;
        c.place(name);
        const int head = 1 + c.chain_length(name) / 2;
        for (f64 lights : {0.0, 1.0, 0.0}) {
            c.set(TOKEN_PANEL_LIGHTS, lights);
            c.set(TOKEN_LIGHT_STATE_620, lights);
            c.update();
            for (int d = 0; d < c.chain_length(name); ++d)
                EXPECT_EQ((c.element(name, d)->image_flags & IMAGE_HIDE_TREE) != 0, d == head && lights == 0.0)
                    << "depth " << d << ", panel lights " << lights;
        }
    }
}

TEST(PanelLightTest, AGaugePlacedTwiceSharesItsRecords) {
    host::Cockpit c;
    c.place("Masterbat");
    c.place("Masterbat");
    const int lit_head = 1 + c.chain_length("Masterbat") / 2;
    c.update();   // panel lights 0: both placements hide the one lit layer
    EXPECT_TRUE(c.hidden("Masterbat", lit_head));
    c.set(TOKEN_PANEL_LIGHTS, 1);
    c.update();
    EXPECT_FALSE(c.hidden("Masterbat", lit_head));
    // Both layers call the same callbacks: each element's callback ran once per placement.
    EXPECT_EQ(c.callback_calls("Masterbat", 1), 4u);
    EXPECT_EQ(c.callback_calls("Masterbat", lit_head), 4u);
}

}  // namespace
