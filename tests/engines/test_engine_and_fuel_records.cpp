// What the host draws from the engine, fire and fuel panels' records: every picture's kind,
// frames and variable, a dial's values, which pictures glow by themselves, the failure lists,
// whether the lit copy shows before the first panel-light test, and the clickable areas. The
// readings tests cannot see these, so a wrong dial point or frame count would pass them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

struct Picture {
    u32 kind;
    u32 frames = 0;
    u32 token = 0;
    bool callback = true;
    std::vector<f64> dial = {};
    bool glows = false;          // bright in the unlit layer too
    u32 second_failure = 0;      // key after 20, or 0 for a list of one entry (or none)
    bool needle_flag_80 = true;
};
Picture icon(u32 frames, u32 token = 0) { return {ELEMENT_ICON, frames, token}; }
Picture lamp(u32 token = 0) { return {ELEMENT_ICON, 2, token, true, {}, true}; }
Picture face() { return icon(3); }
Picture dial(std::vector<f64> values, u32 token = 0) {
    return {ELEMENT_NEEDLE, 0, token, true, std::move(values), false, 2};
}
Picture text(u32 token = 0) { return {ELEMENT_STRING, 0, token}; }
Picture with_failure(Picture p, u32 key) {
    p.second_failure = key;
    return p;
}
Picture shows_variable(Picture p) {
    p.callback = false;
    return p;
}
Picture without_80(Picture p) {
    p.needle_flag_80 = false;
    return p;
}

const std::vector<f64> percent = {0, 100, 120};
const std::vector<f64> ratio = {1, 1.8};

struct Panel {
    const char* gauge;
    u32 width;
    std::vector<Picture> layer;
    bool lit_hidden_at_load;
    u32 area_flags;   // every child area's flags
    int areas;
};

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
      with_failure(shows_variable(lamp(TOKEN_ENG2_FUEL_VALVE)), 10),
      with_failure(shows_variable(lamp(TOKEN_ENG1_FUEL_VALVE)), 10), with_failure(lamp(TOKEN_FUEL_PRESS_LAMP), 10),
      with_failure(lamp(TOKEN_FUEL_PUMP_2), 10), with_failure(lamp(TOKEN_FUEL_PUMP_1), 10),
      with_failure(lamp(TOKEN_FUEL_PRESS_LAMP), 10), with_failure(icon(2), 10),
      with_failure(icon(2, TOKEN_FUEL_PUMP_2), 10), with_failure(icon(2, TOKEN_FUEL_PUMP_1), 10),
      with_failure(icon(2), 10), with_failure(icon(2, TOKEN_FUEL_CENTRE_SWITCH), 10),
      with_failure(shows_variable(icon(2, TOKEN_ENG2_FUEL_VALVE)), 10),
      with_failure(shows_variable(icon(2, TOKEN_ENG1_FUEL_VALVE)), 10)},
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

void expect_failures(const ElementBase* e, bool lit, const Picture& p) {
    const bool listed = p.kind != ELEMENT_ICON || p.second_failure != 0 || lit;
    if (!listed) {
        EXPECT_EQ(e->failures, nullptr);
        return;
    }
    ASSERT_NE(e->failures, nullptr);
    EXPECT_EQ(e->failures[0].key, 20u);
    EXPECT_EQ(e->failures[0].action, !lit && p.kind == ELEMENT_NEEDLE ? 2u : 3u);
    if (p.second_failure) {
        EXPECT_EQ(e->failures[1].key, p.second_failure);
        EXPECT_EQ(e->failures[1].action, 1u);
        EXPECT_EQ(e->failures[2].key, 0u);
    } else {
        EXPECT_EQ(e->failures[1].key, 0u);
    }
}

