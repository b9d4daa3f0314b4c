// The flight instruments as the host draws them from the module's pictures, read as a pilot
// reads them: the compass cards show the heading at the top, the deviation bar lies along the
// course arrow, the RMI's knobs show whole over their areas, the altimeter's drums read the
// altitude clear of the pointer's hub, the attitude spheres fill their opening and show sky and
// ground where the aircraft's attitude puts them, and the command bars and the rising runway over
// the sphere move the way a pilot is to fly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "drawn_art.h"
#include "cockpit.h"
#include "draw.h"
#include "frame/gauge.h"
#include "render.h"
#include "resources/pictures.h"
#include "walk.h"

namespace {
using namespace cvt;
namespace fs = std::filesystem;

using drawn::art;

host::Image drawn(host::Cockpit& c, const char* gauge) {
    host::Bitmaps bitmaps(art() / "bmp");
    return host::render_gauge(c, gauge, bitmaps);
}

int channel(u32 argb, int shift) { return int((argb >> shift) & 0xFF); }

// ---- compass cards ------------------------------------------------------------------------

// The pixels of a word's box on a card, `radius` out from the centre at `angle` degrees clockwise
// from the top, turned upright (the card's words stand upright towards its centre).
std::vector<u32> word_box(const host::Image& im, int cx, int cy, double radius, double angle, int w, int h) {
    const double a = angle * std::numbers::pi / 180, ca = std::cos(a), sa = std::sin(a);
    std::vector<u32> out;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            double ox = i + 0.5 - w / 2.0, oy = j + 0.5 - h / 2.0 - radius;
            int x = int(std::floor(cx + ox * ca - oy * sa)), y = int(std::floor(cy + ox * sa + oy * ca));
            out.push_back(im.at(x, y));
        }
    return out;
}

double difference(const std::vector<u32>& a, const std::vector<u32>& b) {
    double d = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        for (int s : {0, 8, 16}) d += std::abs(channel(a[k], s) - channel(b[k], s));
    return d;
}

TEST(CompassCards, ShowTheHeadingAtTheTop) {
    // Each card's centre, and how far out its words stand (the card's radius less a quarter).
    const struct {
        const char* gauge;
        int cx, cy;
        double radius, size;
    } cards[] = {{"Hsi", 91, 91, 0.72 * 59.5, 9.9}, {"Rmi", 70, 60, 0.72 * 49.5, 8.2}};
    for (const auto& card : cards) {
        SCOPED_TRACE(card.gauge);
        host::Cockpit c;
        c.place(card.gauge);
        // Pointers, bug and arrow on the diagonals, clear of the words at the four quarters.
        auto heading_at = [&](f64 heading) {
            c.set(TOKEN_HEADING, heading);
            c.set(TOKEN_NAV1_COURSE, heading + 45);
            c.set(TOKEN_HEADING_BUG, heading + 45);
            c.set(TOKEN_NAV1_BEARING, 45);
            c.set(TOKEN_ADF_BEARING, 45);
            c.update(2);
            return drawn(c, card.gauge);
        };
        const int w = 2 * int(card.size), h = 2 * int(0.7 * card.size);   // even: the box turns onto whole pixels
        host::Image north = heading_at(0);
        std::vector<std::vector<u32>> quarters;   // N, E, S, W as they stand at heading 0
        for (double a : {0, 90, 180, 270}) quarters.push_back(word_box(north, card.cx, card.cy, card.radius, a, w, h));
        for (int q = 1; q < 4; ++q) {
            host::Image turned = heading_at(90.0 * q);
            std::vector<u32> top = word_box(turned, card.cx, card.cy, card.radius, 0, w, h);
            for (int other = 0; other < 4; ++other) {
                if (other == q) continue;
                EXPECT_LT(difference(top, quarters[q]), difference(top, quarters[other]))
                    << "heading " << 90 * q << ": the word of " << 90 * q << " at the top, not that of " << 90 * other;
            }
        }
    }
}

// ---- the deviation bar ----------------------------------------------------------------------

struct Bar {
    int pixels = 0;
    double x = 0, y = 0;   // middle
    double angle = 0;      // of its long side, clockwise from the top, -90 to 90
};

bool amber(u32 p) { return channel(p, 16) > 200 && channel(p, 8) > 110 && channel(p, 8) < 210 && channel(p, 0) < 90; }

