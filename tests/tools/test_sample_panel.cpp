// The sample panel.cfg shipped in dist, read as the simulator reads it: every gauge of the module
// placed once (one anti-ice test of the two) on a window that fits a 16:9 screen, inside its
// window and clear of every other gauge that shows something; the captain's panel the first
// window, the sound manager on one that is always shown; the windows the gauges open there, with
// their backdrops beside the file; and the README showing the same file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "cockpit.h"
#include "panel_cfg.h"
#include "panel_window.h"
#include "render.h"
#include "walk.h"

namespace {
namespace fs = std::filesystem;

// Carriage returns are dropped, so a checkout with CRLF line ends reads the same as one with LF;
// the README test compares two files as text and relies on this. A file that cannot be opened
// gives an empty string, not an exception.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string s(std::istreambuf_iterator<char>(in), {});
    std::string out;
    for (char c : s)
        if (c != '\r') out += c;
    return out;
}

const host::PanelCfg& sample() {
    // Parsed once on first use and shared by the tests, which only read it. References and
    // pointers into its windows therefore stay good for the whole run.
    static const host::PanelCfg cfg = host::read_panel_cfg(slurp(fs::path(CVT_DIST_DIR) / "panel.cfg"));
    return cfg;
}

// What the module's records say of each gauge: its background's size, and whether any of its
// pictures shows something (hot spots and the sound gauges show nothing).
struct GaugeLook {
    // The size of the picture the gauge's first element names; gauge_box needs it to work out the
    // gauge's box.
    int picture_width = 0, picture_height = 0;
    bool shows = false;
};

const std::map<std::string, GaugeLook>& looks() {
    // Built once, on first call. The module and the plan live only as long as the lambda, so the
    // map keeps copies (names, sizes, a flag) and nothing that points into either.
    static const std::map<std::string, GaugeLook> all = [] {
        host::Module m(host::module_path());
        const artwork::Plan plan = artwork::plan_pictures(m.linkage());
        std::map<cvt::s32, const artwork::Picture*> by_id;
        for (const artwork::Picture& p : plan.pictures) by_id[p.id] = &p;
        std::map<std::string, GaugeLook> out;
        // The linkage's gauge list ends with a null pointer.
        for (cvt::GaugeHeader** g = m.linkage().gauges; *g; ++g) {
            GaugeLook& look = out[(*g)->name];
            // A background id that the plan lacks throws here, which fails the calling test.
            const artwork::Picture& bg = *by_id.at((*g)->elements[0]->bitmap_id);
            look.picture_width = bg.width, look.picture_height = bg.height;
            // The chain is followed through each element's first child until an element has none.
            for (const cvt::ElementBase* e = (*g)->elements[0]; e; e = e->children ? e->children[0] : nullptr) {
                // How many consecutive ids from bitmap_id on the element draws with: an icon has
                // one per frame, a moving image or sprite two, a string none, any other kind one.
                // An icon at 100 with 3 frames checks 100, 101 and 102.
                int pictures = e->kind == cvt::ELEMENT_ICON ? int(reinterpret_cast<const cvt::ElementIcon*>(e)->frame_count)
                               : e->kind == cvt::ELEMENT_MOVING_IMAGE || e->kind == cvt::ELEMENT_SPRITE ? 2
                               : e->kind == cvt::ELEMENT_STRING ? 0 : 1;
                // One picture that is not wholly black is enough; ids outside the plan are passed
                // over.
                for (int k = 0; k < pictures; ++k)
                    if (auto it = by_id.find(e->bitmap_id + k); it != by_id.end() && !it->second->black) look.shows = true;
            }
        }
        return out;
    }();
    return all;
}

