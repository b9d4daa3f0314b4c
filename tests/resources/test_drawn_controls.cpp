// Controls the generator draws from their words: a selector that only turns, and a push button
// that has no picture of its own, painted on its panel.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "draw.h"
#include "walk.h"

namespace {

struct Colour {
    int r, g, b;
};

Colour at(const artwork::Canvas& c, int x, int y) {
    std::size_t i = (std::size_t(y) * c.width + x) * 3;
    return {c.rgb[i], c.rgb[i + 1], c.rgb[i + 2]};
}

bool bright(Colour c) { return c.r > 180 && c.g > 180 && c.b > 180; }
bool same(Colour a, Colour b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(DrawnControls, SelectorPointsWhereItsWordsSayAndEngravesNoName) {
    artwork::Picture knob;
    knob.look = artwork::Look::frame;
    knob.control = artwork::Control::knob;
    knob.width = knob.height = 40;
    knob.frames = 3;
    knob.words = {"centre", "left", "right"};
    const struct {
        int frame;
        double degrees;   // clockwise from up
    } cases[] = {{0, 0}, {1, -45}, {2, 45}};
    const double ways[] = {-45, 0, 45};
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        knob.frame = c.frame;
        artwork::Canvas drawn = artwork::draw(knob);
        auto pointer_at = [&](double degrees) {
            double a = degrees * std::numbers::pi / 180;
            return at(drawn, int(std::lround(20 + std::sin(a) * 11)), int(std::lround(20 - std::cos(a) * 11)));
        };
        for (double way : ways) EXPECT_EQ(bright(pointer_at(way)), way == c.degrees) << "pointing at " << way;
        // The words are ways, not names: nothing is written in the corners above the knob.
        for (int y = 0; y < 6; ++y)
            for (int x : {0, 2, 4, 6, 8, 10, 30, 32, 34, 36, 38}) EXPECT_LT(at(drawn, x, y).r, 100) << x << "," << y;
    }
}

}  // namespace