// The amber bar's pixels, those amber on the card that are not with the bar moved out of sight
// (the card's letters and the course arrow stay): their middle and the direction of their long
// side.
Bar deviation_bar(const host::Image& im, const host::Image& without) {
    Bar b;
    std::vector<std::pair<double, double>> at;
    for (int y = 31; y < 151; ++y)
        for (int x = 31; x < 151; ++x)
            if (amber(im.at(x, y)) && !amber(without.at(x, y))) at.emplace_back(x, y);
    b.pixels = int(at.size());
    if (at.empty()) return b;
    for (auto [x, y] : at) b.x += x, b.y += y;
    b.x /= double(at.size()), b.y /= double(at.size());
    double xx = 0, yy = 0, xy = 0;
    for (auto [x, y] : at) xx += (x - b.x) * (x - b.x), yy += (y - b.y) * (y - b.y), xy += (x - b.x) * (y - b.y);
    double axis = 0.5 * std::atan2(2 * xy, xx - yy);   // from +x toward +y (down)
    b.angle = axis * 180 / std::numbers::pi + 90;
    if (b.angle > 90) b.angle -= 180;
    return b;
}

TEST(DeviationBar, LiesAlongTheCourseArrowAndMovesAcrossIt) {
    // The arrow turns clockwise by course - heading + 0.5; a deviation to the right moves the bar
    // to the right of the arrow, square to it, 127 x 0.14 pixels a unit.
    const struct {
        f64 heading, course, cdi;
    } cases[] = {{0, 30, 0}, {0, 330, 0}, {90, 60, 0}, {200, 245, 1}, {0, 300, -1}};
    host::Cockpit c;
    c.place("Hsi");
    for (const auto& k : cases) {
        SCOPED_TRACE("heading " + std::to_string(k.heading) + ", course " + std::to_string(k.course) + ", deviation " +
                     std::to_string(k.cdi));
        c.set(TOKEN_HEADING, k.heading);
        c.set(TOKEN_NAV1_COURSE, k.course);
        c.set(TOKEN_HSI_CDI, 100);   // the bar far off the card
        c.update();
        host::Image without = drawn(c, "Hsi");
        c.set(TOKEN_HSI_CDI, k.cdi);
        c.update();
        Bar b = deviation_bar(drawn(c, "Hsi"), without);
        ASSERT_GT(b.pixels, 60);
        double arrow = std::remainder(k.course - k.heading + 0.5, 180.0);
        EXPECT_NEAR(std::remainder(b.angle - arrow, 180.0), 0, 3);
        const double a = arrow * std::numbers::pi / 180, across = (b.x - 91) * std::cos(a) + (b.y - 91) * std::sin(a),
                     along = (b.x - 91) * std::sin(a) - (b.y - 91) * std::cos(a);
        EXPECT_NEAR(across, k.cdi * 127 * 0.14, 1.5) << "to the right of the arrow";
        EXPECT_NEAR(along, 0, 1.5);
    }
}

// ---- the RMI's source knobs -------------------------------------------------------------------

// The pixels of an icon's frame that the drawn gauge does not show as the frame draws them.
int hidden_pixels(const host::Image& gauge, const ElementBase& icon, const host::Image& frame) {
    int n = 0;
    for (int j = 0; j < frame.height; ++j)
        for (int i = 0; i < frame.width; ++i)
            if (frame.at(i, j) != 0) n += gauge.at(icon.x + i, icon.y + j) != frame.at(i, j);
    return n;
}

TEST(RmiKnobs, ShowWholeAndEachAreaTurnsTheKnobUnderIt) {
    // With distances in both DME windows and the pointers on their bearings, a knob's every
    // pixel shows in either position, and a click on its area turns that knob and no other.
    host::Cockpit c;
    c.place("Rmi");
    c.set(TOKEN_DME1_DISTANCE, 188.8);
    c.set(TOKEN_DME2_DISTANCE, 188.8);
    c.set(TOKEN_NAV1_BEARING, 225);
    c.set(TOKEN_ADF_BEARING, 135);
    c.set(TOKEN_NAV2_BEARING, 225);
    c.update();
    std::vector<int> knobs;   // depths in the unlit layer
    for (int d = 1; d < c.chain_length("Rmi") && knobs.size() < 2; ++d)
        if (c.element("Rmi", d)->bitmap_id == pictures::ROTARY_KNOB) knobs.push_back(d);
    ASSERT_EQ(knobs.size(), 2u);
    ASSERT_EQ(c.area_count("Rmi"), 2);
    host::Bitmaps bitmaps(art() / "bmp");
    for (int a = 0; a < 2; ++a) {
        SCOPED_TRACE("area " + std::to_string(a));
        const double before[] = {c.shown("Rmi", knobs[0]), c.shown("Rmi", knobs[1])};
        ASSERT_TRUE(c.click("Rmi", a));
        c.update();
        const host::Image im = drawn(c, "Rmi");
        int turned = -1;
        for (int k = 0; k < 2; ++k) {
            const ElementBase& knob = *c.element("Rmi", knobs[std::size_t(k)]);
            const double frame = c.shown("Rmi", knobs[std::size_t(k)]);
            EXPECT_EQ(hidden_pixels(im, knob, bitmaps[knob.bitmap_id + s32(frame)]), 0) << "knob at depth " << knobs[std::size_t(k)];
            if (frame != before[k]) {
                EXPECT_EQ(turned, -1) << "one knob turns";
                turned = k;
            }
        }
        ASSERT_NE(turned, -1);
        const ElementBase& knob = *c.element("Rmi", knobs[std::size_t(turned)]);
        const host::Image& picture = bitmaps[knob.bitmap_id];
        const MouseArea& box = c.area("Rmi", a);
        const int mx = knob.x + picture.width / 2, my = knob.y + picture.height / 2;
        EXPECT_TRUE(mx > box.x && mx < box.x + box.width && my > box.y && my < box.y + box.height)
            << "the knob's middle in its area";
    }
}

