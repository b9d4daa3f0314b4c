// Needles about one pivot: those that read one scale share one dial, those that read scales of
// their own each get theirs on one face, drawn where the needles point; a sub-dial's marks show
// over the dial it lies in; a red mark is red and a coloured arc runs between its values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cockpit.h"
#include "draw.h"
#include "../instruments/dial.h"
#include "walk.h"

namespace {
using namespace cvt;

struct Panels {
    host::Module module{host::module_path()};
    artwork::Plan plan = artwork::plan_pictures(module.linkage());

    const artwork::Picture& background(const std::string& gauge) const {
        for (const artwork::Picture& p : plan.pictures)
            if (p.look == artwork::Look::background && p.gauge == gauge) return p;
        throw std::runtime_error("no background of " + gauge);
    }
    static std::vector<const artwork::Dial*> about(const artwork::Picture& p, double x, double y) {
        std::vector<const artwork::Dial*> out;
        for (const artwork::Dial& d : p.dials)
            if (d.x == x && d.y == y) out.push_back(&d);
        return out;
    }
};

Panels& panels() {
    static Panels p;
    return p;
}

TEST(ArtworkDialScales, NeedlesAboutOnePivotShareADialOnlyWhenTheyReadOneScale) {
    struct Case {
        const char* gauge;
        double x, y;
        std::size_t dials;
    };
    const Case cases[] = {
        {"Fuelrl", 73, 60, 2},    // left and right tanks on either side
        {"Thleft", 225, 40, 2},   // the brake temperatures of both wheels
        {"Diffpress", 58, 58, 2}, // altitude inside the differential pressure
        {"Altimeter", 58, 58, 1}, // the pointers read the hundreds' figures
        {"Clock", 47, 47, 1},     // hands of full turns
        {"Radalt", 45, 45, 1},    // the bug on its needle's scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        std::vector<const artwork::Dial*> dials = Panels::about(panels().background(c.gauge), c.x, c.y);
        ASSERT_EQ(dials.size(), c.dials);
        for (const artwork::Dial* d : dials) EXPECT_EQ(d->shared_face, c.dials > 1);
        if (c.dials == 2) {
            // Each keeps its own table: the zero of one stands elsewhere than the other's.
            const artwork::Mark &a = dials[0]->marks.front(), &b = dials[1]->marks.front();
            EXPECT_TRUE(a.x != b.x || a.y != b.y);
        }
    }
}

TEST(ArtworkDialScales, NeedlesOfOnePictureTakeTheirOwnGroupOfWords) {
    // The oil column's three needles share a picture: fuel temperature, oil temperature, oil pressure.
    const artwork::Picture& p = panels().background("Eng1ins");
    auto words_at = [&](double y) {
        std::vector<const artwork::Dial*> d = Panels::about(p, 37, y);
        EXPECT_EQ(d.size(), 1u);
        std::vector<std::pair<double, std::string>> out;
        for (const artwork::Label& l : d.at(0)->labels) out.push_back({l.value, l.text});
        return out;
    };
    auto has = [](const std::vector<std::pair<double, std::string>>& w, double v, const std::string& t) {
        return std::find(w.begin(), w.end(), std::pair{v, t}) != w.end();
    };
    EXPECT_TRUE(has(words_at(150), 400, "0"));     // the fuel needle's 400 is 0 degrees
    EXPECT_TRUE(has(words_at(100), 0, "0"));
    EXPECT_TRUE(has(words_at(100), -4681, "-40"));
    EXPECT_TRUE(has(words_at(50), 32768, "100"));
    EXPECT_FALSE(has(words_at(50), -4681, "-40"));
}

// The brightness of the pixel that holds a point, 0 to 255.
int light(const artwork::Canvas& c, double x, double y) {
    std::size_t at = (std::size_t(std::floor(y)) * c.width + std::size_t(std::floor(x))) * 3;
    return std::max({c.rgb[at], c.rgb[at + 1], c.rgb[at + 2]});
}

// A point on a dial's ticks, where the needle stands at a scale point.
std::pair<double, double> on_tick(const artwork::Dial& d, const artwork::Mark& m) {
    double a = std::atan2(m.x - d.x, -(m.y - d.y)), r = d.radius + 1;
    return {d.x + std::sin(a) * r, d.y - std::cos(a) * r};
}

TEST(ArtworkDialScales, EveryScaleIsDrawnOverEveryFace) {
    // Both tanks' end ticks, both wheels' brake temperature ticks, and the pressure-ratio
    // sub-dial below the N2 dial.
    for (const char* gauge : {"Fuelrl", "Thleft", "Eng1n2", "Engn1"}) {
        SCOPED_TRACE(gauge);
        const artwork::Picture& p = panels().background(gauge);
        artwork::Canvas c = artwork::draw(p);
        for (const artwork::Dial& d : p.dials)
            for (const artwork::Mark& m : {d.marks.front(), d.marks.back()}) {
                auto [x, y] = on_tick(d, m);
                EXPECT_GT(light(c, x, y), 150) << "tick of " << m.value << " at " << x << "," << y;
            }
    }
}

TEST(ArtworkDialScales, ARedMarkIsDrawnRed) {
    // N1 is red beyond 100 %.
    const artwork::Picture& p = panels().background("Engn1");
    artwork::Canvas c = artwork::draw(p);
    std::vector<const artwork::Dial*> n1 = Panels::about(p, 38, 44);
    ASSERT_EQ(n1.size(), 1u);
    bool red_label = false;
    for (const artwork::Label& l : n1[0]->labels) red_label = red_label || l.red;
    ASSERT_TRUE(red_label);
    int red = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            std::size_t at = (std::size_t(y) * c.width + x) * 3;
            if (c.rgb[at] > 180 && c.rgb[at + 1] < 90 && c.rgb[at + 2] < 90) ++red;
        }
    EXPECT_GT(red, 3);
}

