// Controls drawn as a pilot reads their positions: a switch thrown sideways, a lever up its
// slot, a lamp or pointer kept on a narrow panel, a guard over its switch, a selector under the
// areas that turn it.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "cockpit.h"
#include "draw.h"
#include "frame/gauge.h"
#include "walk.h"

namespace {
using namespace cvt;

// Where the brightest metal and ink of a drawn frame lie, relative to the picture's centre.
struct Spot {
    double dx = 0, dy = 0;
    int count = 0;
};

Spot bright_spot(const artwork::Canvas& c, int at_least = 215) {
    Spot s;
    double sx = 0, sy = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            std::size_t at = (std::size_t(y) * c.width + x) * 3;
            if (c.rgb[at] >= at_least && c.rgb[at + 1] >= at_least && c.rgb[at + 2] >= at_least) {
                sx += x;
                sy += y;
                ++s.count;
            }
        }
    if (s.count) s.dx = sx / s.count - c.width / 2.0, s.dy = sy / s.count - c.height / 2.0;
    return s;
}

artwork::Picture frame_of(artwork::Control control, std::vector<std::string> words, int frame, int width, int height) {
    artwork::Picture p;
    p.look = artwork::Look::frame;
    p.control = control;
    p.frames = int(words.size());
    p.frame = frame;
    p.words = std::move(words);
    p.width = width;
    p.height = height;
    return p;
}

TEST(LeversAndSwitchesDrawn, ThreePositionSwitchesLeanTheWayTheirFrameNames) {
    const struct {
        std::vector<std::string> words;
        int frame;
        int x_sign, y_sign;   // where the ball of the bat lies from the nut
    } cases[] = {
        {{"centre", "left", "right"}, 1, -1, 0},
        {{"centre", "left", "right"}, 2, +1, 0},
        {{"centre", "left", "right"}, 0, 0, 0},
        {{"centre", "down", "up"}, 1, 0, +1},
        {{"centre", "down", "up"}, 2, 0, -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.words[std::size_t(k.frame)]);
        Spot s = bright_spot(artwork::draw(frame_of(artwork::Control::toggle, k.words, k.frame, 40, 40)));
        ASSERT_GT(s.count, 0);
        auto sign = [](double v) { return v > 3 ? 1 : v < -3 ? -1 : 0; };
        EXPECT_EQ(sign(s.dx), k.x_sign) << s.dx;
        EXPECT_EQ(sign(s.dy), k.y_sign) << s.dy;
    }
}

TEST(LeversAndSwitchesDrawn, LeverClimbsItsSlotFrameByFrameWithItsDetentsNamedBeside) {
    const std::vector<std::string> flaps = {"UP", "6", "11", "18", "25", "42"};
    double below = 1e9;
    for (int f = 0; f < int(flaps.size()); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        artwork::Canvas c = artwork::draw(frame_of(artwork::Control::lever, flaps, f, 40, 80));
        // The grip: the bright metal right of the names.
        double sy = 0;
        int n = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = c.width / 2; x < c.width; ++x)
                if (c.rgb[(std::size_t(y) * c.width + x) * 3] >= 190) sy += y, ++n;
        ASSERT_GT(n, 0);
        EXPECT_LT(sy / n, below) << "each frame stands higher than the one before";
        below = sy / n;
    }
    auto names_drawn = [](const std::vector<std::string>& words) {
        artwork::Canvas c = artwork::draw(frame_of(artwork::Control::lever, words, 0, 40, 80));
        int ink = 0;
        for (int y = 0; y < c.height / 2; ++y)   // above the grip, at the bottom in frame 0
            for (int x = 0; x < c.width / 3; ++x) ink += c.rgb[(std::size_t(y) * c.width + x) * 3] > 120;
        return ink;
    };
    EXPECT_GT(names_drawn(flaps), 20);
    EXPECT_EQ(names_drawn({"", "", "", "", "", ""}), 0) << "a lever without names keeps its slot in the middle";
}

TEST(LeversAndSwitchesDrawn, PointersTurnTowardTheScaleTheirWordsName) {
    const struct {
        const char* way;
        double dx, dy;   // from the picture's centre to the ink's, in the tip's direction
    } cases[] = {{"", +1, 0}, {"up", 0, -1}, {"left", -1, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.way);
        artwork::Picture p;
        p.look = artwork::Look::slider;
        p.width = 24;
        p.height = 24;
        if (*k.way) p.words = {k.way};
        Spot s = bright_spot(artwork::draw(p));
        ASSERT_GT(s.count, 0);
        // A triangle's ink lies toward its base, away from its tip.
        EXPECT_NEAR(s.dx, -k.dx * 4, 1.5);
        EXPECT_NEAR(s.dy, -k.dy * 4, 1.5);
    }
}

