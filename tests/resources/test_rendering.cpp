// The host draws the gauges from their records and the generated pictures: controls cover their
// whole control, lamps light, needles turn by their scale, flags
// and covers show over their windows, the gallery is made, and the Windows module carries the
// very pictures the host draws with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include <cairo.h>

#include "drawn_art.h"
#include "cockpit.h"
#include "draw.h"
#include "frame/gauge.h"
#include "legends.h"
#include "render.h"
#include "walk.h"

namespace {
using namespace cvt;
namespace fs = std::filesystem;

std::vector<u8> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The artwork of the built module, written once for the tests of this file.
using drawn::art;

double brightness(u32 argb) { return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF); }

double mean_brightness(const host::Image& im, int x, int y, int w, int h) {
    double sum = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) sum += brightness(im.at(i, j));
    return sum / (w * h);
}

host::Image drawn(host::Cockpit& c, const char* gauge) {
    host::Bitmaps bitmaps(art() / "bmp");
    return host::render_gauge(c, gauge, bitmaps);
}

TEST(Artwork, ControlsCoverEveryAreaOfThemAndStatedSizesHold) {
    host::Module m(host::module_path());
    artwork::Plan plan = artwork::plan_pictures(m.linkage());
    auto size_of = [&](s32 id) {
        for (const artwork::Picture& p : plan.pictures)
            if (p.id == id) return std::pair{p.width, p.height};
        return std::pair{0, 0};
    };
    const struct {
        const char* what;
        s32 id;
        int width, height;
    } cases[] = {
        {"generator switch, both halves", pictures_of("Ctr") + 40, 24, 40},
        {"switch under the red guard", pictures_of("Ctr") + 20, 20, 46},
        {"meter selector, both sides", pictures_of("Acdcsw") + 10, 52, 52},
        {"captain's backlight knob", pictures_of("Cainstlg") + 10, 36, 36},
        {"first officer's backlight knob", pictures_of("Foinstlg") + 10, 40, 36},
        {"ATC and map legends", pictures_of("Caradar") + 10, 154, 24},
        {"announcement trigger's background", pictures_of("Cvsnd"), 20, 20},
    };
    for (const auto& k : cases) EXPECT_EQ(size_of(k.id), std::pair(k.width, k.height)) << k.what;
}

TEST(Rendering, ABusLampLightsWithTheBattery) {
    host::Cockpit c;
    c.place("Masterbat");
    c.update();
    const double dark = mean_brightness(drawn(c, "Masterbat"), 120, 12, 36, 20);   // BUS 1
    c.set(TOKEN_BATTERY_MASTER, 1);
    c.update(2);   // the switch's callback comes after the lamp's in the chain
    EXPECT_GT(mean_brightness(drawn(c, "Masterbat"), 120, 12, 36, 20), dark + 150);
}