// ---- the altimeter's drums -------------------------------------------------------------------

// What a drum reads: the strip's place in its window, counted in the strip's numbers from its
// top (1.5 is half way from the second number to the third). The numbers are found as the bands
// of ink down the strip's picture; the strip's place as the offset at which it matches the window
// best inside its bezel (the pointer may cross it).
double drum_reading(const host::Image& gauge, const ElementMovingImage& m, host::Bitmaps& bitmaps) {
    const host::Image& strip = bitmaps[m.base.bitmap_id];
    const host::Image& window = bitmaps[m.base.bitmap_id + 1];
    std::vector<double> numbers;
    for (int y = 0, from = -1; y <= strip.height; ++y) {
        bool ink = false;
        for (int x = 0; y < strip.height && x < strip.width && !ink; ++x) {
            u32 p = strip.at(x, y);
            ink = channel(p, 16) + channel(p, 8) + channel(p, 0) > 450;
        }
        if (ink && from < 0) from = y;
        if (!ink && from >= 0) numbers.push_back((from + y - 1) / 2.0), from = -1;
    }
    int best = -1, most = -1;
    for (int o = 0; o + window.height <= strip.height; ++o) {
        int same = 0;
        for (int j = 3; j < window.height - 3; ++j)
            for (int i = 3; i < window.width - 3; ++i) same += gauge.at(m.base.x + i, m.base.y + j) == strip.at(i, o + j);
        if (same > most) most = same, best = o;
    }
    double middle = best + window.height / 2.0;
    for (std::size_t k = 0; k + 1 < numbers.size(); ++k)
        if (middle >= numbers[k] && middle <= numbers[k + 1]) return k + (middle - numbers[k]) / (numbers[k + 1] - numbers[k]);
    return std::numeric_limits<double>::quiet_NaN();
}

TEST(AltimeterDrums, ReadTheAltitude) {
    // Ten thousands and thousands step; the hundreds roll through a thousand feet and the tens
    // drum's numbers 00 to 90 through a hundred.
    const struct {
        f64 feet;
        double ten_thousands, thousands, hundreds, tens;
    } cases[] = {{985, 0, 0, 9.85, 8.5}, {5550, 0, 5, 5.5, 5}, {18520, 1, 8, 5.2, 2}};
    host::Cockpit c;
    c.place("Altimeter");
    std::vector<const ElementMovingImage*> drums;   // the unlit layer's, left to right
    for (int d = 1; d < c.chain_length("Altimeter") && drums.size() < 4; ++d) {
        const ElementBase* e = c.element("Altimeter", d);
        const auto* m = reinterpret_cast<const ElementMovingImage*>(e);
        if (e->kind == ELEMENT_MOVING_IMAGE && m->source_y.token == TOKEN_ALTITUDE) drums.push_back(m);
    }
    ASSERT_EQ(drums.size(), 4u);
    host::Bitmaps bitmaps(art() / "bmp");
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.feet) + " ft");
        c.set(TOKEN_ALTITUDE, k.feet);
        c.update();
        host::Image im = host::render_gauge(c, "Altimeter", bitmaps);
        const double expected[] = {k.ten_thousands, k.thousands, k.hundreds, k.tens};
        const char* names[] = {"ten thousands", "thousands", "hundreds", "tens"};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(drum_reading(im, *drums[std::size_t(i)], bitmaps), expected[i], 0.1) << names[i];
    }
}