TEST(EngineAndFuelRecords, EveryPictureHasItsKindFramesVariableDialAndGlowInBothLayers) {
    host::Cockpit c;
    for (const Panel& panel : panels) {
        const int n = int(panel.layer.size());
        EXPECT_EQ(c.gauge(panel.gauge)->width, panel.width) << panel.gauge;
        ASSERT_EQ(c.chain_length(panel.gauge), 1 + 2 * n) << panel.gauge;
        for (int i = 0; i < n; ++i) {
            const Picture& p = panel.layer[i];
            for (int depth : {1 + i, 1 + n + i}) {
                const bool lit = depth > n;
                SCOPED_TRACE(testing::Message() << panel.gauge << " depth " << depth);
                const ElementBase* e = c.element(panel.gauge, depth);
                ASSERT_EQ(e->kind, p.kind);
                EXPECT_EQ((e->image_flags & IMAGE_BRIGHT) != 0, lit || p.glows);
                expect_failures(e, lit, p);
                if (p.kind == ELEMENT_ICON) {
                    const auto& r = reinterpret_cast<const ElementIcon&>(*e);
                    EXPECT_EQ(r.frame_count, p.frames);
                    EXPECT_EQ(r.switch_type, 1u);
                    EXPECT_EQ(r.range, f64(p.frames - 1));
                    EXPECT_EQ(r.source.token, p.token);
                    EXPECT_EQ(r.callback != nullptr, p.callback);
                } else if (p.kind == ELEMENT_NEEDLE) {
                    const auto& r = reinterpret_cast<const ElementNeedle&>(*e);
                    EXPECT_EQ(r.source.token, p.token);
                    ASSERT_EQ(r.scale_points, p.dial.size());
                    for (u32 k = 0; k < r.scale_points; ++k) EXPECT_EQ(r.scale[k].value, p.dial[k]) << "point " << k;
                    EXPECT_EQ(r.needle_word, 1);
                    EXPECT_EQ((e->image_flags & IMAGE_FLAG_80) != 0, p.needle_flag_80);
                    EXPECT_NE(r.callback, nullptr);
                } else {
                    const auto& r = reinterpret_cast<const ElementString&>(*e);
                    EXPECT_EQ(r.source_1.token, p.token);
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
        EXPECT_EQ(c.hidden(p.gauge, n + 1), p.lit_hidden_at_load) << p.gauge;
        c.place(p.gauge);
    }
    for (f64 lights : {1.0, 0.0}) {
        c.set(TOKEN_PANEL_LIGHTS, lights);
        c.update();
        for (const Panel& p : panels) {
            const int n = int(p.layer.size());
            EXPECT_EQ(c.hidden(p.gauge, n + 1), lights == 0.0) << p.gauge << " at " << lights;
            EXPECT_FALSE(c.hidden(p.gauge, n)) << p.gauge << ": the unlit layer always shows";
        }
    }
}

TEST(EngineAndFuelRecords, ControlsTakeTheirClicksWithTheClickCursorAndTheInstrumentsNone) {
    host::Cockpit c;
    for (const Panel& p : panels) {
        ASSERT_EQ(c.area_count(p.gauge), p.areas) << p.gauge;
        for (int a = 0; a < p.areas; ++a) {
            EXPECT_EQ(c.area(p.gauge, a).flags, p.area_flags) << p.gauge << " area " << a;
            EXPECT_EQ(c.area(p.gauge, a).cursor, CURSOR_CLICK) << p.gauge << " area " << a;
        }
    }
}

TEST(EngineAndFuelRecords, DialFacesShowTheInstrumentBacklight) {
    const std::set<std::string> dials = {"Engn1", "Engtgt", "Eng1n2", "Eng2n2", "Eng1ins", "Eng2ins", "Fuelrl", "Fuelc"};
    host::Cockpit c;
    for (const std::string& g : dials) c.place(g);
    for (u32 level : {0u, 1u, 2u, 3u}) {
        c.word("instrument_light_level") = level;
        c.update();
        for (const Panel& p : panels) {
            if (!dials.count(p.gauge)) continue;
            const int n = int(p.layer.size());
            EXPECT_EQ(c.shown(p.gauge, 1), level == 3 ? 0 : level) << p.gauge;
            EXPECT_EQ(c.shown(p.gauge, n + 1), level == 3 ? 0 : level) << p.gauge;
        }
    }
}

}  // namespace