// The mean direction, clockwise from up, of the bright pixels of `a` that are not bright in
// `b`, between 8 and 26 pixels from the pivot: where a's needle lies.
double needle_direction(const host::Image& a, const host::Image& b, int px, int py) {
    double sx = 0, sy = 0;
    for (int y = py - 26; y <= py + 26; ++y)
        for (int x = px - 26; x <= px + 26; ++x) {
            double r = std::hypot(x - px, y - py);
            if (r < 8 || r > 26 || x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
            if (brightness(a.at(x, y)) > 600 && brightness(b.at(x, y)) < 400) sx += (x - px) / r, sy += (y - py) / r;
        }
    return std::atan2(sx, -sy) * 180 / std::numbers::pi;
}

TEST(Rendering, ANeedleTurnsAboutItsPivotByTheAngleItsScaleGives) {
    // Engine generator 1's AC LOAD needle: 0 at the left point of its scale, 125 at the right,
    // about the pivot at (230, 90); 62.5 lies half way, straight up.
    host::Cockpit c;
    c.place("Acload");
    c.word("gen1_switch") = 1;
    const struct {
        f64 from, to;
        double from_angle, to_angle;
    } cases[] = {{0, 62.5, -90, 0}, {125, 31.25, 90, -45}};
    for (const auto& k : cases) {
        c.set(TOKEN_GEN1_VALUE, k.from);
        c.update();
        host::Image first = drawn(c, "Acload");
        c.set(TOKEN_GEN1_VALUE, k.to);
        c.update();
        host::Image second = drawn(c, "Acload");
        EXPECT_NEAR(needle_direction(first, second, 230, 90), k.from_angle, 4) << k.from;
        EXPECT_NEAR(needle_direction(second, first, 230, 90), k.to_angle, 4) << k.to;
    }
}

// Pixels of a box that glow in one lamp colour.
int lamp_pixels(const host::Image& im, int x0, int y0, int x1, int y1, char colour) {
    int n = 0;
    for (int y = y0; y < y1 && y < im.height; ++y)
        for (int x = x0; x < x1 && x < im.width; ++x) {
            u32 p = im.at(x, y);
            int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            bool amber = r > 200 && g > 110 && g < 210 && b < 90;
            bool green = g > 180 && r < 130 && b < 160;
            bool blue = b > 200 && r < 160 && g > 120;
            n += colour == 'a' ? amber : colour == 'g' ? green : blue;
        }
    return n;
}

TEST(Rendering, ALitLampStopsShortOfTheLeverBesideItAndStaysInsideTheSpotOverIt) {
    const struct {
        const char* gauge;
        const char* word;
        char colour;
        int lamp_x, lamp_y;           // a point well inside the lamp
        int x0, y0, x1, y1;           // beside it, where it must not glow
    } cases[] = {
        {"Emerlight", nullptr, 'a', 14, 18, 34, 8, 58, 28},                    // the lever beside the amber lamp
        {"Selcall", "ground_power_connected", 'g', 165, 13, 172, 8, 190, 20},  // past the ground power spot
        {"Stewcall", nullptr, 'b', 68, 28, 78, 20, 82, 38},        // past the crew-call spot
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.gauge);
        host::Cockpit c;
        c.place(k.gauge);
        c.set_clock(100);
        if (k.word) c.word(k.word) = 1;
        if (std::string(k.gauge) == "Stewcall") c.click("Stewcall", 0);   // the crew-call button
        c.update();
        host::Image im = drawn(c, k.gauge);
        EXPECT_GT(lamp_pixels(im, k.lamp_x - 3, k.lamp_y - 3, k.lamp_x + 3, k.lamp_y + 3, k.colour), 10) << "lit";
        EXPECT_EQ(lamp_pixels(im, k.x0, k.y0, k.x1, k.y1, k.colour), 0);
    }
}

TEST(Rendering, APushButtonLargerThanItsSharedLegendShowsItsWholeCap) {
    // The overhead light panel's buttons are 40 pixels square; their ON legend is the small one
    // the cabin panel's buttons share.
    host::Cockpit c;
    c.place("Ovhmain");
    c.update();
    host::Image im = drawn(c, "Ovhmain");
    const double cap = mean_brightness(im, 52, 52, 14, 14), panel = mean_brightness(im, 74, 52, 12, 14);
    EXPECT_GT(std::abs(cap - panel), 20);
}

TEST(Rendering, AButtonWithNoPictureOfItsOwnIsPaintedOnItsPanel) {
    // The fire warning TEST button of the main panel's light switches, at (150, 70), 24 square.
    host::Cockpit c;
    c.place("Lightsp");
    c.update();
    host::Image im = drawn(c, "Lightsp");
    const double face = mean_brightness(im, 170, 72, 2, 2), panel = mean_brightness(im, 145, 72, 2, 2);   // beside its words
    EXPECT_GT(std::abs(face - panel), 20);
}

std::vector<u32> pixels_of(const host::Image& im, int x, int y, int w, int h) {
    std::vector<u32> out;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) out.push_back(im.at(i, j));
    return out;
}

