// Needles as the simulator draws them: a needle with a scale table lies toward the table point of
// its value, whatever its instrument; one without turns its picture clockwise by its value, so
// that the bearing pointers, the heading bug, the course arrow and the bank pointers point where
// their formulas say.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "drawn_art.h"
#include "cockpit.h"
#include "draw.h"
#include "frame/gauge.h"
#include "render.h"
#include "walk.h"

namespace {
using namespace cvt;
namespace fs = std::filesystem;

constexpr double PI = std::numbers::pi;

using drawn::art;

// The colour most of a picture is drawn in.
u32 main_colour(const host::Image& picture) {
    std::map<u32, int> count;
    for (u32 px : picture.argb)
        if (px) ++count[px];
    u32 best = 0;
    for (auto [px, n] : count)
        if (!best || n > count[best]) best = px;
    return best;
}

bool near_colour(u32 a, u32 b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    return d < 90;
}

double clockwise_from_up(double dx, double dy) {
    double a = std::atan2(dx, -dy) * 180 / PI;
    return a < 0 ? a + 360 : a;
}

double apart(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// Where a needle lies in `shown`, in degrees clockwise from up: of the pixels between `inner` and
// `outer` from its pivot that have its picture's colour in `shown` but not in `other` (where it
// stands elsewhere), the mean direction of those in the thickest 30-degree sector, so that the
// head of a pointer across its card counts and its thinner tail does not. NaN: none.
double needle_lies(const host::Image& shown, const host::Image& other, const ElementBase& e, u32 colour, double inner,
                   double outer) {
    std::vector<double> directions;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            double dx = x + 0.5 - e.x, dy = y + 0.5 - e.y, r = std::hypot(dx, dy);
            if (r < inner || r > outer) continue;
            if (near_colour(shown.at(x, y), colour) && !near_colour(other.at(x, y), colour))
                directions.push_back(clockwise_from_up(dx, dy));
        }
    if (directions.empty()) return NAN;
    double best_at = 0;
    std::size_t best = 0;
    for (int centre = 0; centre < 360; ++centre) {
        std::size_t n = 0;
        for (double d : directions) n += apart(d, centre) <= 15;
        if (n > best) best = n, best_at = centre;
    }
    double sx = 0, sy = 0;
    for (double d : directions)
        if (apart(d, best_at) <= 15) sx += std::sin(d * PI / 180), sy += std::cos(d * PI / 180);
    return clockwise_from_up(sx, -sy);
}

host::Image drawn(host::Cockpit& c, const char* gauge) {
    host::Bitmaps bitmaps(art() / "bmp");
    return host::render_gauge(c, gauge, bitmaps);
}

u32 colour_of(const ElementBase& e) {
    host::Bitmaps bitmaps(art() / "bmp");
    return main_colour(bitmaps[e.bitmap_id]);
}

// Needles with a scale table, each set to values that it shows at points of its table.
struct OnScale {
    const char* gauge;
    int depth;
    u32 token;
    std::vector<f64> values;   // host values; each shows the value of a point of the table
};

const OnScale on_scale[] = {
    {"Airspeed", 9, TOKEN_IAS, {100, 250, 400}},
    {"Engn1", 5, TOKEN_ENG1_N1, {0, 100, 120}},
    {"Vsitcas", 2, TOKEN_VERTICAL_SPEED, {-6000 * 1.30048, 0, 2000 * 1.30048}},   // 1/256 m/s
    {"Radalt", 4, TOKEN_RADIO_HEIGHT, {0, 100 / 3.2808, 2500 / 3.2808}},            // metres
    {"Flapind", 2, TOKEN_FLAPS, {0, 9831, 16384}},
    {"Oat", 2, TOKEN_OAT, {-60, 0, 40}},
    {"Fuelc", 3, TOKEN_FUEL_QTY_CENTER, {0, 830}},
};

TEST(NeedlesDrawn, ANeedleWithAScaleTableLiesTowardTheTablePointOfItsValue) {
    for (const OnScale& k : on_scale) {
        SCOPED_TRACE(k.gauge);
        host::Cockpit c;
        c.place(k.gauge);
        c.word("battery_on") = 1;
        std::vector<host::Image> pictures;
        std::vector<double> expected;
        const ElementBase& e = *c.element(k.gauge, k.depth);
        ASSERT_EQ(e.kind, ELEMENT_NEEDLE);
        const auto& n = reinterpret_cast<const ElementNeedle&>(e);
        for (f64 v : k.values) {
            c.set(k.token, v);
            c.update();
            const f64 shown = c.shown(k.gauge, k.depth);
            const NeedleScalePoint* at = nullptr;
            for (u32 p = 0; p < n.scale_points; ++p)
                if (std::abs(n.scale[p].value - shown) < 1e-6 * (1 + std::abs(shown))) at = &n.scale[p];
            ASSERT_NE(at, nullptr) << "host value " << v << " shows " << shown << ", at no point of the table";
            expected.push_back(clockwise_from_up(at->x - e.x, at->y - e.y));
            pictures.push_back(drawn(c, k.gauge));
        }
        const double length = std::max(e.pivot_x, e.pivot_y);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            double lies = needle_lies(pictures[i], pictures[(i + 1) % pictures.size()], e, colour_of(e), 0.35 * length,
                                      0.85 * length);
            EXPECT_LT(apart(lies, expected[i]), 3) << "value " << k.values[i] << ": lies at " << lies << ", its point at "
                                                    << expected[i];
        }
    }
}