// The pixels of a drum's window that show neither the window nor the strip where it stands best
// (a channel off by more than a blend of neighbouring rows would make it).
int covered_pixels(const host::Image& gauge, const ElementMovingImage& m, host::Bitmaps& bitmaps) {
    const host::Image& strip = bitmaps[m.base.bitmap_id];
    const host::Image& window = bitmaps[m.base.bitmap_id + 1];
    auto off = [&](int o, int i, int j) {
        u32 want = window.at(i, j) != 0 ? window.at(i, j) : strip.at(i, o + j), got = gauge.at(m.base.x + i, m.base.y + j);
        int d = 0;
        for (int s : {0, 8, 16}) d = std::max(d, std::abs(channel(want, s) - channel(got, s)));
        return d > 24;
    };
    int least = window.width * window.height;
    for (int o = 0; o + window.height <= strip.height; ++o) {
        int n = 0;
        for (int j = 0; j < window.height; ++j)
            for (int i = 0; i < window.width; ++i) n += off(o, i, j);
        least = std::min(least, n);
    }
    return least;
}

TEST(AltimeterDrums, TheHubLeavesTheCounterClear) {
    // With the pointer straight up, its body and counterweight stand in line with the hub, so
    // nothing of it may lie over a drum's window.
    host::Cockpit c;
    c.place("Altimeter");
    c.set(TOKEN_BATTERY_MASTER, 1);
    host::Bitmaps bitmaps(art() / "bmp");
    for (f64 feet : {5000.0, 18000.0}) {
        SCOPED_TRACE(std::to_string(feet) + " ft");
        c.set(TOKEN_ALTITUDE, feet);
        c.update();
        host::Image im = host::render_gauge(c, "Altimeter", bitmaps);
        int drums = 0;
        for (int d = 1; d < c.chain_length("Altimeter") && drums < 4; ++d) {
            const auto* m = reinterpret_cast<const ElementMovingImage*>(c.element("Altimeter", d));
            if (m->base.kind != ELEMENT_MOVING_IMAGE || m->source_y.token != TOKEN_ALTITUDE) continue;
            ++drums;
            EXPECT_EQ(covered_pixels(im, *m, bitmaps), 0) << "the drum at x " << m->base.x;
        }
        EXPECT_EQ(drums, 4);
    }
}

// ---- the attitude spheres ---------------------------------------------------------------------

bool sky(u32 p) { return channel(p, 0) > 150 && channel(p, 16) < 100; }
bool ground(u32 p) { return channel(p, 16) > 100 && channel(p, 0) < 60; }

TEST(AttitudeSpheres, ShowSkyAndGroundWhereTheAttitudePutsThem) {
    // The host's pitch is positive nose down and its bank positive to the left, in degrees. Points
    // from the miniature aircraft: nose up, the sky comes down past it; in a right bank the
    // horizon's right end rises above it.
    const struct {
        const char* what;
        f64 pitch, bank;
        int dx, dy;
        bool sky;
    } cases[] = {
        {"level: ground below", 0, 0, 30, 12, false},
        {"level: sky above", 0, 0, -30, -12, true},
        {"nose up: sky below", -10, 0, 30, 12, true},
        {"nose down: ground above", 10, 0, -30, -12, false},
        {"right bank: ground on the right above", 0, -30, 30, -10, false},
        {"right bank: sky on the left below", 0, -30, -30, 10, true},
        {"left bank: sky on the right below", 0, 30, 30, 10, true},
        {"left bank: ground on the left above", 0, 30, -30, -10, false},
    };
    const struct {
        const char* gauge;
        int cx, cy;
        double scale;   // pixels a degree of pitch
    } spheres[] = {{"Adi", 91, 91, 2}, {"Adisafe", 51, 51, 1}};
    for (const auto& s : spheres) {
        host::Cockpit c;
        c.place(s.gauge);
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(s.gauge) + ": " + k.what);
            c.set(TOKEN_ATTITUDE_PITCH, k.pitch);
            c.set(TOKEN_ATTITUDE_BANK, k.bank);
            c.update();
            host::Image im = drawn(c, s.gauge);
            // Points on the small sphere nearer in, between its horizon and its first rungs.
            int dx = s.scale < 2 ? k.dx * 2 / 3 : k.dx, dy = s.scale < 2 ? k.dy * 2 / 5 : k.dy;
            u32 p = im.at(s.cx + dx, s.cy + dy);
            EXPECT_TRUE(k.sky ? sky(p) : ground(p)) << std::hex << p;
        }
    }
}