TEST(SamplePanel, IsReadWithoutFaultAndPlacesEveryGaugeOnceWithOneAntiIceTest) {
    const host::PanelCfg& cfg = sample();
    ASSERT_FALSE(cfg.windows.empty()) << "dist/panel.cfg is missing or names no window";
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(cfg.faults.empty()) << cfg.faults.front();
    std::map<std::string, int> placed;
    // Windows and virtual cockpits are counted together, so a gauge placed once in each counts 2
    // and fails below.
    for (const auto* list : {&cfg.windows, &cfg.vcockpits})
        for (const host::PanelWindow& w : *list)
            for (const host::PanelGauge& g : w.gauges)
                if (g.module == "cvTalvero") {
                    ++placed[g.gauge];
                    ASSERT_TRUE(looks().count(g.gauge)) << g.gauge << " is not a gauge of the module";
                }
    host::Module m(host::module_path());
    for (cvt::GaugeHeader** g = m.linkage().gauges; *g; ++g) {
        const std::string name = (*g)->name;
        // Either of the pair may be the one placed, so they are left out here and checked by their
        // sum after the loop.
        if (name == "Aitest" || name == "Aitestfsx") continue;
        // Indexing adds a gauge that was never placed with a count of 0, so it is reported by name
        // like any other wrong count.
        EXPECT_EQ(placed[name], 1) << name;
    }
    EXPECT_EQ(placed["Aitest"] + placed["Aitestfsx"], 1) << "a panel places one of the two anti-ice tests";
    EXPECT_EQ(cfg.vcockpits.size(), 1u);
}

TEST(SamplePanel, EveryWindowFitsA16By9ScreenWithoutStretchingItsGauges) {
    for (const host::PanelWindow& w : sample().windows) {
        SCOPED_TRACE(w.title);
        // Both are optional in the file and are dereferenced next, so a window without them ends
        // the test here.
        ASSERT_TRUE(w.size && w.position) << "window_size and window_pos";
        const auto [sw, sh] = *w.size;
        const auto [x, y] = *w.position;
        EXPECT_GT(sw, 0);
        EXPECT_GT(sh, 0);
        EXPECT_GE(x, 0);
        EXPECT_GE(y, 0);
        // Size and position are fractions of the screen; the small allowance takes up the rounding
        // of decimals in the file.
        EXPECT_LE(x + sw, 1.0 + 1e-3);
        EXPECT_LE(y + sh, 1.0 + 1e-3);
        // On the screen the window is sw * 16 by sh * 9: as wide for its height as its size_mm.
        const double on_screen = sw * 16 / (sh * 9), designed = double(w.width) / w.height;
        // Half the screen each way gives 8 / 4.5 = 1.78, which suits a window designed at 800 by
        // 450. One per cent of distortion is let through.
        EXPECT_NEAR(on_screen / designed, 1.0, 0.01) << w.width << " by " << w.height;
    }
}

TEST(SamplePanel, GaugesLieInsideTheirWindowsAndNoTwoThatShowSomethingOverlap) {
    for (const host::PanelWindow& w : sample().windows) {
        SCOPED_TRACE(w.title);
        std::vector<std::pair<std::string, host::PanelBox>> shown;
        for (const host::PanelGauge& g : w.gauges) {
            // No picture size is known for another module's gauge, so its box comes from the file
            // alone. It is checked against the window but takes no part in the overlap test.
            if (g.module != "cvTalvero") {
                EXPECT_TRUE(g.height) << g.gauge << ": another module's gauge needs its height";
                EXPECT_LE(g.x + g.width, w.width);
                EXPECT_LE(g.y + g.height.value_or(0), w.height);
                continue;
            }
            const GaugeLook& look = looks().at(g.gauge);
            const host::PanelBox b = host::gauge_box(g, look.picture_width, look.picture_height);
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= w.width && b.y + b.height <= w.height)
                << g.gauge << " at " << b.x << "," << b.y << " " << b.width << " by " << b.height << " in " << w.width
                << " by " << w.height;
            // A gauge that shows nothing must lie inside the window but may share its place with
            // others.
            if (!look.shows) continue;
            // Each gauge is held against those before it, so a pair is tested once. The
            // comparisons are strict: a box from 0 to 100 and one starting at 100 touch without
            // overlapping.
            for (const auto& [other, o] : shown)
                EXPECT_FALSE(b.x < o.x + o.width && o.x < b.x + b.width && b.y < o.y + o.height && o.y < b.y + b.height)
                    << g.gauge << " lies over " << other;
            shown.emplace_back(g.gauge, b);
        }
    }
}