TEST(Rendering, TheDecisionHeightWindowsReadItsHundredsAndItsTensInStepsOfTen) {
    host::Cockpit c;
    c.place("Dhgpws");
    // The hundreds drum at (48, 16), the tens strip's window beside it.
    auto windows_at = [&](u32 feet) {
        c.word("decision_height_ft") = feet;
        c.update();
        host::Image im = drawn(c, "Dhgpws");
        return std::pair{pixels_of(im, 48, 16, 12, 20), pixels_of(im, 60, 16, 28, 20)};
    };
    auto [h0, t0] = windows_at(0);
    auto [h200, t200] = windows_at(200);
    auto [h250, t250] = windows_at(250);
    auto [h350, t350] = windows_at(350);
    auto [h500, t500] = windows_at(500);
    EXPECT_EQ(t250, t350) << "50 at both";
    EXPECT_NE(t250, t200);
    EXPECT_EQ(t0, t200) << "00";
    EXPECT_EQ(t0, t500) << "00 at the top of the range";
    EXPECT_EQ(h200, h250);
    EXPECT_NE(h250, h350);
    EXPECT_NE(h0, h500);
}

bool reddish(u32 argb) {
    u32 r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r > 180 && g < 100 && b < 100;
}

TEST(Rendering, AFireHandleGlowsOncePulledAndItsGripTiltsWhenTurned) {
    host::Cockpit c;
    c.place("Firesw");
    c.update();
    // Engine 1's handle, 42 by 60 at (10, 10): the mean height of its glowing pixels in the
    // left and the right half of the grip.
    struct Glow {
        int pixels = 0;
        double left_y = 0, right_y = 0;
    };
    auto glow = [&] {
        host::Image im = drawn(c, "Firesw");
        Glow g;
        int left = 0, right = 0;
        for (int y = 10; y < 70; ++y)
            for (int x = 10; x < 52; ++x) {
                if (!reddish(im.at(x, y))) continue;
                ++g.pixels;
                if (x < 31) g.left_y += y, ++left;
                else g.right_y += y, ++right;
            }
        if (left) g.left_y /= left;
        if (right) g.right_y /= right;
        return g;
    };
    EXPECT_LT(glow().pixels, 20) << "stowed, dark";
    c.click("Firesw", 0, MOUSE_SECONDARY_CLICK);
    c.update();
    Glow lit = glow();
    EXPECT_GT(lit.pixels, 300);
    EXPECT_NEAR(lit.left_y, lit.right_y, 1) << "level";
    c.click("Firesw", 0, MOUSE_SECONDARY_CLICK);
    c.update();
    Glow turned = glow();
    EXPECT_GT(turned.pixels, 300);
    EXPECT_GT(turned.right_y - turned.left_y, 3) << "turned clockwise";
}

TEST(Rendering, EachMasterLampLightsItsOwnFaceOnly) {
    host::Cockpit c;
    c.place("Masterwarn");
    c.set(TOKEN_FUEL_TOTAL, 1000);
    auto lit_pixels = [&](int x) {
        c.update();
        host::Image im = drawn(c, "Masterwarn");
        int n = 0;
        for (u32 px : pixels_of(im, x, 6, 24, 20)) n += ((px >> 16) & 0xFF) > 200;   // amber and red alike
        return n;
    };
    constexpr int caution_x = 4, warning_x = 30;
    // An engine running and both start switches off: the caution alone.
    c.set(TOKEN_ENG1_N2, 60);
    EXPECT_GT(lit_pixels(caution_x), 200);
    EXPECT_EQ(lit_pixels(warning_x), 0);
    // Both engines stopped, a start switch on: the warning alone.
    c.set(TOKEN_ENG1_N2, 0);
    c.set(TOKEN_ENG2_N2, 0);
    c.word("eng1_start_switch") = 1;
    EXPECT_GT(lit_pixels(warning_x), 200);
    EXPECT_EQ(lit_pixels(caution_x), 0);
}

TEST(Rendering, ANeedleTurnsClockwiseFromEachScalePointToTheNextHoweverFar) {
    // The clock's minute hand: 0 at the top, 59 one sixtieth short of a full turn.
    host::Cockpit c;
    c.place("Clock");
    auto at_minute = [&](f64 minute) {
        c.set(TOKEN_CLOCK_MINUTES, minute);
        c.update();
        return drawn(c, "Clock");
    };
    host::Image quarter = at_minute(15), three_quarters = at_minute(45);
    EXPECT_NEAR(needle_direction(quarter, three_quarters, 47, 47), 90, 6) << "a quarter past: right";
    EXPECT_NEAR(needle_direction(three_quarters, quarter, 47, 47), -90, 6) << "a quarter to: left";
}

