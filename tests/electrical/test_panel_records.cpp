// What the host draws from the power and lighting panels' records: every picture's kind, an
// icon's frame count and variable, a meter's dial values. Callbacks do not show these, so a
// wrong frame count or dial point would pass every reading test.
#include <gtest/gtest.h>

#include <vector>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

// One element of a layer: an icon of `frames` shown by its callback, a light switch showing its
// host light variable itself, or a needle reading `dial` at its points.
struct Picture {
    u32 kind;
    u32 frames = 0;
    u32 token = 0;
    bool callback = true;
    std::vector<f64> dial = {};
};
Picture icon(u32 frames, u32 token = 0) { return {ELEMENT_ICON, frames, token}; }
Picture light(u32 token) { return {ELEMENT_ICON, 2, token, false}; }
Picture needle(std::vector<f64> dial, u32 token = 0) { return {ELEMENT_NEEDLE, 0, token, true, std::move(dial)}; }

struct Layer {
    const char* gauge;
    std::vector<Picture> pictures;
};

const Layer layers[] = {
    {"Masterbat", {icon(2), icon(2), icon(2), icon(2), icon(3), icon(2), icon(2)}},
    {"Acpwr", std::vector<Picture>(13, icon(2))},
    {"Ctr", {icon(2), icon(2), icon(2), icon(2), icon(3, TOKEN_AC_VOLTS_B), icon(3, TOKEN_AC_VOLTS_A)}},
    {"Acdc", {icon(3), needle({0, 20, 40, 360}), needle({0, 270, 360}), needle({0, 45, 66, 90}),
              needle({-120, 0, 120})}},
    {"Acdcsw", {icon(8), icon(8)}},
    {"Acload", {icon(3), needle({0, 125}, TOKEN_APU_GEN_LOAD), needle({0, 125}, TOKEN_GEN2_VALUE),
                needle({0, 125}, TOKEN_GEN1_VALUE)}},
    {"Gendrive", {icon(3), needle({0, 16384}, TOKEN_ENG2_OIL_TEMP), needle({0, 16384}, TOKEN_ENG1_OIL_TEMP)}},
    {"Lightsp", {light(TOKEN_LIGHT_STATE_369), light(TOKEN_LIGHT_STATE_620), light(TOKEN_LIGHT_STATE_14),
                 light(TOKEN_LIGHT_STATE_14), light(TOKEN_LIGHT_STATE_14)}},
    {"Lightspp", {icon(2), light(TOKEN_LIGHT_STATE_11), light(TOKEN_LIGHT_STATE_619), light(TOKEN_LIGHT_STATE_368)}},
    {"Ovhmain", {light(TOKEN_LIGHT_STATE_369), light(TOKEN_LIGHT_STATE_11), light(TOKEN_LIGHT_STATE_368),
                 light(TOKEN_LIGHT_STATE_619), light(TOKEN_LIGHT_STATE_14)}},
    {"Cainstlg", {icon(2), icon(3)}},
    {"Foinstlg", {icon(2), icon(3)}},
};

TEST(PowerAndLightingRecords, EveryPictureHasItsKindFramesVariableAndDialInBothLayers) {
    host::Cockpit c;
    for (const Layer& l : layers) {
        const int n = int(l.pictures.size());
        ASSERT_EQ(c.chain_length(l.gauge), 1 + 2 * n) << l.gauge;
        for (int i = 0; i < n; ++i) {
            const Picture& p = l.pictures[i];
            for (int depth : {1 + i, 1 + n + i}) {
                SCOPED_TRACE(testing::Message() << l.gauge << " depth " << depth);
                const ElementBase* e = c.element(l.gauge, depth);
                ASSERT_EQ(e->kind, p.kind);
                if (p.kind == ELEMENT_ICON) {
                    const auto& r = reinterpret_cast<const ElementIcon&>(*e);
                    EXPECT_EQ(r.frame_count, p.frames);
                    EXPECT_EQ(r.switch_type, 1u);
                    EXPECT_EQ(r.range, f64(p.frames - 1));
                    EXPECT_EQ(r.source.token, p.token);
                    EXPECT_EQ(r.callback != nullptr, p.callback);
                } else {
                    const auto& r = reinterpret_cast<const ElementNeedle&>(*e);
                    EXPECT_EQ(r.source.token, p.token);
                    ASSERT_EQ(r.scale_points, p.dial.size());
                    for (u32 k = 0; k < r.scale_points; ++k) EXPECT_EQ(r.scale[k].value, p.dial[k]) << "point " << k;
                    EXPECT_EQ(r.needle_word, 1);
                    EXPECT_NE(r.callback, nullptr);
                }
            }
        }
    }
}

}  // namespace