TEST(ArtworkDialScales, ColouredArcsRunAlongTheScaleBetweenTheirValues) {
    // The duct's normal pressure in green from 20 to 60 psi; the engine anti-ice air green from 30
    // to 60 and red beyond 70. Tenths of a psi.
    struct Case {
        const char* gauge;
        int depth;                  // the needle that reads the dial
        double value;
        char colour;                // 'g' green, 'r' red, '-' neither
    };
    const Case cases[] = {
        {"Grdpsi", 2, 150, '-'}, {"Grdpsi", 2, 250, 'g'}, {"Grdpsi", 2, 550, 'g'}, {"Grdpsi", 2, 650, '-'},
        {"Icepsi", 2, 250, '-'}, {"Icepsi", 2, 350, 'g'}, {"Icepsi", 2, 550, 'g'}, {"Icepsi", 2, 650, '-'},
        {"Icepsi", 2, 750, 'r'}, {"Icepsi", 2, 950, 'r'}, {"Icepsi", 3, 450, 'g'}, {"Icepsi", 3, 850, 'r'},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.gauge) + " at " + std::to_string(k.value));
        const ElementBase* e = panels().module.gauge(k.gauge)->elements[0];
        for (int d = 0; d < k.depth; ++d) e = e->children[0];
        const artwork::Picture& p = panels().background(k.gauge);
        std::vector<const artwork::Dial*> dial = Panels::about(p, e->x, e->y);
        ASSERT_EQ(dial.size(), 1u);
        artwork::Canvas c = artwork::draw(p);
        // Along the needle's line at that value, just inside the ticks.
        double a = instruments_test::needle_angle(e, k.value) * std::numbers::pi / 180;
        char seen = '-';
        for (double r = dial[0]->radius - 6; r <= dial[0]->radius + 2; r += 0.5) {
            std::size_t at = (std::size_t(std::floor(e->y - std::cos(a) * r)) * c.width +
                              std::size_t(std::floor(e->x + std::sin(a) * r))) * 3;
            int red = c.rgb[at], green = c.rgb[at + 1], blue = c.rgb[at + 2];
            if (green > 150 && red < 120 && blue < 150) seen = 'g';
            if (red > 180 && green < 90 && blue < 90) seen = 'r';
        }
        EXPECT_EQ(seen, k.colour);
    }
}

}  // namespace
