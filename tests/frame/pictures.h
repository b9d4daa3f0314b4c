// What the host draws from a gauge's records, element by element in both layers: the kind, an
// icon's frame count and variable, a needle's variable and dial values. Callbacks do not show
// these, so a wrong frame count or dial point would pass every reading test.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cockpit.h"
#include "frame/ids.h"

namespace record_test {

using cvt::f64;
using cvt::s32;
using cvt::u32;

// One element of a layer: an icon of `frames` shown by its callback, a light switch showing its
// host light variable itself, or a needle reading `dial` at its points.
struct Picture {
    u32 kind;
    u32 frames = 0;
    u32 token = 0;
    bool callback = true;
    std::vector<f64> dial = {};   // a needle's points; a slider's x and y scales
    u32 switch_type = 1;
    u32 token_y = 0;              // a slider's vertical axis
    cvt::s32 needle_word = 1;
    f64 min_y = 0, max_y = 0;     // a moving image's strip, where max_y is set
    u32 max_length = 0;           // a string's longest text, where set
    u32 token_2 = 0;              // a string's second variable
    bool callback_x = false;      // a moving image that the host also moves along x
};
inline Picture icon(u32 frames, u32 token = 0) { return {cvt::ELEMENT_ICON, frames, token}; }
inline Picture light(u32 token) { return {cvt::ELEMENT_ICON, 2, token, false}; }
inline Picture needle(std::vector<f64> dial, u32 token = 0) {
    return {cvt::ELEMENT_NEEDLE, 0, token, true, std::move(dial)};
}

inline Picture text(u32 token = 0) { return {cvt::ELEMENT_STRING, 0, token}; }
inline Picture text(u32 max_length, u32 token, u32 token_2 = 0) {
    return {.kind = cvt::ELEMENT_STRING, .token = token, .max_length = max_length, .token_2 = token_2};
}
// A drum: a strip moved from min_y to max_y by its callback on the host variable `token`.
inline Picture drum(u32 token, f64 max_y, f64 min_y = 0) {
    return {.kind = cvt::ELEMENT_MOVING_IMAGE, .token = token, .min_y = min_y, .max_y = max_y};
}

// The element at `depth` is the picture `p`.
inline void expect_picture(host::Cockpit& c, const char* gauge, int depth, const Picture& p) {
    SCOPED_TRACE(testing::Message() << gauge << " depth " << depth);
    const cvt::ElementBase* e = c.element(gauge, depth);
    ASSERT_EQ(e->kind, p.kind);
    if (p.kind == cvt::ELEMENT_ICON) {
        const auto& r = reinterpret_cast<const cvt::ElementIcon&>(*e);
        EXPECT_EQ(r.frame_count, p.frames);
        EXPECT_EQ(r.switch_type, p.switch_type);
        EXPECT_EQ(r.range, p.switch_type == 1 ? f64(p.frames - 1) : 0.0);
        EXPECT_EQ(r.source.token, p.token);
        EXPECT_EQ(r.callback != nullptr, p.callback);
    } else if (p.kind == cvt::ELEMENT_NEEDLE) {
        const auto& r = reinterpret_cast<const cvt::ElementNeedle&>(*e);
        EXPECT_EQ(r.source.token, p.token);
        ASSERT_EQ(r.scale_points, p.dial.size());
        for (u32 k = 0; k < r.scale_points; ++k) EXPECT_EQ(r.scale[k].value, p.dial[k]) << "point " << k;
        EXPECT_EQ(r.needle_word, p.needle_word);
        EXPECT_EQ(r.callback != nullptr, p.callback);
    } else if (p.kind == cvt::ELEMENT_STRING) {
        const auto& r = reinterpret_cast<const cvt::ElementString&>(*e);
        EXPECT_EQ(r.source_1.token, p.token);
        EXPECT_EQ(r.source_2.token, p.token_2);
        if (p.max_length) {
            EXPECT_EQ(r.max_length, p.max_length);
        }
        EXPECT_NE(r.callback, nullptr);
    } else if (p.kind == cvt::ELEMENT_SLIDER) {
        const auto& r = reinterpret_cast<const cvt::ElementSlider&>(*e);
        EXPECT_EQ(r.source_x.token, p.token);
        EXPECT_EQ(r.source_y.token, p.token_y);
        ASSERT_EQ(p.dial.size(), 2u);
        EXPECT_EQ(r.scale_x, p.dial[0]);
        EXPECT_EQ(r.scale_y, p.dial[1]);
        EXPECT_EQ(r.callback_x != nullptr, p.token != 0);
        EXPECT_EQ(r.callback_y != nullptr, p.token_y != 0);
    } else if (p.kind == cvt::ELEMENT_MOVING_IMAGE && p.max_y != 0) {
        const auto& r = reinterpret_cast<const cvt::ElementMovingImage&>(*e);
        EXPECT_EQ(r.min_y, p.min_y);
        EXPECT_EQ(r.max_y, p.max_y);
        EXPECT_EQ(r.source_y.token, p.token);
        EXPECT_NE(r.callback_y, nullptr);
        EXPECT_EQ(r.callback_x != nullptr, p.callback_x);
    }
}

// The chain holds the background and the layer twice, unlit then lit.
inline void expect_pictures(host::Cockpit& c, const char* gauge, const std::vector<Picture>& layer) {
    const int n = int(layer.size());
    ASSERT_EQ(c.chain_length(gauge), 1 + 2 * n) << gauge;
    for (int i = 0; i < n; ++i)
        for (int depth : {1 + i, 1 + n + i}) expect_picture(c, gauge, depth, layer[i]);
}

// What glows: in the unlit layer the depths of `glowing`, in the lit copy every picture but those
// of `dim` (by their unlit depth); and whether the lit copy starts hidden.
inline void expect_glow(host::Cockpit& c, const char* gauge, int n, const std::set<int>& glowing,
                        bool lit_hidden_at_load, const std::set<int>& dim = {}) {
    for (int d = 1; d <= n; ++d) {
        SCOPED_TRACE(testing::Message() << gauge << " depth " << d);
        EXPECT_EQ(bool(c.element(gauge, d)->image_flags & cvt::IMAGE_BRIGHT), glowing.count(d) == 1);
        EXPECT_EQ(bool(c.element(gauge, d + n)->image_flags & cvt::IMAGE_BRIGHT), dim.count(d) == 0) << "lit copy";
    }
    EXPECT_EQ(c.hidden(gauge, n + 1), lit_hidden_at_load) << gauge;
    EXPECT_FALSE(c.hidden(gauge, n)) << gauge;
}

// A mouse area as the panel's order has it: the clicks it takes and the cursor over it.
struct AreaSpec {
    u32 flags = cvt::MOUSE_PRIMARY_CLICK;
    s32 cursor = cvt::CURSOR_CLICK;
};

// The gauge's areas, in its mouse list's order, take exactly these clicks with these cursors.
inline void expect_areas(host::Cockpit& c, const char* gauge, const std::vector<AreaSpec>& areas) {
    ASSERT_EQ(c.area_count(gauge), int(areas.size())) << gauge;
    for (int a = 0; a < int(areas.size()); ++a) {
        EXPECT_EQ(c.area(gauge, a).flags, areas[a].flags) << gauge << " area " << a;
        EXPECT_EQ(c.area(gauge, a).cursor, areas[a].cursor) << gauge << " area " << a;
    }
}

}  // namespace record_test
