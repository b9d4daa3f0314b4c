// Pictures over windows and controls drawn on the panel: a frequency window flagged, crossed out
// or showing its drums as the battery and the avionics give; a strip of three digits that stands
// band by band in its window; a spring-loaded knob that points where it is turned; a lamp that
// does not glow by itself looks dark when off; knobs and buttons without a picture of their own
// painted where their areas are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "cockpit.h"
#include "draw.h"
#include "frame/gauge.h"
#include "legends.h"
#include "render.h"
#include "walk.h"

namespace {
using namespace cvt;
namespace fs = std::filesystem;

const fs::path& art() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("cvt-faces-" + std::to_string(::getpid()));
        host::Module m(host::module_path());
        artwork::write_artwork(artwork::plan_pictures(m.linkage()), d);
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("cvt-faces-" + std::to_string(::getpid()))); });
        return d;
    }();
    return dir;
}

const artwork::Plan& plan() {
    static const artwork::Plan p = [] {
        host::Module m(host::module_path());
        return artwork::plan_pictures(m.linkage());
    }();
    return p;
}

const artwork::Picture& picture(s32 id) {
    for (const artwork::Picture& p : plan().pictures)
        if (p.id == id) return p;
    throw std::out_of_range("no picture " + std::to_string(id));
}

int red(u32 argb) { return (argb >> 16) & 0xFF; }
int green(u32 argb) { return (argb >> 8) & 0xFF; }
int blue(u32 argb) { return argb & 0xFF; }
int brightness(u32 argb) { return red(argb) + green(argb) + blue(argb); }

struct Counts {
    int red = 0, bright = 0;
};
Counts count(const host::Image& im, int x, int y, int w, int h) {
    Counts c;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            u32 px = im.at(i, j);
            c.red += red(px) > 180 && green(px) < 110;
            c.bright += brightness(px) > 600;
        }
    return c;
}

TEST(WindowFaces, AFrequencyWindowShowsFailCrossedOutOrItsDrumsAsBatteryAndAvionicsGive) {
    // COM 1's active window from x 12, y 14: the leading 1 at 14..24, the drums from 24 on.
    const struct {
        const char* what;
        f64 battery;
        u32 avionics;
        bool fail, leading_one, crossed;
    } cases[] = {
        {"battery off: the FAIL flag", 0, 1, true, false, false},
        {"avionics off: crossed out, no leading 1", 1, 0, false, false, true},
        {"both on: the drums and the leading 1", 1, 1, false, true, false},
    };
    host::Bitmaps bitmaps(art() / "bmp");
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        host::Cockpit c;
        c.place("Comm");
        c.word("avionics_power") = k.avionics;
        c.set(TOKEN_BATTERY_MASTER, k.battery);
        c.set_bits(TOKEN_COM_ACTIVE_FREQ, 0x2345);
        c.update();
        host::Image im = host::render_gauge(c, "Comm", bitmaps);
        Counts window = count(im, 24, 14, 60, 20), one = count(im, 14, 19, 10, 10);
        EXPECT_EQ(window.red > 40, k.fail) << window.red << " red pixels";
        EXPECT_EQ(one.bright > 8, k.leading_one) << one.bright << " bright pixels where the 1 stands";
        // Crossed out, the window's diagonals run through its corners, where no digit stands.
        Counts corners = count(im, 12, 14, 3, 3);
        EXPECT_EQ(corners.bright > 0, k.crossed);
    }
}

TEST(WindowFaces, TheAltitudeStripOfThreeDigitsStandsBandByBandInItsWindow) {
    const s32 strip_id = pictures_of("Apalt") + 20;
    const artwork::Picture& strip = picture(strip_id);
    const artwork::Picture& window = picture(strip_id + 1);
    EXPECT_EQ(window.width, strip.width) << "all three digits in sight";
    artwork::Canvas bands = artwork::draw(strip);
    host::Bitmaps bitmaps(art() / "bmp");
    const int x0 = 38, y0 = 12;   // where the strip's element stands
    for (int hundreds : {0, 5, 9}) {
        SCOPED_TRACE(hundreds);
        host::Cockpit c;
        c.place("Apalt");
        c.set(TOKEN_BATTERY_MASTER, 1);
        c.set(TOKEN_AP_ALTITUDE_SELECT, 35000 + hundreds * 100);
        c.update();
        host::Image im = host::render_gauge(c, "Apalt", bitmaps);
        int differ = 0;
        for (int j = 3; j < 17; ++j)
            for (int i = 3; i < window.width - 3; ++i) {
                const artwork::Rgb& px = artwork::palette()[bands.pixels[(std::size_t(hundreds) * 20 + j) * strip.width + i]];
                int drawn = px.r + px.g + px.b;
                differ += std::abs(brightness(im.at(x0 + i, y0 + j)) - drawn) > 90;
            }
        EXPECT_LT(differ, 6) << "the band of " << hundreds * 100 << " fills the window";
    }
}