TEST(SamplePanel, TheCaptainsPanelComesFirstAndTheSoundManagerIsAlwaysShownOnAnother) {
    const host::PanelCfg& cfg = sample();
    ASSERT_FALSE(cfg.windows.empty());
    EXPECT_EQ(cfg.windows[0].ident, std::to_string(cvt::PANEL_CAPTAIN));
    const host::PanelWindow* sound = nullptr;
    for (const host::PanelWindow& w : cfg.windows)
        for (const host::PanelGauge& g : w.gauges)
            if (g.gauge == "Msnd" || g.gauge == "Cvsnd") {
                // Comparing addresses tells windows apart, so several sound gauges pass as long as
                // one window holds them all.
                EXPECT_TRUE(!sound || sound == &w) << "the sound gauges on two windows";
                sound = &w;
            }
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->number, 0) << "Shift+1 would hide the sound manager";
    EXPECT_TRUE(sound->visible);
    EXPECT_TRUE(sound->nomenu) << "the Views menu would let the pilot close it";
    // Window number n answers to Shift+(n+1): number 8 is still Shift+9, and 9 is the first out of
    // reach.
    EXPECT_GE(sound->number, 9) << "one of Shift+1 to Shift+9 would close it";
}

TEST(SamplePanel, HasTheWindowsTheGaugesOpenEachPilotsPanelOverItsBackdrops) {
    const host::PanelCfg& cfg = sample();
    for (int ident : {20, 27, 21, 28, 500, 501, 502, 503, 504, 505, 506, 507})
        EXPECT_NE(cfg.window(std::to_string(ident)), nullptr) << "ident " << ident;
    // Each panel with its backdrops, the unlit one first; the visibility checks at the end of the
    // loop depend on that order.
    const std::pair<int, std::vector<int>> panels[] = {{500, {20, 27}}, {501, {21, 28}}};
    for (const auto& [panel, backdrops] : panels) {
        const host::PanelWindow* p = cfg.window(std::to_string(panel));
        ASSERT_NE(p, nullptr);
        for (int b : backdrops) {
            SCOPED_TRACE("backdrop " + std::to_string(b));
            const host::PanelWindow* w = cfg.window(std::to_string(b));
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->gauges.empty());
            EXPECT_TRUE(w->size == p->size && w->position == p->position && w->width == p->width && w->height == p->height)
                << "the backdrop lies exactly under its panel";
            // The lower zorder keeps the backdrop behind the gauges of its panel.
            EXPECT_LT(w->zorder, p->zorder);
            ASSERT_FALSE(w->file.empty());
            std::ifstream in(fs::path(CVT_DIST_DIR) / w->file, std::ios::binary);
            ASSERT_TRUE(in) << w->file << " is not beside the sample";
            const host::Image im = host::decode_bmp({std::istreambuf_iterator<char>(in), {}});
            EXPECT_EQ(im.width, w->width);
            EXPECT_EQ(im.height, w->height);
            // Counts the pixels that decode to 0, which would let the outside view through; one is
            // enough to fail.
            EXPECT_EQ(std::count(im.argb.begin(), im.argb.end(), 0u), 0) << "black shows through the backdrop";
        }
        // By day the unlit backdrop shows with its panel, the lit one under panel lights.
        EXPECT_TRUE(cfg.window(std::to_string(backdrops[0]))->visible);
        EXPECT_FALSE(cfg.window(std::to_string(backdrops[1]))->visible);
    }
    // The two pilots' panels side by side, both reached by the start screen's columns.
    const host::PanelWindow* captain = cfg.window("500");
    // Neither pointer is null here, for the loop above ends the test if window 500 or 501 is
    // missing.
    const host::PanelWindow* fo = cfg.window("501");
    EXPECT_LE(captain->position->first + captain->size->first, fo->position->first + 1e-3);
    // The GPS window holds a gauge of the simulator's own, at a GPS's size.
    const host::PanelWindow* gps = cfg.window("507");
    // Has to stop the test on failure, since the next line reads the first gauge.
    ASSERT_EQ(gps->gauges.size(), 1u);
    EXPECT_NE(gps->gauges[0].module, "cvTalvero");
    EXPECT_GT(gps->width, 300);
    EXPECT_GT(gps->height, 200);
}

TEST(SamplePanel, TheReadmeShowsTheSameFile) {
    const std::string cfg = slurp(fs::path(CVT_DIST_DIR) / "panel.cfg");
    const std::string readme = slurp(fs::path(CVT_SOURCE_DIR) / "README.md");
    // The whole file must stand between the fences, byte for byte once carriage returns are gone.
    // The closing fence follows its last byte directly, so the newline before it is the file's
    // own.
    EXPECT_NE(readme.find("```ini\n" + cfg + "```"), std::string::npos)
        << "the README's sample differs from dist/panel.cfg (tools/panel/make_panel.py writes it)";
}

}  // namespace
