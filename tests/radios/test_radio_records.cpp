// What the host reads from the radio panels' records beside the callbacks: each picture's kind,
// frames and variable, the transponder knobs' detents, the failure lists, and each area's clicks
// and cursor. The readings tests cannot see these, so a wrong token, detent or failure key would
// pass them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "cockpit.h"
#include "frame/ids.h"
#include "../frame/pictures.h"

namespace {
using namespace cvt;

using record_test::icon;
using record_test::Picture;

Picture bcd_drum(u32 token, bool turns_x = false) {
    return {.kind = ELEMENT_MOVING_IMAGE, .token = token, .min_y = 0, .max_y = 9, .callback_x = turns_x};
}
// The four drums of a frequency window; the last also turns on x.
std::vector<Picture> window(u32 token) {
    return {icon(2), bcd_drum(token), bcd_drum(token), bcd_drum(token), bcd_drum(token, true)};
}
Picture battery_flag() { return {.kind = ELEMENT_ICON, .frames = 2, .token = TOKEN_BATTERY_MASTER, .callback = false}; }
Picture code_knob(u32 token) {
    return {.kind = ELEMENT_NEEDLE, .token = token, .dial = {0, 1, 2, 3, 4, 5, 6, 7}, .needle_word = 0};
}
std::vector<Picture> operator+(std::vector<Picture> a, const std::vector<Picture>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Standby window, active window, the two covers, the two FAIL flags, the transfer switch.
std::vector<Picture> head(u32 active, u32 standby) {
    return window(standby) + window(active) +
           std::vector<Picture>{icon(2), icon(2), battery_flag(), battery_flag(), icon(2, TOKEN_STRING_DRIVER)};
}
std::vector<Picture> nav_head(u32 active, u32 standby) {
    return std::vector<Picture>{icon(3), icon(2)} + head(active, standby);
}

constexpr u32 PRIMARY = MOUSE_PRIMARY_CLICK, BOTH = MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK;
using record_test::AreaSpec;
const AreaSpec CLICK{PRIMARY, CURSOR_CLICK}, DOWN{PRIMARY, CURSOR_DOWN}, UP{PRIMARY, CURSOR_UP},
    WHEEL{BOTH, CURSOR_CLICK};

struct Panel {
    const char* gauge;
    std::vector<Picture> layer;
    std::set<int> listed;    // unlit depths that carry a failure list (key 20 acting 3)
    u32 second_key;          // the radio's key after 20 on every list, or 0
    u32 third_key;
    std::vector<AreaSpec> areas;
};

const std::vector<AreaSpec> wide_head_areas = {CLICK, DOWN, UP, DOWN, UP, CLICK, CLICK, CLICK, CLICK};

// Listed: the lamps and legends that glow by themselves, the toggle switches and the displays.
const Panel panels[] = {
    {"Vhf1nav", nav_head(TOKEN_NAV1_ACTIVE_FREQ, TOKEN_NAV1_STANDBY_FREQ), {2, 4, 5, 6, 7, 9, 10, 11, 12}, 0, 0,
     wide_head_areas},
    {"Vhf2nav", nav_head(TOKEN_NAV2_ACTIVE_FREQ, TOKEN_NAV2_STANDBY_FREQ), {4, 5, 6, 7, 9, 10, 11, 12}, 0, 0,
     wide_head_areas},
    {"Nav1rad", nav_head(TOKEN_NAV1_ACTIVE_FREQ, TOKEN_NAV1_STANDBY_FREQ), {2, 4, 5, 6, 7, 9, 10, 11, 12}, 21, 0,
     {CLICK, DOWN, UP, DOWN, UP, CLICK, CLICK, CLICK}},
    {"Comm", head(TOKEN_COM_ACTIVE_FREQ, TOKEN_COM_STANDBY_FREQ), {2, 3, 4, 5, 7, 8, 9, 10}, 21, 9,
     {CLICK, DOWN, UP, DOWN, UP}},
    {"Avimaster", {icon(2), icon(2)}, {1, 2}, 0, 0, {CLICK}},
    {"Adf",
     {bcd_drum(TOKEN_ADF_FREQ_EXT), bcd_drum(TOKEN_ADF_FREQ), bcd_drum(TOKEN_ADF_FREQ), bcd_drum(TOKEN_ADF_FREQ),
      bcd_drum(TOKEN_ADF_FREQ_EXT), icon(2), battery_flag()},
     {1, 2, 3, 4, 5}, 0, 0, {CLICK, CLICK, CLICK, CLICK}},
    {"Transponder",
     {code_knob(TOKEN_XPDR_CODE), code_knob(TOKEN_XPDR_CODE), code_knob(0), code_knob(TOKEN_XPDR_CODE),
      bcd_drum(TOKEN_XPDR_CODE), bcd_drum(TOKEN_XPDR_CODE), bcd_drum(TOKEN_XPDR_CODE), bcd_drum(TOKEN_XPDR_CODE),
      icon(2), icon(2), icon(4), icon(2), battery_flag()},
     {5, 6, 7, 8, 9, 10}, 0, 0, {DOWN, UP, CLICK, CLICK, CLICK, CLICK, CLICK}},
    {"Micsel",
     {icon(2, TOKEN_AUDIO_3), icon(2, TOKEN_AUDIO_2), icon(2, TOKEN_AUDIO_1), icon(2, TOKEN_MIC_3),
      icon(2, TOKEN_MIC_2), icon(2, TOKEN_MIC_1)},
     {1, 2, 3, 4, 5, 6}, 21, 0, std::vector<AreaSpec>(6, CLICK)},
    {"Flightrec",
     {icon(2), icon(2), icon(2), icon(10), icon(10), icon(10), icon(10), icon(10),
      record_test::text(5, TOKEN_RECORDER_NUMBER), record_test::text(2, TOKEN_RECORDER_DAY),
      record_test::text(2, TOKEN_RECORDER_MONTH)},
     {1, 2, 3, 9, 10, 11}, 0, 0, {CLICK, WHEEL, WHEEL, WHEEL, WHEEL, WHEEL, CLICK}},
};

TEST(RadioRecords, EveryPictureHasItsKindFramesAndVariableInBothLayers) {
    host::Cockpit c;
    for (const Panel& p : panels) record_test::expect_pictures(c, p.gauge, p.layer);
}

// The host fails the unlit displays and lamps with key 20 acting 3, and the lit copy of every
// picture; a radio of its own failure adds it after key 20.
TEST(RadioRecords, FailureListsNameKey20AndTheRadiosOwnKeys) {
    host::Cockpit c;
    for (const Panel& p : panels) {
        const int n = int(p.layer.size());
        for (int depth = 1; depth <= 2 * n; ++depth) {
            SCOPED_TRACE(testing::Message() << p.gauge << " depth " << depth);
            const FailureEntry* f = c.element(p.gauge, depth)->failures;
            if (depth <= n && p.listed.count(depth) == 0) {
                EXPECT_EQ(f, nullptr);
                continue;
            }
            ASSERT_NE(f, nullptr);
            std::vector<std::pair<u32, u32>> entries;
            for (; f->key != 0; ++f) entries.emplace_back(f->key, f->action);
            std::vector<std::pair<u32, u32>> expected = {{20, 3}};
            // Only the displays and lamps name the radio's own failures.
            if (p.second_key && (depth > n ? p.listed.count(depth - n) : 1)) expected.emplace_back(p.second_key, 2);
            if (p.third_key && (depth > n ? p.listed.count(depth - n) : 1)) expected.emplace_back(p.third_key, 2);
            EXPECT_EQ(entries, expected);
        }
    }
}

TEST(RadioRecords, EveryAreaTakesItsClicksWithItsCursorInThePanelsOrder) {
    host::Cockpit c;
    for (const Panel& p : panels) {
        record_test::expect_areas(c, p.gauge, p.areas);
    }
}

// Each code knob's eight detents stand round its pivot clockwise from the top, 45 degrees apart,
// values 0 to 7.
TEST(RadioRecords, TransponderKnobDetentsRunClockwiseFromTheTopRoundEachKnob) {
    host::Cockpit c;
    for (int depth = 1; depth <= 4; ++depth) {
        SCOPED_TRACE(testing::Message() << "knob at depth " << depth);
        const auto& knob = reinterpret_cast<const ElementNeedle&>(*c.element("Transponder", depth));
        ASSERT_EQ(knob.scale_points, 8u);
        const f64 radius = std::hypot(knob.scale[0].x - knob.base.x, knob.scale[0].y - knob.base.y);
        EXPECT_GT(radius, 3);
        for (u32 k = 0; k < 8; ++k) {
            const f64 dx = knob.scale[k].x - knob.base.x, dy = knob.scale[k].y - knob.base.y;
            EXPECT_EQ(knob.scale[k].value, f64(k));
            EXPECT_NEAR(std::hypot(dx, dy), radius, 1.0) << "detent " << k;
            // Clockwise on the screen from the top: up is -y.
            f64 angle = std::atan2(dx, -dy) * 180 / M_PI;
            if (angle < 0) angle += 360;
            EXPECT_NEAR(angle, 45.0 * k, 5.0) << "detent " << k;
        }
    }
}

}  // namespace