TEST(Rendering, ARowOfGaugesStandsSideBySideAndAGaugeNotUpdatedIsRefused) {
    host::Cockpit c;
    c.place("Masterbat");
    c.place("Acpwr");
    host::Bitmaps bitmaps(art() / "bmp");
    EXPECT_THROW(host::render_gauge(c, "Masterbat", bitmaps), std::runtime_error);
    c.update();
    host::Image one = host::render_gauge(c, "Masterbat", bitmaps), other = host::render_gauge(c, "Acpwr", bitmaps);
    host::Image row = host::render_row(c, {"Masterbat", "Acpwr"}, bitmaps);
    EXPECT_EQ(row.width, one.width + 4 + other.width);
    EXPECT_EQ(row.height, std::max(one.height, other.height));
    EXPECT_EQ(row.at(one.width + 4 + 30, 30), other.at(30, 30));
    const fs::path png = art() / "row.png";
    host::write_png(row, png);
    std::vector<u8> bytes = read_file(png);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
}

TEST(Rendering, BitmapsTheHostCannotReadAreRefused) {
    artwork::Picture plate;
    plate.id = 10, plate.width = 5, plate.height = 3;
    std::vector<u8> good = artwork::encode_bmp(artwork::draw(plate));
    EXPECT_EQ(host::decode_bmp(good).width, 5);
    const struct {
        const char* what;
        std::size_t at;
        u8 value;
    } faults[] = {{"not BM", 0, 'X'}, {"16 bits a pixel", 28, 16}, {"compressed", 30, 1}, {"palette past the file", 47, 0x10}};
    for (const auto& f : faults) {
        std::vector<u8> bad = good;
        bad[f.at] = f.value;
        EXPECT_THROW(host::decode_bmp(bad), std::runtime_error) << f.what;
    }
    good.resize(good.size() - 4);
    EXPECT_THROW(host::decode_bmp(good), std::runtime_error) << "cut short";
}

