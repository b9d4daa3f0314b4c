// What the host reads from a gauge's element records, described per picture of one layer and
// checked in both layers: kind, an icon's frames, variable and callback, a needle's dial.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "cockpit.h"
#include "frame/records.h"

namespace records_test {
using cvt::f64;
using cvt::u32;

struct Picture {
    u32 kind;
    u32 frames = 0;
    u32 token = 0;
    bool callback = true;
    std::vector<f64> dial = {};
};
inline Picture icon(u32 frames, u32 token = 0) { return {cvt::ELEMENT_ICON, frames, token}; }
// An icon without callback: the host shows its variable's value as the frame.
inline Picture shows_variable(u32 token, u32 frames = 2) { return {cvt::ELEMENT_ICON, frames, token, false}; }
inline Picture needle(std::vector<f64> dial, u32 token = 0) {
    return {cvt::ELEMENT_NEEDLE, 0, token, true, std::move(dial)};
}
inline Picture text(u32 token = 0) { return {cvt::ELEMENT_STRING, 0, token}; }

// The element at `depth` is `p`: depth 1 + i and 1 + n + i for picture i of a layer of n.
inline void expect_picture(host::Cockpit& c, const char* gauge, int depth, const Picture& p) {
    SCOPED_TRACE(testing::Message() << gauge << " depth " << depth);
    const cvt::ElementBase* e = c.element(gauge, depth);
    ASSERT_EQ(e->kind, p.kind);
    if (p.kind == cvt::ELEMENT_ICON) {
        const auto& r = reinterpret_cast<const cvt::ElementIcon&>(*e);
        EXPECT_EQ(r.frame_count, p.frames);
        EXPECT_EQ(r.switch_type, 1u);
        EXPECT_EQ(r.range, f64(p.frames - 1));
        EXPECT_EQ(r.source.token, p.token);
        EXPECT_EQ(r.callback != nullptr, p.callback);
    } else if (p.kind == cvt::ELEMENT_NEEDLE) {
        const auto& r = reinterpret_cast<const cvt::ElementNeedle&>(*e);
        EXPECT_EQ(r.source.token, p.token);
        ASSERT_EQ(r.scale_points, p.dial.size());
        for (u32 k = 0; k < r.scale_points; ++k) EXPECT_EQ(r.scale[k].value, p.dial[k]) << "point " << k;
        EXPECT_EQ(r.needle_word, 1);
        EXPECT_NE(r.callback, nullptr);
    } else if (p.kind == cvt::ELEMENT_STRING) {
        const auto& r = reinterpret_cast<const cvt::ElementString&>(*e);
        EXPECT_EQ(r.source_1.token, p.token);
        EXPECT_NE(r.callback, nullptr);
    }
}

}  // namespace records_test
