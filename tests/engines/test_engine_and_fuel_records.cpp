// What the host draws from the engine, fire and fuel panels' records: every picture's kind,
// frames and variable, a dial's values, which pictures glow by themselves, the failure lists,
// whether the lit copy shows before the first panel-light test, and the clickable areas. The
// readings tests cannot see these, so a wrong dial point or frame count would pass them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../frame/pictures.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

using record_test::Picture;

// A picture with what the host reads beside it: its glow, its failure list, flag 0x80.
struct Element {
    Picture picture;
    bool glows = false;          // bright in the unlit layer too
    u32 second_failure = 0;      // key after 20, or 0 for a list of one entry (or none)
    // Compared only for needles. On an icon or a text the value is ignored, so the default of true
    // claims nothing about them.
    bool needle_flag_80 = true;
};
// These helpers fill Element in field order (picture, glows, second_failure), and whatever is left
// out keeps its default. A plain icon therefore neither glows nor has a second failure key.
Element icon(u32 frames, u32 token = 0) { return {record_test::icon(frames, token)}; }
Element lamp(u32 token = 0) { return {record_test::icon(2, token), true}; }
Element valve_lamp(u32 token) { return {record_test::light(token), true}; }
Element face() { return icon(3); }
// A dial's failure list goes on with key 2 unless with_failure replaces it, as the fuel quantity
// dials do with 10.
Element dial(std::vector<f64> values, u32 token = 0) { return {record_test::needle(std::move(values), token), false, 2}; }
Element text(u32 token = 0) { return {record_test::text(token)}; }
// Works on its own copy, so the helpers can be nested inside a table row without touching another
// row.
Element with_failure(Element e, u32 key) {
    e.second_failure = key;
    return e;
}
// The same record as valve_lamp, shown without a callback, but bright only in the lit copy.
Element shows_variable(u32 token) { return {record_test::light(token)}; }
Element without_80(Element e) {
    e.needle_flag_80 = false;
    return e;
}

const std::vector<f64> percent = {0, 100, 120};
const std::vector<f64> ratio = {1, 1.8};

// One gauge's expected records. `layer` lists its pictures once, in chain order, and the tests
// look for them twice: unlit first, then lit.
struct Panel {
    const char* gauge;
    u32 width;
    std::vector<Element> layer;
    // Read before the first update, while the lit copy is still as the records left it.
    bool lit_hidden_at_load;
    // With `areas` at 0 this value is never compared.
    u32 area_flags;   // every child area's flags
    int areas;
};