TEST(LeversAndSwitchesDrawn, LampsAndPointersWithoutAnAreaStayInsideTheirGauge) {
    host::Module m(host::module_path());
    artwork::Plan plan = artwork::plan_pictures(m.linkage());
    std::map<s32, const artwork::Picture*> by_id;
    for (const artwork::Picture& p : plan.pictures) by_id[p.id] = &p;
    // Narrow gauges whose lamps stand near the right edge: the speed brake lamp, the hydraulic
    // warning column, the right lift-dumper lamp, the flight recorder's quadrant lamps; the APU
    // lamp and the marker lamp, each alone on a gauge narrower than the shared lamp; and the
    // stabiliser trim's pointer that slides up and down its right edge.
    const struct {
        const char* gauge;
        int narrowest;   // wide enough for its legend
    } cases[] = {{"Sbrakelg", 24}, {"Fowarn", 24}, {"Liftdump", 24}, {"Flightrec", 24},
                 {"Apulg", 18},    {"Markers", 18}, {"Stabind", 12}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.gauge);
        const GaugeHeader* g = m.gauge(k.gauge);
        ASSERT_NE(g, nullptr);
        int checked = 0;
        for (const ElementBase* e = g->elements[0]->children[0]; e; e = e->children ? e->children[0] : nullptr) {
            bool lamp = e->kind == ELEMENT_ICON && (e->image_flags & IMAGE_BRIGHT);
            bool column = e->kind == ELEMENT_SLIDER && reinterpret_cast<const ElementSlider*>(e)->scale_x == 0;
            if (!lamp && !column) continue;
            ++checked;
            const artwork::Picture& p = *by_id.at(e->bitmap_id);
            EXPECT_LT(e->x + p.width, int(g->width)) << "the picture at " << e->x << " is " << p.width << " wide";
            EXPECT_GE(p.width, k.narrowest);
        }
        EXPECT_GT(checked, 0);
    }
}

// The area of a gauge's mouse list at an index, in the gauge's pixels (these have no parents).
artwork::Box area_at(const GaugeHeader& g, int index) {
    const MouseArea* a = g.mouse;
    for (int n = 0; a->kind != MOUSE_AREA_END; ++a)
        if (a->kind == MOUSE_AREA_CHILD && n++ == index) return {a->x, a->y, a->width, a->height};
    return {};
}

TEST(LeversAndSwitchesDrawn, AGuardCoversItsSwitchAndASelectorStandsUnderTheAreasThatTurnIt) {
    host::Module m(host::module_path());
    artwork::Plan plan = artwork::plan_pictures(m.linkage());
    auto picture = [&](s32 id) -> const artwork::Picture& {
        for (const artwork::Picture& p : plan.pictures)
            if (p.id == id) return p;
        throw std::out_of_range(std::to_string(id));
    };
    const struct {
        const char* gauge;
        s32 guard;
        int x, y;          // where the guard's icon stands
        int switch_area;   // the guarded switch's area
    } guards[] = {{"Tempcon", pictures_of("Tempcon") + 20, 76, 96, 5}, {"Ctr", pictures_of("Ctr") + 10, 130, 20, 4}};
    for (const auto& k : guards) {
        SCOPED_TRACE(k.gauge);
        const artwork::Picture& p = picture(k.guard);
        artwork::Box s = area_at(*m.gauge(k.gauge), k.switch_area);
        EXPECT_LE(k.x, s.x);
        EXPECT_LE(k.y, s.y);
        EXPECT_GE(k.x + p.width, s.x + s.width);
        EXPECT_GE(k.y + p.height, s.y + s.height);
    }
    // The start selector at (70, 90): its three areas side by side from x 60 to 120, y 90 to 130.
    const artwork::Picture& knob = picture(pictures_of("Engstart") + 10);
    EXPECT_EQ(70 + knob.width / 2, 90);
    EXPECT_EQ(90 + knob.height / 2, 110);
    artwork::Canvas c = artwork::draw(knob);
    EXPECT_NE(c.pixels[std::size_t(knob.height / 2) * knob.width + knob.width / 2], 0) << "the knob at its middle";
}

}  // namespace