// ---- pictures over windows, and controls painted on the panel ----------------------------
// A frequency window flagged, crossed out or showing its drums as the battery and the avionics
// give; a strip of three digits that stands band by band in its window; a spring-loaded knob
// that points where it is turned; a lamp that does not glow by itself looks dark when off; knobs
// and buttons without a picture of their own painted where their areas are.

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
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        host::Cockpit c;
        c.place("Comm");
        c.word("avionics_power") = k.avionics;
        c.set(TOKEN_BATTERY_MASTER, k.battery);
        c.set_bits(TOKEN_COM_ACTIVE_FREQ, 0x2345);
        c.update();
        host::Image im = drawn(c, "Comm");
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
    const int x0 = 38, y0 = 12;   // where the strip's element stands
    for (int hundreds : {0, 5, 9}) {
        SCOPED_TRACE(hundreds);
        host::Cockpit c;
        c.place("Apalt");
        c.set(TOKEN_BATTERY_MASTER, 1);
        c.set(TOKEN_AP_ALTITUDE_SELECT, 35000 + hundreds * 100);
        c.update();
        host::Image im = drawn(c, "Apalt");
        int differ = 0;
        for (int j = 3; j < 17; ++j)
            for (int i = 3; i < window.width - 3; ++i) {
                const artwork::Rgb& px = artwork::palette()[bands.pixels[(std::size_t(hundreds) * 20 + j) * strip.width + i]];
                int painted = px.r + px.g + px.b;
                differ += std::abs(brightness(im.at(x0 + i, y0 + j)) - painted) > 90;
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

double picture_brightness(const artwork::Picture& p) {
    artwork::Canvas c = artwork::draw(p);
    double sum = 0;
    for (std::size_t i = 0; i < c.rgb.size(); i += 3) sum += c.rgb[i] + c.rgb[i + 1] + c.rgb[i + 2];
    return sum / double(c.width * c.height);
}

TEST(WindowFaces, ALampThatDoesNotGlowByItselfIsDarkWhenOffAndLitWhenOn) {
    // NAV 2's VOR test light glows only in the lit layer, so its off frame is drawn, not clear.
    const s32 vor = pictures_of("Vhf2nav") + 70;
    ASSERT_FALSE(picture(vor).black);
    EXPECT_GT(picture_brightness(picture(vor + 1)), picture_brightness(picture(vor)) + 200);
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

const char* const GALLERY_STATES[] = {"cold", "preset-1", "preset-2", "preset-3", "night", "night-lit"};

TEST(Gallery, EachGaugeIsListedWithWhatItIsAndEveryStateItsPicturesStandFor) {
    const fs::path out = art() / "gallery";
    std::string command = std::string("'") + CVT_GALLERY + "' --sources '" CVT_SOURCE_DIR "/src' '" + art().string() + "' '" +
                          out.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::vector<u8> bytes = read_file(out / "index.html");
    std::string html(bytes.begin(), bytes.end());
    const struct {
        const char* gauge;
        const char* what;   // the line its source opens with
    } gauges[] = {
        {"Masterbat", "Battery and external power panel on the overhead."},
        {"Sbrake", "STAB. TRIM and SPEED BRAKE dials."},
        {"Ductc", "Left and right duct temperature dials, 0 to 60 deg C."},
        {"Pushback", "Pushback panel."},
        {"Intro", "The start screen: three rows of presets, the left button of a row opening the captain's panel and "
                  "the right one the first officer's."},
    };
    for (const auto& g : gauges) {
        SCOPED_TRACE(g.gauge);
        const std::string anchor = std::string("gauge-") + g.gauge;
        EXPECT_NE(html.find("<a href=\"#" + anchor + "\">"), std::string::npos) << "in the contents";
        std::size_t from = html.find("<h3 id=\"" + anchor + "\">");
        ASSERT_NE(from, std::string::npos);
        std::string block = html.substr(from, html.find("<h3", from + 1) - from);
        EXPECT_NE(block.find(std::string("<p class=\"what\">") + g.what + "</p>"), std::string::npos) << "its first sentence";
        // Every state is a picture of its own or stands under one that looks the same; each
        // picture is there, shown at twice its size.
        int pictures = 0;
        for (const char* state : GALLERY_STATES) {
            std::size_t img = block.find(std::string("src=\"") + state + "/" + g.gauge + ".png\"");
            if (img == std::string::npos) continue;
            ++pictures;
            EXPECT_TRUE(fs::is_regular_file(out / state / (std::string(g.gauge) + ".png"))) << state;
            EXPECT_NE(block.find("width=\"", img), std::string::npos);
        }
        EXPECT_GE(pictures, 2) << "by day and by night at least";
        if (std::string(g.gauge) == "Masterbat") {   // the panel lights bring its switches up
            EXPECT_TRUE(fs::is_regular_file(out / "night-lit" / "Masterbat.png"));
        }
        for (const char* title : {"At the gate, cold and dark", "Start preset 1", "Start preset 3 by night",
                                  "Start preset 3 by night, panel and instrument lights on"})
            EXPECT_NE(block.find(title), std::string::npos) << title;
    }
    EXPECT_NE(html.find("<h2 id=\"subsystem-electrical\">electrical</h2>"), std::string::npos);
    EXPECT_NE(html.find("<a href=\"#subsystem-electrical\">"), std::string::npos);
    for (const char* state : GALLERY_STATES) EXPECT_FALSE(fs::exists(out / state / "Msnd.png")) << "the sound manager draws nothing";
    // The flight instruments' table: the HSI at each heading, the altimeter at each altitude.
    for (const char* row : {"Heading 000", "Heading 090", "Heading 180", "Heading 270", "985 ft", "5,550 ft", "18,520 ft"})
        EXPECT_NE(html.find(row), std::string::npos) << row;
    std::size_t flight = html.find("<h2 id=\"flight\">");
    ASSERT_NE(flight, std::string::npos);
    int hsi = 0;
    for (std::size_t at = html.find("src=\"flight/Hsi-", flight); at != std::string::npos; at = html.find("src=\"flight/Hsi-", at + 1)) ++hsi;
    EXPECT_EQ(hsi, 4);
}

// The gallery's cockpit stands at the gate: every leg down and locked, so the gear lights show
// their greens at each state, though the host itself starts with the gear up.
TEST(Gallery, ShowsTheGearDownAndLockedAtEachState) {
    const fs::path out = art() / "gallery-gear";
    std::string command = std::string("'") + CVT_GALLERY + "' '" + art().string() + "' '" + out.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(fs::exists(out / "cold" / "Gearind.png"));
    for (const char* state : GALLERY_STATES) {
        SCOPED_TRACE(state);
        if (!fs::exists(out / state / "Gearind.png")) continue;   // it looks as at an earlier state
        std::string png = (out / state / "Gearind.png").string();
        cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        const unsigned char* data = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s), green = 0;
        for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
            for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
                u32 argb;
                std::memcpy(&argb, data + std::size_t(y) * stride + std::size_t(x) * 4, 4);
                int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
                green += g > 160 && g > r + 60 && g > b + 40;
            }
        cairo_surface_destroy(s);
        EXPECT_GT(green, 1700) << "all five green lamps lit, some 385 pixels each";
    }
}

// ---- the Windows module's resources -------------------------------------------------------

u32 le(const std::vector<u8>& b, std::size_t at, int bytes) {
    u32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + i);
    return v;
}