// Needles without a table: the value is the angle by which the picture turns from as drawn.
struct Pointing {
    std::vector<std::pair<u32, f64>> set;
    double degrees;   // where it points, clockwise from up
};
struct Pointer {
    const char* what;
    const char* gauge;
    int depth;
    double inner, outer;   // where its head lies, as parts of its length
    std::vector<Pointing> states;
};

const Pointer pointers[] = {
    // Bearings of the stations from the nose, whatever the heading; the other pointer stays put.
    {"RMI pointer 2 on the ADF", "Rmi", 7, 0.6, 1.0,
     {{{{TOKEN_HEADING, 30}, {TOKEN_NAV1_BEARING, 135}, {TOKEN_ADF_BEARING, 0}}, 0},
      {{{TOKEN_ADF_BEARING, 90}}, 90},
      {{{TOKEN_ADF_BEARING, 225}}, 225}}},
    {"RMI pointer 1 on NAV 1", "Rmi", 8, 0.6, 1.0,
     {{{{TOKEN_ADF_BEARING, 270}, {TOKEN_NAV1_BEARING, 45}}, 45},
      {{{TOKEN_NAV1_BEARING, 180}}, 180},
      {{{TOKEN_NAV1_BEARING, 300}}, 300}}},
    // Where the selected heading and the course stand on a card with the heading at the top. The
    // heading holds still within each case, and the card with it.
    {"heading bug at heading 030", "Hsi", 7, 0.85, 1.0,
     {{{{TOKEN_HEADING, 30}, {TOKEN_NAV1_COURSE, 30}, {TOKEN_HEADING_BUG, 120}}, 90.5},
      {{{TOKEN_HEADING_BUG, 300}}, 270.5},
      {{{TOKEN_HEADING_BUG, 345}}, 315.5}}},
    {"heading bug at heading 270", "Hsi", 7, 0.85, 1.0,
     {{{{TOKEN_HEADING, 270}, {TOKEN_NAV1_COURSE, 270}, {TOKEN_HEADING_BUG, 180}}, 270.5},
      {{{TOKEN_HEADING_BUG, 0}}, 90.5}}},
    {"course arrow at heading 030", "Hsi", 5, 0.75, 0.94,
     {{{{TOKEN_HEADING, 30}, {TOKEN_HEADING_BUG, 210}, {TOKEN_NAV1_COURSE, 120}}, 90.5},
      {{{TOKEN_NAV1_COURSE, 60}}, 30.5},
      {{{TOKEN_NAV1_COURSE, 230}}, 200.5}}},
    {"course arrow at heading 270", "Hsi", 5, 0.75, 0.94,
     {{{{TOKEN_HEADING, 270}, {TOKEN_HEADING_BUG, 90}, {TOKEN_NAV1_COURSE, 300}}, 30.5},
      {{{TOKEN_NAV1_COURSE, 135}}, 225.5}}},
    // Up with the wings level, turned clockwise by the bank value.
    {"attitude director's bank pointer", "Adi", 10, 0.8, 1.0,
     {{{{TOKEN_BANK_POINTER, 0}}, 0}, {{{TOKEN_BANK_POINTER, 30}}, 30}, {{{TOKEN_BANK_POINTER, -45}}, 315}}},
    {"standby bank pointer", "Adisafe", 2, 0.8, 1.0,
     {{{{TOKEN_BANK_POINTER, 20}}, 20}, {{{TOKEN_BANK_POINTER, -30}}, 330}, {{{TOKEN_BANK_POINTER, 0}}, 0}}},
};

TEST(NeedlesDrawn, PointersWithoutATablePointWhereTheirAnglesTurnThem) {
    for (const Pointer& k : pointers) {
        SCOPED_TRACE(k.what);
        host::Cockpit c;
        c.place(k.gauge);
        std::vector<host::Image> pictures;
        for (const Pointing& s : k.states) {
            for (auto [token, value] : s.set) c.set(token, value);
            c.update();
            pictures.push_back(drawn(c, k.gauge));
        }
        const ElementBase& e = *c.element(k.gauge, k.depth);
        ASSERT_EQ(e.kind, ELEMENT_NEEDLE);
        const double length = std::max(e.pivot_x, e.pivot_y);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            double lies = needle_lies(pictures[i], pictures[(i + 1) % pictures.size()], e, colour_of(e), k.inner * length,
                                      k.outer * length + 1);
            EXPECT_LT(apart(lies, k.states[i].degrees), 3) << "lies at " << lies << ", not " << k.states[i].degrees;
        }
    }
}

}  // namespace