TEST(AttitudeSpheres, FillTheirOpeningToTheEndsOfTheirPitchTravel) {
    // Wherever the window's opening is clear the sphere must show: no pixel there is the face
    // under it. The pitch is held at 45 degrees either way, so 50 must look as 45 does.
    const f64 pitches[] = {-50, -45, -25, 25, 45, 50}, banks[] = {0, 30, -30, 60, -60};
    for (const char* gauge : {"Adi", "Adisafe"}) {
        host::Cockpit c;
        c.place(gauge);
        const ElementBase* sphere = nullptr;
        for (int d = 1; d < c.chain_length(gauge) && !sphere; ++d)
            if (c.element(gauge, d)->kind == ELEMENT_SPRITE) sphere = c.element(gauge, d);
        ASSERT_NE(sphere, nullptr);
        host::Bitmaps bitmaps(art() / "bmp");
        const host::Image& face = bitmaps[c.element(gauge, 0)->bitmap_id];
        const host::Image& window = bitmaps[sphere->bitmap_id + 1];
        std::vector<std::pair<int, int>> opening;   // in the gauge's pixels
        for (int j = 0; j < window.height; ++j)
            for (int i = 0; i < window.width; ++i)
                if (window.at(i, j) == 0) opening.emplace_back(sphere->x + i, sphere->y + j);
        ASSERT_GT(opening.size(), std::size_t(window.width * window.height / 2)) << "a round opening";
        for (f64 pitch : pitches)
            for (f64 bank : banks) {
                SCOPED_TRACE(std::string(gauge) + ": pitch " + std::to_string(pitch) + ", bank " + std::to_string(bank));
                c.set(TOKEN_ATTITUDE_PITCH, pitch);
                c.set(TOKEN_ATTITUDE_BANK, bank);
                c.update();
                host::Image im = host::render_gauge(c, gauge, bitmaps);
                int bare = 0;
                for (auto [x, y] : opening) bare += im.at(x, y) == 0 || im.at(x, y) == face.at(x, y);
                EXPECT_EQ(bare, 0) << "pixels of the opening the sphere leaves bare";
            }
    }
}

// ---- sliders over the sphere ------------------------------------------------------------------

// The mean row of a colour's pixels in columns `from` to `to` on the sphere (with `rows` false,
// the mean column of those in rows `from` to `to`): where a bar across (down) it stands.
double mean_line(const host::Image& im, bool rows, bool (*colour)(u32), int from = 31, int to = 150) {
    double sum = 0;
    int n = 0;
    for (int a = from; a <= to; ++a)
        for (int b = 31; b < 151; ++b) {
            int x = rows ? a : b, y = rows ? b : a;
            if (!colour(im.at(x, y))) continue;
            sum += b;
            ++n;
        }
    return n ? sum / n : std::numeric_limits<double>::quiet_NaN();
}
bool magenta(u32 p) { return channel(p, 16) > 200 && channel(p, 0) > 180 && channel(p, 8) < 120; }
bool green(u32 p) { return channel(p, 8) > 180 && channel(p, 16) < 130 && channel(p, 0) < 160; }

TEST(AttitudeSliders, TheCommandBarsAndTheRunwayShowTheWayToFly) {
    // A slider moves its picture right and down for a positive value times its scale. The pitch
    // bar rests across the middle and the roll bar down it (each read at an end of it, clear of
    // the other);
    // commanded 6 degrees nose up (pitch positive nose down) the pitch bar stands 8 pixels
    // higher, commanded 10 degrees of right bank (bank positive left) the roll bar 14 to the
    // right; the runway rises 25 pixels from 27 m of radio height to the ground.
    host::Cockpit c;
    c.place("Adi");
    c.set(TOKEN_FD_ON, 1);
    c.set(TOKEN_RADIO_HEIGHT, 27);
    c.update();
    host::Image rest = drawn(c, "Adi");
    const double pitch_bar = mean_line(rest, true, magenta, 61, 70), roll_bar = mean_line(rest, false, magenta, 100, 108);
    EXPECT_NEAR(pitch_bar, 90.5, 0.5);
    EXPECT_NEAR(roll_bar, 90.5, 0.5);
    const double runway = mean_line(rest, true, green);

    c.set(TOKEN_FD_PITCH_CMD, -6);
    c.set(TOKEN_FD_BANK_CMD, -10);
    c.set(TOKEN_RADIO_HEIGHT, 0);
    c.update();
    host::Image commanded = drawn(c, "Adi");
    EXPECT_NEAR(mean_line(commanded, true, magenta, 61, 70) - pitch_bar, -8, 0.5) << "fly up";
    EXPECT_NEAR(mean_line(commanded, false, magenta, 100, 108) - roll_bar, 14, 0.5) << "roll right";
    EXPECT_NEAR(mean_line(commanded, true, green) - runway, -24.9, 1) << "the runway rises";
}

}  // namespace
