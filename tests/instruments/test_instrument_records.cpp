// What the host draws from the records of the small instruments and warning panels: each
// picture's kind, frames, switch type and variable, each dial's values, which pictures glow in
// the unlit layer, whether the lit layer shows before the first panel-light test, and each
// area's clicks and cursor. The callbacks' readings do not show these.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cockpit.h"
#include "frame/ids.h"
#include "../frame/pictures.h"

namespace {
using namespace cvt;

using record_test::Picture;
using record_test::icon;
using record_test::needle;
// Expects switch type 0. Rows that give no token leave it at 0.
Picture lamp_or_none(u32 frames, u32 token = 0) {
    return {.kind = ELEMENT_ICON, .frames = frames, .token = token, .switch_type = 0};
}
// A clock hand or a bug: a needle the host turns without a needle word.
Picture hand(std::vector<f64> dial, u32 token = 0) {
    return {.kind = ELEMENT_NEEDLE, .token = token, .dial = std::move(dial), .needle_word = 0};
}
// A drum's picture travels in y only, between 0 and 500.
Picture drum() { return {.kind = ELEMENT_MOVING_IMAGE, .min_y = 0, .max_y = 500}; }

// Seconds and minutes need just the two ends of their dial. The hour hand lists 0, 11, 12 and 23,
// so it has a break between the two halves of the day.
const std::vector<f64> sixty = {0, 59};
// These eleven points must match the first eleven of the height needle's dial, because bug and
// needle are read against the same face.
const std::vector<f64> low_feet = {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500};

// The layer lists the expected pictures in depth order from depth 1, so the entry at index 0 is
// depth 1. The list is written once and serves both layers, whose copies sit one layer size apart.
struct Gauge {
    const char* name;
    std::vector<Picture> layer;
    bool lit_hidden_at_load;
    std::set<int> glowing;   // unlit-layer depths that carry IMAGE_BRIGHT
};

// The gauges whose first picture has three frames are the ones expected to start with the lit
// layer hidden. On the VSI the power flag is the third picture and has no callback, so it follows
// the battery variable alone.
const Gauge gauges[] = {
    {"Dhgpws",
     {icon(2), icon(6), drum(), icon(2, TOKEN_GPWS_SWITCH), lamp_or_none(1), icon(2), lamp_or_none(1), icon(2)}, false,
     {1, 4, 5, 6, 7, 8}},
    {"Radalt", {icon(3), lamp_or_none(1), hand(low_feet),
                needle({0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 1000, 1500, 2000, 2500},
                       TOKEN_RADIO_HEIGHT)},
     true, {2}},
    {"Stall", {lamp_or_none(1), icon(2), icon(2)}, false, {2, 3}},
    {"Pullup", {lamp_or_none(1), icon(2), icon(2)}, false, {2, 3}},
    {"Vsitcas", {icon(3), needle({-6000, -4000, -3000, -2000, -1500, -1000, -500, -300, 0, 300, 500, 1000, 1500,
                                  2000, 3000, 4000, 6000}, TOKEN_VERTICAL_SPEED),
                 {.kind = ELEMENT_ICON, .frames = 2, .token = TOKEN_BATTERY_MASTER, .callback = false}},
     true, {}},
    {"Flapind", {icon(3), needle({0, 3277, 6554, 9831, 13108, 16384}, TOKEN_FLAPS)}, true, {}},
    {"Clock", {icon(3), hand(sixty, TOKEN_CLOCK_SECONDS), hand(sixty, TOKEN_CLOCK_MINUTES),
               hand({0, 11, 12, 23}, TOKEN_CLOCK_HOURS)},
     true, {}},
    {"Markers", {lamp_or_none(3, TOKEN_MARKER)}, false, {1}},
    {"Oat", {icon(3), needle({-60, -40, -20, 0, 20, 40, 60}, TOKEN_OAT)}, true, {}},
    {"Masterwarn", {icon(2), icon(2)}, false, {1, 2}},
};

TEST(InstrumentRecords, EveryPictureHasItsKindFramesVariableAndDialInBothLayers) {
    // All the gauges are placed in the same cockpit, so each must keep its own records with the
    // others present.
    host::Cockpit c;
    for (const Gauge& g : gauges) record_test::expect_pictures(c, g.name, g.layer);
}

TEST(InstrumentRecords, LampsGlowInBothLayersAndTheInstrumentsStartUnlit) {
    host::Cockpit c;
    for (const Gauge& g : gauges) {
        // The VSI's power flag is never lit.
        record_test::expect_glow(c, g.name, int(g.layer.size()), g.glowing, g.lit_hidden_at_load,
                                 std::string(g.name) == "Vsitcas" ? std::set<int>{3} : std::set<int>{});
    }
    // Depth 6 is the lit copy of depth 3, as a VSI layer has three pictures.
    EXPECT_FALSE(c.element("Vsitcas", 6)->image_flags & IMAGE_BRIGHT) << "the power flag is never lit";
}

TEST(InstrumentRecords, ClockHandsAndTheDhBugCarryNoNeedleWordAndTheVsiNamesItsFailure) {
    host::Cockpit c;
    // The cast does not check the element's kind, so this may only be used on depths that hold a
    // needle.
    auto word = [&](const char* g, int d) {
        return reinterpret_cast<const ElementNeedle*>(c.element(g, d))->needle_word;
    };
    // The hands are at depths 2 to 4, and their lit copies four further on.
    for (int d : {2, 3, 4, 6, 7, 8}) {
        EXPECT_EQ(word("Clock", d), 0) << d;
        EXPECT_FALSE(c.element("Clock", d)->image_flags & IMAGE_FLAG_80) << d;
    }
    EXPECT_EQ(word("Radalt", 3), 0);
    EXPECT_EQ(word("Radalt", 4), 1);
    // The VSI needle is at depth 2 and its lit copy at 5. Both must carry the same failure list:
    // keys 20 and 19, then a 0.
    for (int d : {2, 5}) {
        const FailureEntry* f = c.element("Vsitcas", d)->failures;
        // Stops the test here on a null list, before its entries are read.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f[0].key, 20u);
        EXPECT_EQ(f[1].key, 19u);
        EXPECT_EQ(f[2].key, 0u);
    }
}

// The instruments' element tables, by depth of one layer: the needles that the host turns without
// its needle word, the icons of switch type 0 (the lamps, flags and windows that may show no
// frame) and the icons without a callback, whose frame the host takes from their variable. Every
// other needle carries the word and every other icon is of type 1 with a range of its frames less
// one; both layers alike.
struct Table {
    const char* gauge;
    int layer;
    std::set<int> without_needle_word, switch_type_0, without_callback;
};
const Table tables[] = {
    {"Hsi", 24, {3, 5, 7}, {8, 9, 11, 12}, {6}},
    {"Adi", 15, {10}, {9, 12}, {15}},
    {"Adisafe", 2, {2}, {}, {}},
    {"Altimeter", 17, {10, 17}, {2, 3, 4}, {}},
    {"Airspeed", 9, {3, 4, 5, 6, 7, 8}, {}, {}},   // the IAS pointer keeps the word
    {"Clock", 4, {2, 3, 4}, {}, {}},
    {"Radalt", 4, {3}, {2}, {}},
    {"Vsitcas", 3, {}, {}, {3}},
    {"Markers", 1, {}, {1}, {}},
    {"Dhgpws", 8, {}, {5, 7}, {}},
};

TEST(InstrumentRecords, NeedleWordsSwitchTypesAndIconsWithoutCallbackFollowEachInstrumentsTable) {
    host::Cockpit c;
    for (const Table& t : tables) {
        ASSERT_EQ(c.chain_length(t.gauge), 1 + 2 * t.layer) << t.gauge;
        for (int d = 1; d <= t.layer; ++d) {
            for (int depth : {d, d + t.layer}) {
                SCOPED_TRACE(testing::Message() << t.gauge << " depth " << depth);
                const ElementBase* e = c.element(t.gauge, depth);
                if (e->kind == ELEMENT_NEEDLE) {
                    EXPECT_EQ(reinterpret_cast<const ElementNeedle*>(e)->needle_word,
                              t.without_needle_word.count(d) ? 0 : 1);
                } else if (e->kind == ELEMENT_ICON) {
                    const auto& icon = reinterpret_cast<const ElementIcon&>(*e);
                    const bool type_0 = t.switch_type_0.count(d) == 1;
                    EXPECT_EQ(icon.switch_type, type_0 ? 0u : 1u);
                    // The HSI's ALERT lamp keeps a range of 1 on type 0.
                    const bool alert = std::string(t.gauge) == "Hsi" && d == 12;
                    EXPECT_EQ(icon.range, type_0 ? (alert ? 1.0 : 0.0) : f64(icon.frame_count - 1));
                    EXPECT_EQ(icon.callback == nullptr, t.without_callback.count(d) == 1);
                }
            }
        }
    }
}

// Failure lists of the unlit layer, as key and action pairs: the dials' pointers, drums, flags and
// lamps act 2 with their instrument's own failure after key 20; the face overlays, the knob and
// bug pictures and the clock's hands carry none. Every lit copy carries a list acting 3 first,
// with the unlit copy's further entries.
using List = std::vector<std::pair<u32, u32>>;
struct Failures {
    const char* gauge;
    int layer;
    std::set<int> without;
    List rest;                          // every other element
    std::map<int, List> own = {};       // elements with a list of their own
};
const List FAILS_2 = {{20, 2}};
const Failures failure_lists[] = {
    {"Hsi", 24, {1, 3, 7}, FAILS_2},
    {"Adi", 15, {1}, FAILS_2, {{3, {{20, 2}, {8, 1}}}, {4, {{20, 2}, {8, 1}}}, {5, {{20, 2}, {8, 1}}},
                               {10, {{20, 2}, {8, 1}}}}},
    {"Adisafe", 2, {}, {{20, 2}, {8, 1}}},
    {"Altimeter", 17, {1}, {{20, 2}, {7, 1}}},
    {"Airspeed", 9, {1}, {{20, 2}, {6, 1}}},
    {"Rmi", 16, {1, 2}, {{20, 2}, {21, 2}},
     {{3, {{20, 3}, {21, 2}}}, {4, {{20, 3}, {21, 2}}}, {7, {{20, 2}, {21, 2}, {15, 2}}},
      {8, {{20, 2}, {21, 2}, {14, 2}}}}},
    {"Radalt", 4, {1, 3}, FAILS_2},
    {"Clock", 4, {1, 2, 3, 4}, {}},
    {"Vsitcas", 3, {1}, FAILS_2, {{2, {{20, 2}, {19, 1}}}}},
    {"Markers", 1, {}, FAILS_2},
    {"Wiskey", 1, {}, {{20, 2}, {12, 1}}},
};

List list_of(const ElementBase* e) {
    List l;
    if (e->failures)
        for (const FailureEntry* f = e->failures; f->key != 0; ++f) l.emplace_back(f->key, f->action);
    return l;
}

TEST(InstrumentRecords, FailureListsActTwoOnTheDialsWithEachInstrumentsOwnKey) {
    host::Cockpit c;
    for (const Failures& g : failure_lists) {
        ASSERT_EQ(c.chain_length(g.gauge), 1 + 2 * g.layer) << g.gauge;
        for (int d = 1; d <= g.layer; ++d) {
            SCOPED_TRACE(testing::Message() << g.gauge << " depth " << d);
            List unlit = g.without.count(d) ? List{} : g.own.count(d) ? g.own.at(d) : g.rest;
            EXPECT_EQ(list_of(c.element(g.gauge, d)), unlit);
            List lit = unlit.empty() ? List{{20, 3}} : unlit;
            lit[0].second = 3;
            EXPECT_EQ(list_of(c.element(g.gauge, d + g.layer)), lit) << "lit copy";
        }
    }
}

// Each half of the altimeter's baro knob and of the airspeed indicator's speed knob stands in a
// box of its own whose tooltip record carries the host's help id and no text.
TEST(InstrumentRecords, KnobHalvesStandInBoxesOfTheirOwnWithTheHostsHelp) {
    const struct {
        const char* gauge;
        int first_half;   // child index of the decreasing half; the increasing half follows
        u32 help_id;
    } knobs[] = {{"Altimeter", 0, 0x3053}, {"Airspeed", 4, 0x3071}};
    host::Cockpit c;
    for (const auto& k : knobs) {
        SCOPED_TRACE(k.gauge);
        std::vector<const MouseArea*> children;
        for (const MouseArea* a = c.gauge(k.gauge)->mouse; a->kind != MOUSE_AREA_END; ++a)
            if (a->kind == MOUSE_AREA_CHILD) children.push_back(a);
        for (int half : {k.first_half, k.first_half + 1}) {
            const MouseArea* child = children.at(half);
            ASSERT_EQ(child[-2].kind, u32{MOUSE_AREA_PARENT}) << "half " << half;
            EXPECT_EQ(child[-2].width, child->width);
            EXPECT_EQ(child[-1].kind, u32{MOUSE_AREA_TOOLTIP});
            EXPECT_EQ(child[-1].help_id, k.help_id);
            EXPECT_EQ(child[-1].target.tooltip, nullptr);
            EXPECT_EQ(child[1].kind, u32{MOUSE_AREA_END_PARENT});
        }
        EXPECT_EQ(children[k.first_half]->cursor, CURSOR_DOWN);
        EXPECT_EQ(children[k.first_half + 1]->cursor, CURSOR_UP);
    }
}

TEST(InstrumentRecords, RadioAltimeterBugAndHeightShareTheirDialPointsUpTo500Feet) {
    host::Cockpit c;
    const auto& bug = reinterpret_cast<const ElementNeedle&>(*c.element("Radalt", 3));
    const auto& height = reinterpret_cast<const ElementNeedle&>(*c.element("Radalt", 4));
    // The loop below indexes the height needle's points with the bug's count. Eleven stays inside
    // that needle's fifteen, and the points compared end at 500 ft.
    ASSERT_EQ(bug.scale_points, 11u);
    for (u32 k = 0; k < bug.scale_points; ++k) {
        EXPECT_EQ(bug.scale[k].x, height.scale[k].x) << bug.scale[k].value << " ft";
        EXPECT_EQ(bug.scale[k].y, height.scale[k].y) << bug.scale[k].value << " ft";
    }
}

TEST(InstrumentRecords, AreasTakeTheirClicksInTheirPanelsOrder) {
    const u32 primary = MOUSE_PRIMARY_CLICK, both = MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK,
              stepping = MOUSE_PRIMARY_CLICK | MOUSE_STEPPING;
    const struct {
        const char* gauge;
        std::vector<record_test::AreaSpec> areas;
    } cases[] = {
        {"Dhgpws", {{both, CURSOR_CLICK}, {both, CURSOR_CLICK}, {primary, CURSOR_CLICK}, {primary, CURSOR_DOWN},
                    {primary, CURSOR_UP}}},
        {"Radalt", {{primary, CURSOR_CLICK}, {stepping, CURSOR_DOWN}, {stepping, CURSOR_UP}}},
        {"Clock", {{stepping, CURSOR_DOWN}, {stepping, CURSOR_UP}}},
        {"Stall", {}}, {"Pullup", {}}, {"Vsitcas", {}}, {"Flapind", {}}, {"Markers", {}}, {"Oat", {}},
        {"Masterwarn", {}},
    };
    host::Cockpit c;
    for (const auto& k : cases) record_test::expect_areas(c, k.gauge, k.areas);
}

}  // namespace
