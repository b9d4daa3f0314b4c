// What the host draws from the autoflight panels' records: each picture's kind, frames, variable
// and range, which pictures glow by themselves, and each area's clicks and cursor. Callbacks do
// not show these, so a wrong frame count or a missing glow would pass every reading test.
#include <string>
#include <vector>

#include "panel.h"

namespace {
using namespace cvt;

struct Picture {
    u32 kind;
    u32 frames = 0;   // icons; moving images: 0
    u32 token = 0;
    bool callback = true;
    bool glows = false;         // lit in the unlit layer too
    bool lit_copy_glows = true;
    f64 min_y = 0, max_y = 0;   // moving images
};
Picture icon(u32 frames, u32 token = 0) { return {ELEMENT_ICON, frames, token}; }
Picture lamp(u32 frames = 2, u32 token = 0) { return {ELEMENT_ICON, frames, token, true, true}; }
Picture drum(u32 token, f64 max = 9) { return {ELEMENT_MOVING_IMAGE, 0, token, true, false, true, 0, max}; }

constexpr u32 STEP = MOUSE_PRIMARY_CLICK | MOUSE_STEPPING;
struct AreaSpec {
    u32 flags;
    s32 cursor;
};
const AreaSpec CLICK{MOUSE_PRIMARY_CLICK, CURSOR_CLICK}, DOWN{STEP, CURSOR_DOWN}, UP{STEP, CURSOR_UP};

struct Panel {
    const char* gauge;
    std::vector<Picture> layer;
    std::vector<AreaSpec> areas;
};

const Panel panels[] = {
    {"Apcon",
     {icon(3), icon(2), icon(2, TOKEN_STAB_TRIM), icon(2), icon(2, TOKEN_AP_SWITCH_B), icon(2), lamp(), icon(2)},
     std::vector<AreaSpec>(8, CLICK)},
    {"Aplight", {{ELEMENT_ICON, 2, TOKEN_AP_MASTER, false, true}}, {}},
    {"Fdir", {{ELEMENT_ICON, 2, TOKEN_FD_ON, false}}, {CLICK}},
    {"Apcourse",
     {{ELEMENT_MOVING_IMAGE, 0, TOKEN_AP_VS_SELECT, true, false, true, 6300, -6300}, lamp(2, TOKEN_GPS_DRIVES_NAV),
      drum(TOKEN_HEADING_BUG), drum(TOKEN_HEADING_BUG), drum(TOKEN_HEADING_BUG)},
     {CLICK, DOWN, UP, DOWN, UP}},
    {"Apalt",
     {drum(TOKEN_AP_ALTITUDE_SELECT), drum(TOKEN_AP_ALTITUDE_SELECT), drum(TOKEN_AP_ALTITUDE_SELECT, 900),
      {ELEMENT_ICON, 2, TOKEN_BATTERY_MASTER, false, false, false}},
     {DOWN, UP}},
    {"Apmode",
     {drum(TOKEN_AP_AIRSPEED_SELECT), drum(TOKEN_AP_AIRSPEED_SELECT), drum(TOKEN_AP_AIRSPEED_SELECT), icon(2),
      icon(6)},
     {CLICK, CLICK, CLICK, DOWN, UP}},
    {"Cat2apsys", {lamp(3), lamp(3), lamp(3), lamp(2), lamp(3), lamp(3), lamp(3), lamp(2)}, {CLICK, CLICK, CLICK}},
    {"Apset", {lamp(), lamp(), lamp(), lamp(), lamp(), lamp(), lamp(2, TOKEN_ATH_LAMP)}, std::vector<AreaSpec>(5, CLICK)},
};

TEST(AutoflightRecords, EveryPictureHasItsKindFramesVariableRangeAndGlowInBothLayers) {
    host::Cockpit c;
    for (const Panel& p : panels) {
        const int n = int(p.layer.size());
        ASSERT_EQ(c.chain_length(p.gauge), 1 + 2 * n) << p.gauge;
        for (int i = 0; i < n; ++i) {
            const Picture& k = p.layer[i];
            for (int depth : {1 + i, 1 + n + i}) {
                SCOPED_TRACE(testing::Message() << p.gauge << " depth " << depth);
                const ElementBase* e = c.element(p.gauge, depth);
                ASSERT_EQ(e->kind, k.kind);
                const bool lit = depth > n;
                EXPECT_EQ((e->image_flags & IMAGE_BRIGHT) != 0, lit ? k.lit_copy_glows || k.glows : k.glows);
                EXPECT_FALSE(e->image_flags & IMAGE_HIDE_TREE) << "lit at load";
                if (k.kind == ELEMENT_ICON) {
                    const auto& r = reinterpret_cast<const ElementIcon&>(*e);
                    EXPECT_EQ(r.frame_count, k.frames);
                    EXPECT_EQ(r.switch_type, 1u);
                    EXPECT_EQ(r.range, f64(k.frames - 1));
                    EXPECT_EQ(r.source.token, k.token);
                    EXPECT_EQ(r.callback != nullptr, k.callback);
                } else {
                    const auto& r = reinterpret_cast<const ElementMovingImage&>(*e);
                    EXPECT_EQ(r.source_y.token, k.token);
                    EXPECT_EQ(r.min_y, k.min_y);
                    EXPECT_EQ(r.max_y, k.max_y);
                    EXPECT_NE(r.callback_y, nullptr);
                    EXPECT_EQ(r.callback_x, nullptr);
                }
            }
        }
    }
}

TEST(AutoflightRecords, EveryAreaTakesItsClicksWithItsCursorInThePanelsOrder) {
    host::Cockpit c;
    for (const Panel& p : panels) {
        ASSERT_EQ(c.area_count(p.gauge), int(p.areas.size())) << p.gauge;
        for (int a = 0; a < int(p.areas.size()); ++a) {
            EXPECT_EQ(c.area(p.gauge, a).flags, p.areas[a].flags) << p.gauge << " area " << a;
            EXPECT_EQ(c.area(p.gauge, a).cursor, p.areas[a].cursor) << p.gauge << " area " << a;
        }
        EXPECT_NE(c.gauge(p.gauge)->callback, nullptr) << p.gauge << ": the panel-light test";
    }
}

}  // namespace
