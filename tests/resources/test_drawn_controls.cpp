// Controls the generator draws from their words: a selector that only turns, a push button
// that has no picture of its own, painted on its panel, a lever thrown sideways, and small round
// lamps, alone on a panel or set in a push button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cockpit.h"
#include "draw.h"
#include "frame/gauge.h"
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
bool white(Colour c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool nothing(Colour c) { return c.r == 0 && c.g == 0 && c.b == 0; }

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

artwork::Picture frame_of(artwork::Control control, int width, int height, std::vector<std::string> words) {
    artwork::Picture p;
    p.look = artwork::Look::frame;
    p.control = control;
    p.width = width;
    p.height = height;
    p.frames = int(words.size());
    p.words = std::move(words);
    return p;
}

TEST(DrawnLevers, SidewaysLeverLiesOnTheSideItsWordSays) {
    artwork::Picture lever = frame_of(artwork::Control::toggle, 28, 20, {"left", "right"});
    auto ball_on = [](const artwork::Canvas& c, int from, int to) {
        int lit = 0;
        for (int y = 6; y < 14; ++y)
            for (int x = from; x < to; ++x) lit += white(at(c, x, y));
        return lit;
    };
    lever.frame = 0;
    artwork::Canvas left = artwork::draw(lever);
    lever.frame = 1;
    artwork::Canvas right = artwork::draw(lever);
    EXPECT_GT(ball_on(left, 0, 8), 2);
    EXPECT_EQ(ball_on(left, 20, 28), 0);
    EXPECT_GT(ball_on(right, 20, 28), 2);
    EXPECT_EQ(ball_on(right, 0, 8), 0);
}

TEST(DrawnLamps, RoundLampLightsInItsCornerInItsTintAndShowsNothingAroundIt) {
    artwork::Picture dot = frame_of(artwork::Control::dot, 36, 20, {"", "on"});
    dot.tint = artwork::Tint::blue;
    dot.lamp = true;
    dot.frame = 1;
    artwork::Canvas lit = artwork::draw(dot);
    Colour centre = at(lit, 5, 5);
    EXPECT_GT(centre.b, 200);
    EXPECT_LT(centre.r, 140);
    for (int x : {14, 20, 30, 35}) EXPECT_TRUE(nothing(at(lit, x, 10))) << "beside the lamp, at " << x;
    EXPECT_TRUE(nothing(at(lit, 5, 16))) << "below the lamp";
}

TEST(DrawnLamps, RoundLampInAButtonSitsOnItsCapDarkOrLit) {
    artwork::Picture button = frame_of(artwork::Control::dot, 28, 22, {"", "on"});
    button.tint = artwork::Tint::green;
    button.frame = 0;
    artwork::Canvas dark = artwork::draw(button);
    button.frame = 1;
    artwork::Canvas lit = artwork::draw(button);
    for (const artwork::Canvas* c : {&dark, &lit}) EXPECT_FALSE(nothing(at(*c, 3, 3))) << "the cap is painted";
    EXPECT_LT(at(dark, 14, 11).g, 60);
    Colour lens = at(lit, 14, 11);
    EXPECT_GT(lens.g, 180);
    EXPECT_LT(lens.r, 120);
}

// The totaliser's dots stand close together above its displays: each no larger than the lamp,
// its dark face painted on the panel where it stands.
TEST(DrawnLamps, TotaliserDotsAreAsSmallAsTheLampWithTheirFacesOnThePanel) {
    host::Module m(host::module_path());
    artwork::Plan plan = artwork::plan_pictures(m.linkage());
    const cvt::s32 panel = cvt::pictures_of("Ffsys");
    auto picture = [&](cvt::s32 id) {
        auto it = std::find_if(plan.pictures.begin(), plan.pictures.end(), [id](const artwork::Picture& p) { return p.id == id; });
        EXPECT_NE(it, plan.pictures.end()) << id;
        return it == plan.pictures.end() ? artwork::Picture{} : *it;
    };
    for (cvt::s32 dot : {panel + 20, panel + 30}) {
        artwork::Picture p = picture(dot);
        EXPECT_EQ(p.control, artwork::Control::dot);
        EXPECT_EQ(p.width, 10);
        EXPECT_EQ(p.height, 10);
    }
    artwork::Picture background = picture(panel);
    int faces = 0;
    for (const artwork::Socket& s : background.sockets) faces += s.control == artwork::Control::dot && s.box.width == 10;
    EXPECT_EQ(faces, 4) << "two dots a side";
}

// The SHUT lamp's unlit copy does not glow, yet its picture, a lamp elsewhere, shows nothing when
// dark: its lens is painted on the panel so that the dark lamp is still seen.
TEST(DrawnLamps, DarkShutLampLeavesItsLensOnThePanelThoughItsCopyDoesNotGlow) {
    host::Module m(host::module_path());
    artwork::Plan plan = artwork::plan_pictures(m.linkage());
    auto it = std::find_if(plan.pictures.begin(), plan.pictures.end(),
                           [](const artwork::Picture& p) { return p.id == cvt::pictures_of("Fuelshut"); });
    ASSERT_NE(it, plan.pictures.end());
    ASSERT_EQ(it->sockets.size(), 1u);
    const artwork::Socket& lens = it->sockets[0];
    EXPECT_EQ(lens.box.x, 8);
    EXPECT_EQ(lens.box.y, 8);
    EXPECT_NE(lens.words.find("SHUT"), std::string::npos);
}

}  // namespace