// The mean column of a picture's bright pixels, less its middle.
double bright_column(const artwork::Picture& p) {
    artwork::Canvas c = artwork::draw(p);
    double sum = 0;
    int n = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            std::size_t at = (std::size_t(y) * c.width + x) * 3;
            if (c.rgb[at] + c.rgb[at + 1] + c.rgb[at + 2] > 650) sum += x, ++n;
        }
    return n ? sum / n - c.width / 2.0 : 0;
}

TEST(WindowFaces, TheSpringLoadedRockerPointsUpAtRestAndToTheSideItIsTurned) {
    const s32 rocker = pictures_of("Apcon") + 10;   // frames: centre, left, right
    EXPECT_NEAR(bright_column(picture(rocker)), 0, 1.5);
    EXPECT_LT(bright_column(picture(rocker + 1)), -3);
    EXPECT_GT(bright_column(picture(rocker + 2)), 3);
}

double mean_brightness(const artwork::Picture& p) {
    artwork::Canvas c = artwork::draw(p);
    double sum = 0;
    for (std::size_t i = 0; i < c.rgb.size(); i += 3) sum += c.rgb[i] + c.rgb[i + 1] + c.rgb[i + 2];
    return sum / double(c.width * c.height);
}

TEST(WindowFaces, ALampThatDoesNotGlowByItselfIsDarkWhenOffAndLitWhenOn) {
    // NAV 2's VOR test light glows only in the lit layer, so its off frame is drawn, not clear.
    const s32 vor = pictures_of("Vhf2nav") + 70;
    ASSERT_FALSE(picture(vor).black);
    EXPECT_GT(mean_brightness(picture(vor + 1)), mean_brightness(picture(vor)) + 200);
}

struct Area {
    int x, y, width, height;
};
// The child areas of a gauge in its pixels: a child's box lies in its parent's.
std::vector<Area> areas_of(const GaugeHeader& g) {
    std::vector<Area> out;
    std::vector<std::pair<int, int>> origin;
    for (const MouseArea* a = g.mouse; a && a->kind != MOUSE_AREA_END; ++a) {
        if (a->kind == MOUSE_AREA_PARENT) origin.emplace_back(a->x, a->y);
        if (a->kind == MOUSE_AREA_END_PARENT && !origin.empty()) origin.pop_back();
        if (a->kind == MOUSE_AREA_CHILD) {
            auto [ox, oy] = origin.empty() ? std::pair{0, 0} : origin.back();
            out.push_back({ox + a->x, oy + a->y, a->width, a->height});
        }
    }
    return out;
}

TEST(WindowFaces, KnobsAndButtonsPaintedOnAPanelStandOnAreasOfItsGauge) {
    host::Module m(host::module_path());
    int faces = 0;
    for (const artwork::Sheet* sheet : artwork::sheets())
        for (const artwork::Placard& pl : sheet->placards) {
            if (pl.face != artwork::Control::knob && pl.face != artwork::Control::button) continue;
            SCOPED_TRACE("face at " + std::to_string(pl.box.x) + "," + std::to_string(pl.box.y) + " on " +
                         std::to_string(pl.id));
            ++faces;
            const GaugeHeader* gauge = nullptr;
            for (u32 i = 0; i < GAUGE_COUNT && m.linkage().gauges[i]; ++i)
                if (m.linkage().gauges[i]->elements[0]->bitmap_id == pl.id) gauge = m.linkage().gauges[i];
            ASSERT_NE(gauge, nullptr);
            // Every area under the face lies wholly in it, and one at least does.
            int under = 0;
            for (const Area& a : areas_of(*gauge)) {
                bool overlaps = a.x < pl.box.x + pl.box.width && pl.box.x < a.x + a.width &&
                                a.y < pl.box.y + pl.box.height && pl.box.y < a.y + a.height;
                if (!overlaps) continue;
                ++under;
                EXPECT_TRUE(a.x >= pl.box.x && a.y >= pl.box.y && a.x + a.width <= pl.box.x + pl.box.width &&
                            a.y + a.height <= pl.box.y + pl.box.height)
                    << "area " << a.x << "," << a.y << " " << a.width << "x" << a.height << " sticks out";
            }
            EXPECT_GT(under, 0) << "a control face where nothing can be clicked";
        }
    EXPECT_GT(faces, 0);
}

}  // namespace