// A row's order gives the depths. Fuelc has three pictures, so its unlit ones are at depths 1 to
// 3, its lit copies at 4 to 6, and its chain is 7 long with the background.
const Panel panels[] = {
    {"Engn1", 152, {face(), dial(ratio, TOKEN_ENG2_EPR), dial(percent, TOKEN_ENG2_N1), dial(ratio, TOKEN_ENG1_EPR),
                    dial(percent, TOKEN_ENG1_N1)}, true, 0, 0},
    {"Engtgt", 149, {face(), without_80(dial({0, 3800}, TOKEN_ENG2_TGT)), without_80(dial({0, 3800}, TOKEN_ENG1_TGT))},
     true, 0, 0},
    {"Eng1n2", 78, {face(), dial(ratio, TOKEN_ENG1_EPR), dial(percent, TOKEN_ENG1_N2)}, true, 0, 0},
    {"Eng2n2", 78, {face(), dial(ratio, TOKEN_ENG2_EPR), dial(percent, TOKEN_ENG2_N2)}, true, 0, 0},
    {"Eng1ins", 74, {face(), dial({0, 400, 1700}), dial({-4681, 0, 16384}, TOKEN_ENG1_OIL_TEMP),
                     dial({0, 32768}, TOKEN_ENG1_OIL_PRESSURE)}, true, 0, 0},
    {"Eng2ins", 74, {face(), dial({0, 400, 1700}), dial({-4681, 0, 16384}, TOKEN_ENG2_OIL_TEMP),
                     dial({0, 32768}, TOKEN_ENG2_OIL_PRESSURE)}, true, 0, 0},
    {"Firesw", 162, {icon(3, TOKEN_HANDLE_PICTURE), icon(3, TOKEN_HANDLE_PICTURE), icon(3, TOKEN_HANDLE_PICTURE)},
     false, MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK, 3},
    {"Cafire", 448, {lamp(), lamp(), lamp()}, false, 0, 0},
    {"Fofire", 450, {lamp(), lamp(), lamp()}, false, 0, 0},
    {"Cutoff", 216,
     {with_failure(lamp(), 10), with_failure(lamp(), 10),
      with_failure(valve_lamp(TOKEN_ENG2_FUEL_VALVE), 10),
      with_failure(valve_lamp(TOKEN_ENG1_FUEL_VALVE), 10), with_failure(lamp(TOKEN_FUEL_PRESS_LAMP), 10),
      with_failure(lamp(TOKEN_FUEL_PUMP_2), 10), with_failure(lamp(TOKEN_FUEL_PUMP_1), 10),
      with_failure(lamp(TOKEN_FUEL_PRESS_LAMP), 10), with_failure(icon(2), 10),
      with_failure(icon(2, TOKEN_FUEL_PUMP_2), 10), with_failure(icon(2, TOKEN_FUEL_PUMP_1), 10),
      with_failure(icon(2), 10), with_failure(icon(2, TOKEN_FUEL_CENTRE_SWITCH), 10),
      with_failure(shows_variable(TOKEN_ENG2_FUEL_VALVE), 10),
      with_failure(shows_variable(TOKEN_ENG1_FUEL_VALVE), 10)},
     false, MOUSE_PRIMARY_CLICK, 7},
    {"Fuelshut", 81, {icon(2)}, false, 0, 0},
    {"Fuelreq", 192, {icon(2)}, false, MOUSE_PRIMARY_CLICK, 1},
    {"Fuelrl", 147, {face(), with_failure(dial({0, 1280}, TOKEN_FUEL_QTY_RIGHT), 10),
                     with_failure(dial({0, 1280}, TOKEN_FUEL_QTY_LEFT), 10)}, true, 0, 0},
    {"Fuelc", 111, {face(), icon(2), with_failure(dial({0, 830}, TOKEN_FUEL_QTY_CENTER), 10)}, true,
     MOUSE_PRIMARY_CLICK, 1},
    {"Coltsw", 126, {icon(3), icon(3)}, false, MOUSE_PRIMARY_CLICK, 6},
    {"Ffsys", 147, {icon(2), icon(2), lamp(), lamp(), lamp(), lamp(), text(TOKEN_FUEL_TOTAL), text(), text()}, false,
     MOUSE_PRIMARY_CLICK, 4},
};

// Unlit, the lamps that glow by themselves fail with key 20; the other pictures carry no list.
void expect_failures(const ElementBase* e, bool lit, const Element& x) {
    const u32 kind = x.picture.kind;
    // Only unlit icons that neither glow nor name a second key go without a list. The same icon's
    // lit copy falls through and must have one, as must needles and texts in both layers.
    if (kind == ELEMENT_ICON && x.second_failure == 0 && !lit && !x.glows) {
        EXPECT_EQ(e->failures, nullptr);
        return;
    }
    // Leaves this function alone, so a null list is not read and the caller goes on with the next
    // picture.
    ASSERT_NE(e->failures, nullptr);
    EXPECT_EQ(e->failures[0].key, 20u);
    // Action 2 belongs to unlit needles only. The lit copy of the same needle expects 3, like
    // everything else that carries a list.
    EXPECT_EQ(e->failures[0].action, !lit && kind == ELEMENT_NEEDLE ? 2u : 3u);
    // Key 0 ends a list. An Engn1 dial must read 20, 2, 0, and its lit face 20, 0.
    EXPECT_EQ(e->failures[1].key, x.second_failure);
    // A list of one entry already ends at index 1, so index 2 is read only when a second key is
    // expected.
    if (x.second_failure) {
        EXPECT_EQ(e->failures[1].action, 1u);
        EXPECT_EQ(e->failures[2].key, 0u);
    }
}

