// What the host draws and clicks from the quadrant's, gear's and hydraulics' records: each
// picture's kind, frames, variable and dial, what glows in the unlit layer, whether the lit copy
// shows at load, and each area's clicks and cursor. Callbacks do not show these.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cockpit.h"
#include "frame/ids.h"
#include "../frame/pictures.h"

namespace {
using namespace cvt;

using record_test::Picture;
using record_test::icon;
using record_test::needle;
// A lever picture names no host variable; only its frame count and switch type are expected.
Picture lever(u32 frames) { return {.kind = ELEMENT_ICON, .frames = frames, .switch_type = 3}; }
// Here the picture is expected to have a host variable and no callback, so the variable alone
// picks one of the two frames.
Picture host_icon(u32 token) { return {.kind = ELEMENT_ICON, .frames = 2, .token = token, .callback = false}; }
// A slider has a variable and a scale for each axis. An axis that does not move gets 0 for both:
// Trim moves along x only, with (TOKEN_TRIM_KNOB_POSITION, 0, 50, 0).
Picture slider(u32 x, u32 y, f64 scale_x, f64 scale_y) {
    return {.kind = ELEMENT_SLIDER, .token = x, .dial = {scale_x, scale_y}, .token_y = y};
}

using Area = record_test::AreaSpec;
constexpr u32 PRIMARY = MOUSE_PRIMARY_CLICK;
// The named areas down to step_down are the click kinds shared by the table. Where no cursor is
// given, the default of AreaSpec is what the test expects.
const Area click{PRIMARY};
const Area both_clicks{PRIMARY | MOUSE_SECONDARY_CLICK};
const Area drag{PRIMARY | MOUSE_LEVER_MOVE};
const Area step_up{PRIMARY | MOUSE_STEPPING, CURSOR_UP};
const Area step_down{PRIMARY | MOUSE_STEPPING, CURSOR_DOWN};

// One gauge as the host should see it. Entry i of layer stands at depth i + 1, so the first
// picture is at depth 1.
struct Gauge {
    const char* name;
    std::vector<Picture> layer;
    // Counted from 1 like the depths: {3} for Thleft means the third entry of its layer, the plain
    // icon(2) of the brake panel.
    std::set<int> glowing;   // unlit-layer depths with IMAGE_BRIGHT
    bool lit_hidden_at_load;
    std::vector<Area> areas;
};

// Thleft and Vcbrake share these nine pictures, so a change here changes what both must have. It
// has to stay above the gauges table, since objects in one source file are initialized in the
// order they are defined.
const std::vector<Picture> brake_panel = {
    icon(3), icon(2, TOKEN_ANTISKID), icon(2), needle({0, 4000}), needle({300, 0}, TOKEN_BRAKE_RIGHT),
    needle({0, 300}, TOKEN_BRAKE_LEFT), needle({0, 4000}), needle({300, 0}, TOKEN_BRAKE_RIGHT),
    needle({0, 300}, TOKEN_BRAKE_LEFT)};
std::vector<Picture> thleft_layer() {
    // This is a copy, so the three pictures added below do not reach Vcbrake.
    std::vector<Picture> l = brake_panel;
    l.push_back(lever(11));
    l.push_back(icon(2, TOKEN_SPEED_BRAKE));
    l.push_back(host_icon(TOKEN_PARKING_BRAKE));
    return l;
}
std::vector<Picture> hydp_layer() {
    std::vector<Picture> l;
    // Each pass adds a pair, eight in all, so the first of each pair falls on the odd depths 1 to
    // 15, which the table lists as glowing. Only the last pair's second picture, at depth 16,
    // names a host variable.
    for (int i = 0; i < 8; ++i) l.insert(l.end(), {icon(2), icon(2, i == 7 ? u32{TOKEN_HYD_SWITCH} : 0u)});
    return l;
}
std::vector<Picture> gearind_layer() {
    // One lever picture, then four, two and four lamps, give 11 entries in the same order as the
    // depths used by the gear light tests.
    std::vector<Picture> l{icon(2, TOKEN_GEAR_LEVER_AUX)};
    for (int i = 0; i < 4; ++i) l.push_back(icon(2, TOKEN_GEAR_RIGHT));
    for (int i = 0; i < 2; ++i) l.push_back(icon(2, TOKEN_GEAR_NOSE));
    for (int i = 0; i < 4; ++i) l.push_back(icon(2, TOKEN_GEAR_LEFT));
    return l;
}
// Fouti and Foflt differ only in the variables of the two needles, which are left open here and
// filled in by with_tokens.
const std::vector<Picture> hydraulic_dials = {icon(3), needle({0, 14500000}), needle({0, 16384, 20000})};
// The list is taken by value, so the shared dials stay unchanged. It must hold at least three
// entries, because 1 and 2 are written without a check.
std::vector<Picture> with_tokens(std::vector<Picture> l, u32 pressure, u32 quantity) {
    l[1].token = pressure;
    l[2].token = quantity;
    return l;
}

// The same table drives the picture, glow and area tests, so a new gauge needs just one entry here
// to be covered by all three.
const Gauge gauges[] = {
    {"Thleft", thleft_layer(), {3}, true, {click, click, drag, both_clicks}},
    {"Ttc", {host_icon(TOKEN_PARKING_BRAKE), icon(2)}, {1}, false, {click}},
    {"Thright", {lever(11), icon(3), icon(3), icon(6)}, {}, false,
     {step_down, step_up, click, click, click, click, drag}},
    {"Ldmain", {icon(3), icon(2), icon(2, TOKEN_LIFT_DUMPER_ARM)}, {}, false, {click, click, click, click}},
    {"Liftdump", {icon(4, TOKEN_SPOILER_RIGHT), icon(4, TOKEN_SPOILER_LEFT)}, {1, 2}, false, {}},
    {"Trim", {icon(3), slider(TOKEN_TRIM_KNOB_POSITION, 0, 50, 0)}, {}, false, {step_up, step_down, click, click}},
    {"Sbrake", {icon(3), needle({0, 30, 60}, TOKEN_SPEED_BRAKE), needle({-3, 0, 9}, TOKEN_STAB_TRIM)}, {}, true, {}},
    {"Sbrakelg", {icon(2, TOKEN_SPEED_BRAKE)}, {1}, false, {}},
    {"Stabind", {icon(2), icon(2), icon(2), needle({}, TOKEN_BANK_POINTER), slider(TOKEN_STABIND_X, 0, -30, 0), slider(0, TOKEN_STAB_TRIM, 0, -30)},
     {}, false, {click, click, click}},
    {"Gear", {{.kind = ELEMENT_ICON, .frames = 3, .token = TOKEN_GEAR_HANDLE, .switch_type = 0}}, {}, false,
     {{PRIMARY, CURSOR_UP}, click, {PRIMARY, CURSOR_DOWN}}},
    {"Gearind", gearind_layer(), {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false, {click}},
    {"Gustlock", {icon(2, TOKEN_HANDLE_PICTURE)}, {}, false, {click}},
    {"Hydp", hydp_layer(), {1, 3, 5, 7, 9, 11, 13, 15}, false, std::vector<Area>(8, click)},
    {"Fowarn", std::vector<Picture>(5, icon(2)), {1, 2, 3, 4, 5}, false, {}},
    {"Fobrake", {icon(3), needle({0, 4000}), needle({0, 4000})}, {}, true, {}},
    {"Fouti", with_tokens(hydraulic_dials, TOKEN_HYD_UTIL_PRESSURE, TOKEN_HYD_UTIL_QUANTITY), {}, true, {}},
    {"Foflt", with_tokens(hydraulic_dials, TOKEN_HYD_FLIGHT_PRESSURE, TOKEN_HYD_FLIGHT_QUANTITY), {}, true, {}},
    {"Vcthleft", {icon(2, TOKEN_SPEED_BRAKE)}, {}, false, {click}},
    {"Vcthright", {icon(3), icon(3)}, {}, false, {click, click, click, click}},
    {"Vcbrake", brake_panel, {3}, true, {both_clicks}},
};

TEST(QuadrantRecords, EveryPictureHasItsKindFramesVariableAndDialInBothLayers) {
    host::Cockpit c;
    for (const Gauge& g : gauges) record_test::expect_pictures(c, g.name, g.layer);
}

TEST(QuadrantRecords, LampsGlowInBothLayersAndTheInstrumentsLitCopyStartsHidden) {
    host::Cockpit c;
    for (const Gauge& g : gauges) {
        // The state at load is checked before the gauge is placed, ahead of the updates below,
        // which show or hide the lit copy.
        record_test::expect_glow(c, g.name, int(g.layer.size()), g.glowing, g.lit_hidden_at_load);
        c.place(g.name);
    }
    // The lights go on first and then off, so the lit copy has to appear and disappear again, even
    // in gauges where it starts hidden.
    for (f64 lights : {1.0, 0.0}) {
        c.set(TOKEN_PANEL_LIGHTS, lights);
        c.update();
        for (const Gauge& g : gauges) {
            // The depth just past the unlit layer belongs to the lit copy. For Thleft with its 12
            // pictures, 13 is hidden with the lights off, while 12 stays visible either way.
            EXPECT_EQ(c.hidden(g.name, g.layer.size() + 1), lights == 0.0) << g.name << " at " << lights;
            EXPECT_FALSE(c.hidden(g.name, g.layer.size())) << g.name;
        }
    }
}

TEST(QuadrantRecords, EveryAreaTakesItsClicksWithItsCursor) {
    host::Cockpit c;
    for (const Gauge& g : gauges) record_test::expect_areas(c, g.name, g.areas);
}

// The drag turns the pointer's height into thrust, so the place and size of these two areas matter
// to how the levers handle.
TEST(QuadrantRecords, ThrustLeverAreasStandWhereTheLeversAre) {
    host::Cockpit c;
    const struct {
        const char* gauge;
        int area;
        s32 x, y, width, height;
    } levers[] = {{"Thleft", 2, 90, 140, 44, 150}, {"Thright", 6, 112, 16, 64, 154}};
    // The numbers 2 and 6 are the thrust lever areas of the two gauges, the last but one and the
    // last in their area lists.
    for (const auto& l : levers) {
        const MouseArea& m = c.area(l.gauge, l.area);
        EXPECT_EQ(m.x, l.x) << l.gauge;
        EXPECT_EQ(m.y, l.y) << l.gauge;
        EXPECT_EQ(m.width, l.width) << l.gauge;
        EXPECT_EQ(m.height, l.height) << l.gauge;
    }
}

}  // namespace