// RT_BITMAP resources of a PE file by id: the bytes of each, a BMP file less its file header.
std::map<u32, std::vector<u8>> bitmap_resources(const std::vector<u8>& pe) {
    std::size_t nt = le(pe, 0x3C, 4);
    std::size_t sections = le(pe, nt + 6, 2), optional = le(pe, nt + 20, 2);
    std::size_t table = nt + 24 + optional;
    u32 rsrc_rva = le(pe, nt + 24 + 96 + 2 * 8, 4);   // data directory 2: resources
    std::size_t raw = 0;
    u32 va = 0;
    for (std::size_t k = 0; k < sections; ++k) {
        std::size_t h = table + 40 * k;
        if (rsrc_rva >= le(pe, h + 12, 4) && rsrc_rva < le(pe, h + 12, 4) + le(pe, h + 8, 4)) {
            va = le(pe, h + 12, 4);
            raw = le(pe, h + 20, 4);
        }
    }
    std::map<u32, std::vector<u8>> out;
    if (!raw) return out;
    const std::size_t root = raw + (rsrc_rva - va);
    auto entries = [&](std::size_t dir) {
        std::vector<std::pair<u32, u32>> list;
        std::size_t n = le(pe, dir + 12, 2) + le(pe, dir + 14, 2);
        for (std::size_t i = 0; i < n; ++i) list.emplace_back(le(pe, dir + 16 + 8 * i, 4), le(pe, dir + 20 + 8 * i, 4));
        return list;
    };
    for (auto [type, type_at] : entries(root)) {
        if (type != 2) continue;   // RT_BITMAP
        for (auto [id, id_at] : entries(root + (type_at & 0x7FFFFFFF)))
            for (auto [language, data_at] : entries(root + (id_at & 0x7FFFFFFF))) {
                if (language != 1031) continue;
                std::size_t entry = root + data_at;
                u32 rva = le(pe, entry, 4), size = le(pe, entry + 4, 4);
                std::size_t at = raw + (rva - va);
                out[id].assign(pe.begin() + std::ptrdiff_t(at), pe.begin() + std::ptrdiff_t(at + size));
            }
    }
    return out;
}

TEST(WindowsModule, CarriesEveryPictureOfTheLinuxBuildByteForByte) {
    const fs::path gau = fs::path(CVT_DIST_DIR) / "Gauges" / "cvTalvero.gau";
    const fs::path built_art = fs::path(CVT_SOURCE_DIR) / "build" / "art" / "bmp";
    if (!fs::exists(gau) || !fs::is_directory(built_art)) GTEST_SKIP() << "the Windows module is built by build.sh";
    std::map<u32, std::vector<u8>> resources = bitmap_resources(read_file(gau));
    host::Module m(host::module_path());
    artwork::Plan plan = artwork::plan_pictures(m.linkage());
    ASSERT_EQ(resources.size(), plan.pictures.size());
    for (const artwork::Picture& p : plan.pictures) {
        SCOPED_TRACE("bitmap " + std::to_string(p.id));
        std::vector<u8> bmp = artwork::encode_bmp(artwork::draw(p));
        ASSERT_TRUE(resources.count(u32(p.id)));
        EXPECT_TRUE(std::equal(bmp.begin() + 14, bmp.end(), resources[u32(p.id)].begin(), resources[u32(p.id)].end()));
    }
}

}  // namespace