TEST(EngineAndFuelRecords, EveryPictureHasItsKindFramesVariableDialGlowAndFailuresInBothLayers) {
    host::Cockpit c;
    for (const Panel& panel : panels) {
        const int n = int(panel.layer.size());
        EXPECT_EQ(c.gauge(panel.gauge)->width, panel.width) << panel.gauge;
        // The depths below are worked out from n, so a chain of another length stops the whole
        // test here instead of comparing the wrong elements.
        ASSERT_EQ(c.chain_length(panel.gauge), 1 + 2 * n) << panel.gauge;
        for (int i = 0; i < n; ++i) {
            const Element& x = panel.layer[i];
            // Picture i and its lit copy. With n = 5 in Engn1, picture 0 is at depths 1 and 6,
            // picture 4 at 5 and 10.
            for (int depth : {1 + i, 1 + n + i}) {
                const bool lit = depth > n;
                SCOPED_TRACE(testing::Message() << panel.gauge << " depth " << depth);
                record_test::expect_picture(c, panel.gauge, depth, x.picture);
                const ElementBase* e = c.element(panel.gauge, depth);
                // The lit copy is bright for every picture here; the unlit one only where the
                // table says it glows.
                EXPECT_EQ((e->image_flags & IMAGE_BRIGHT) != 0, lit || x.glows);
                expect_failures(e, lit, x);
                if (x.picture.kind == ELEMENT_NEEDLE) {
                    EXPECT_EQ((e->image_flags & IMAGE_FLAG_80) != 0, x.needle_flag_80);
                } else if (x.picture.kind == ELEMENT_STRING) {
                    // Font, colour and the rest are fixed here and not in the table, because Ffsys
                    // is the only row with texts and its three share them.
                    const auto& r = reinterpret_cast<const ElementString&>(*e);
                    EXPECT_EQ(r.max_length, 3u);
                    EXPECT_STREQ(r.font, "QUARTZ");
                    EXPECT_EQ(r.colour, 0x0476E8u);
                    EXPECT_EQ(r.weight, 400u);
                    EXPECT_EQ(r.charset, 1u);
                }
            }
        }
    }
}

TEST(EngineAndFuelRecords, OnlyTheDialsStartUnlitAndTheLitLayerFollowsThePanelLights) {
    host::Cockpit c;
    for (const Panel& p : panels) {
        const int n = int(p.layer.size());
        // Must come before any update, since the update sets the hidden state from the panel
        // lights. Depth n + 1 is the first lit picture and stands for its layer.
        EXPECT_EQ(c.hidden(p.gauge, n + 1), p.lit_hidden_at_load) << p.gauge;
        c.place(p.gauge);
    }
    // On first, then off: the layers hidden at load must appear, and those shown at load must go
    // away.
    for (f64 lights : {1.0, 0.0}) {
        c.set(TOKEN_PANEL_LIGHTS, lights);
        c.update();
        for (const Panel& p : panels) {
            const int n = int(p.layer.size());
            EXPECT_EQ(c.hidden(p.gauge, n + 1), lights == 0.0) << p.gauge << " at " << lights;
            // Depth n is the last unlit picture, right before the lit copy, so hiding that starts
            // one element too early is caught as well.
            EXPECT_FALSE(c.hidden(p.gauge, n)) << p.gauge << ": the unlit layer always shows";
        }
    }
}

TEST(EngineAndFuelRecords, ControlsTakeTheirClicksWithTheClickCursorAndTheInstrumentsNone) {
    host::Cockpit c;
    // The round brackets make a list of p.areas equal entries. A count of 0 gives an empty list,
    // which requires that the gauge has no areas at all.
    for (const Panel& p : panels)
        record_test::expect_areas(c, p.gauge, std::vector<record_test::AreaSpec>(p.areas, {p.area_flags, CURSOR_CLICK}));
}

TEST(EngineAndFuelRecords, DialFacesShowTheInstrumentBacklight) {
    // The gauges whose first picture is a face. The others begin with a switch, a lamp or a
    // handle, for which the light level means nothing.
    const std::set<std::string> dials = {"Engn1", "Engtgt", "Eng1n2", "Eng2n2", "Eng1ins", "Eng2ins", "Fuelrl", "Fuelc"};
    host::Cockpit c;
    for (const std::string& g : dials) c.place(g);
    // A face has three frames, 0 to 2. Level 3 lies past the last one and must show frame 0.
    for (u32 level : {0u, 1u, 2u, 3u}) {
        c.word("instrument_light_level") = level;
        c.update();
        for (const Panel& p : panels) {
            // The table is walked only to get n, which gives the depth of the lit face.
            if (!dials.count(p.gauge)) continue;
            const int n = int(p.layer.size());
            EXPECT_EQ(c.shown(p.gauge, 1), level == 3 ? 0 : level) << p.gauge;
            EXPECT_EQ(c.shown(p.gauge, n + 1), level == 3 ? 0 : level) << p.gauge;
        }
    }
}

}  // namespace
