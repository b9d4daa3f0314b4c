// The three instruments whose lit copy differs from the unlit one in a few elements, and only there.
#include <gtest/gtest.h>

#include <set>

#include "instrument.h"

namespace {
using namespace cvt;
using instruments_test::Instrument;

// Checks the lit half of three instruments' element chains against the unlit half. A table names
// the unlit depths at which the two may differ. The first test compares each unlit element with
// the one a layer further on and fails on a difference missing from the table as well as on a
// listed one that is absent. The second sets inputs and reads back elements at the depths where
// the halves differ.
struct Differs {
    const char* gauge;
    int layer;
    std::set<int> raised_3, raised_2, other_strip, other_callback;   // unlit depths
};

const Differs lit_copies[] = {
    {"Rmi", 16, {7, 8}, {}, {}, {}},
    {"Altimeter", 17, {}, {11}, {}, {}},
    {"Hsi", 24, {}, {}, {20}, {2}},   // the UP/DN window
};

TEST(LitCopies, DifferFromTheUnlitLayerOnlyWhereTheInstrumentsArtworkDoes) {
    for (const Differs& g : lit_copies) {
        Instrument i(g.gauge, g.layer);
        for (int d = 1; d <= g.layer; ++d) {
            SCOPED_TRACE(std::string(g.gauge) + " depth " + std::to_string(d));
            const ElementBase* unlit = i.c.element(g.gauge, d);
            const ElementBase* lit = i.c.element(g.gauge, d + g.layer);
            EXPECT_EQ(unlit->kind, lit->kind);
            EXPECT_EQ(unlit->x, lit->x);
            int raised = g.raised_3.count(d) ? 3 : g.raised_2.count(d) ? 2 : 0;
            EXPECT_EQ(unlit->y - raised, lit->y);
            EXPECT_EQ(unlit->bitmap_id != lit->bitmap_id, g.other_strip.count(d) == 1);
            // These two flags may differ between the layers at any depth, so they are masked out
            // and all others must match.
            constexpr u32 layer_flags = IMAGE_BRIGHT | IMAGE_HIDE_TREE;
            EXPECT_EQ(unlit->image_flags & ~layer_flags, lit->image_flags & ~layer_flags);
            if (unlit->kind == ELEMENT_ICON) {
                auto callback = [](const ElementBase* e) { return reinterpret_cast<const ElementIcon*>(e)->callback; };
                EXPECT_EQ(callback(unlit) != callback(lit), g.other_callback.count(d) == 1);
            }
        }
    }
}

TEST(LitCopies, ShowTheSameAsTheUnlitLayerWhereTheyDiffer) {
    {
        Instrument hsi("Hsi", 24);
        hsi.c.set(TOKEN_NAV1_COURSE, 123.5);
        // A course of 123.5 leaves 3.5 once whole tens are dropped, so the drum stands halfway
        // between 3 and 4.
        EXPECT_EQ(hsi.after_update(20, 1), 3.5) << "the course units drum on its other strip";
        for (u32 s : {1u, 2u, 0u}) {
            hsi.c.word("ils_test_switch") = s;
            EXPECT_EQ(hsi.after_update(2), s) << "the UP/DN window, switch " << s;
        }
    }
    {
        Instrument rmi("Rmi", 16);
        rmi.c.set(TOKEN_ADF_BEARING, 45);
        EXPECT_EQ(rmi.after_update(7), -45);
    }
    Instrument altimeter("Altimeter", 17);
    altimeter.c.set(TOKEN_ALTITUDE, 23000);
    // 23000 feet is 2.3 ten-thousands, but the drum must rest on a whole 2.
    EXPECT_EQ(altimeter.after_update(11, 1), 2);
}

}  // namespace
