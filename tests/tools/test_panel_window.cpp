// The host reads a panel.cfg as the simulator does and composes a window from it: its backdrop or
// background colour, and its gauges at their places, scaled to their widths (and heights).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "cockpit.h"
#include "draw.h"
#include "panel_cfg.h"
#include "panel_window.h"
#include "platform.h"
#include "render.h"
#include "walk.h"

namespace {
namespace fs = std::filesystem;

TEST(PanelCfg, ReadsWindowsAndGaugeLinesAsTheSimulatorDoes) {
    // The text mixes the case of its keys and sections: the title window01 belongs to [window01],
    // and FILE and Size_mm are read like their lower-case forms. Line ends are CR LF, and a
    // comment may follow a value on the same line.
    const host::PanelCfg cfg = host::read_panel_cfg(
        "// a comment\r\n"
        "[Window Titles]\r\n"
        "Window00=Main\r\n"
        "window01=Second   // trailing comment\r\n"
        "Window03=Never read: Window02 is missing\r\n"
        "\r\n"
        "[Window00]\r\n"
        "FILE=main.bmp\r\n"
        "Size_mm=640,480\r\n"
        "window_size=0.5,0.25\r\n"
        "window_pos=0.1, 0.75\r\n"
        "visible=1\r\n"
        "ident=500\r\n"
        "gauge00=cvTalvero!Masterbat, 10,20,174\r\n"
        "gauge01=fs9gps!gps_500, 0,0,456,341\r\n"
        "gauge03=cvTalvero!Acpwr, 0,0,180\r\n"
        "[window01]\r\n"
        "size_mm=100,50\r\n"
        "nomenu=1\r\n"
        "zorder=3\r\n"
        "background_color=1,2,3\r\n"
        "ident=GPS_PANEL\r\n"
        "[Window03]\r\n"
        "size_mm=1,1\r\n"
        "[Vcockpit01]\r\n"
        "texture=$VC\r\n"
        "gauge00=cvTalvero!Vcbrake, 5,6,264\r\n");
    // Titles are read until a number is missing. Window02 is not there, so Window03 is left out
    // although it has a section of its own. The test stops on another count, because the windows
    // are indexed below.
    ASSERT_EQ(cfg.windows.size(), 2u);
    const host::PanelWindow& main = cfg.windows[0];
    EXPECT_EQ(main.title, "Main");
    EXPECT_EQ(main.file, "main.bmp");
    EXPECT_EQ(main.width, 640);
    EXPECT_EQ(main.height, 480);
    EXPECT_EQ(main.size, std::make_pair(0.5, 0.25));
    EXPECT_EQ(main.position, std::make_pair(0.1, 0.75));
    EXPECT_TRUE(main.visible);
    // The ident stays text, since a window may carry a name such as GPS_PANEL in place of a
    // number.
    EXPECT_EQ(main.ident, "500");
    // gauge02 is missing, so the list ends after gauge01 and Acpwr on gauge03 is not read.
    ASSERT_EQ(main.gauges.size(), 2u) << "gauge lines end at the first gap";
    EXPECT_EQ(main.gauges[0].module, "cvTalvero");
    EXPECT_EQ(main.gauges[0].gauge, "Masterbat");
    EXPECT_EQ(main.gauges[0].x, 10);
    EXPECT_EQ(main.gauges[0].y, 20);
    EXPECT_EQ(main.gauges[0].width, 174);
    // The fourth number on a gauge line may be left out. The height is then empty and not 0, which
    // lets the layout work it out from the background.
    EXPECT_FALSE(main.gauges[0].height);
    EXPECT_EQ(main.gauges[1].height, 341);

    const host::PanelWindow& second = cfg.windows[1];
    EXPECT_EQ(second.title, "Second");
    EXPECT_FALSE(second.visible);
    EXPECT_TRUE(second.nomenu);
    EXPECT_EQ(second.zorder, 3);
    EXPECT_EQ(second.background_color, (std::vector<int>{1, 2, 3}));
    // The lookup goes by ident and gives a pointer to the window inside cfg, hence the comparison
    // of addresses. An ident that no window has gives null.
    EXPECT_EQ(cfg.window("GPS_PANEL"), &second);
    EXPECT_EQ(cfg.window("502"), nullptr);

    ASSERT_EQ(cfg.vcockpits.size(), 1u);
    // A virtual cockpit names its surface with texture= and not file=, and the value ends up in
    // the same field.
    EXPECT_EQ(cfg.vcockpits[0].file, "$VC");
    EXPECT_EQ(cfg.vcockpits[0].gauges.at(0).gauge, "Vcbrake");
    // The two gaps are faults: the simulator would leave out what follows them.
    EXPECT_EQ(cfg.faults.size(), 2u);
}

TEST(PanelCfg, ReportsLinesItCannotRead) {
    const struct {
        const char* window;
        const char* fault;
    } cases[] = {
        {"size_mm=640\n", "size_mm"},
        {"window_pos=left\n", "window_pos"},
        {"gauge00=Masterbat, 0,0,174\n", "gauge00"},   // no module
        {"gauge00=cvTalvero!Masterbat, 0,0\n", "gauge00"},
        {"gauge00=cvTalvero!Masterbat, 0,0,174,x\n", "gauge00"},
        {"background_color=1,2\n", "background_color"},
        {"background_color=1,x,2\n", "background_color"},
        {"size_mm=1e20,640\n", "size_mm"},   // past any int
        {"size_mm=nan,640\n", "size_mm"},
        {"gauge00=cvTalvero!Masterbat, 0,0,1e12\n", "gauge00"},
        {"gauge99999999999=cvTalvero!Masterbat, 0,0,174\n", "after a gap"},
        {"not a key\n", "not a key"},
    };
    // The lines around each case are good, so exactly one fault must come out, and its text must
    // name the key or line at issue. Values such as 1e20 or nan parse as numbers but do not fit an
    // int, so they have to be caught before they are converted.
    for (const auto& c : cases) {
        const host::PanelCfg cfg = host::read_panel_cfg(std::string("[Window Titles]\nWindow00=A\n[Window00]\n") + c.window);
        ASSERT_EQ(cfg.faults.size(), 1u) << c.window;
        EXPECT_NE(cfg.faults[0].find(c.fault), std::string::npos) << cfg.faults[0];
    }
    EXPECT_EQ(host::read_panel_cfg("[Window Titles]\nWindow00=A\n").faults.size(), 1u) << "[Window00] missing";
}

TEST(PanelWindow, AGaugeWithoutAHeightKeepsItsBackgroundsAspect) {
    host::PanelGauge g{"cvTalvero", "Masterwarn", 4, 6, 116, std::nullopt};
    const host::PanelBox b = host::gauge_box(g, 58, 36);
    EXPECT_EQ(b.x, 4);
    EXPECT_EQ(b.y, 6);
    EXPECT_EQ(b.width, 116);
    // The width doubles from 58 to 116, so the background's height of 36 becomes 36 * 116 / 58 =
    // 72.
    EXPECT_EQ(b.height, 72);
    // A height that is given is taken as it stands, and the background's proportions no longer
    // count.
    g.height = 20;
    EXPECT_EQ(host::gauge_box(g, 58, 36).height, 20);
}

// The pictures of one gauge, drawn as the artwork tool draws them, in a folder of their own.
fs::path pictures_of(const std::string& gauge, const fs::path& folder) {
    host::Module m(host::module_path());
    const artwork::Plan plan = artwork::plan_pictures(m.linkage());
    fs::create_directories(folder);
    std::set<cvt::s32> ids;
    // Follows the first child at each level and takes four picture numbers in a row from each
    // element. Pictures that hang on a second child are not collected, so this fits gauges whose
    // pictures lie along that one chain.
    for (const cvt::ElementBase* e = m.gauge(gauge)->elements[0]; e; e = e->children ? e->children[0] : nullptr)
        for (cvt::s32 k = 0; k < 4; ++k) ids.insert(e->bitmap_id + k);
    for (const artwork::Picture& p : plan.pictures) {
        if (!ids.count(p.id)) continue;
        const std::vector<std::uint8_t> bmp = artwork::encode_bmp(artwork::draw(p));
        std::ofstream(folder / (std::to_string(p.id) + ".bmp"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
    }
    return folder;
}

TEST(PanelWindow, ComposesTheBackgroundThenEachGaugeScaledToItsPlace) {
    const fs::path dir = fs::temp_directory_path() / ("cvt-window-" + std::to_string(::getpid()));
    host::Bitmaps bitmaps(pictures_of("Masterwarn", dir / "bmp"));
    host::platform::reset();
    host::Cockpit c(host::module_path());
    c.place("Masterwarn");
    c.update();
    const host::Image alone = host::render_gauge(c, "Masterwarn", bitmaps);
    // The arithmetic below counts on 116 being exactly twice this width.
    ASSERT_EQ(alone.width, 58);

    const host::PanelCfg cfg = host::read_panel_cfg(
        "[Window Titles]\nWindow00=A\n[Window00]\nsize_mm=200,100\nbackground_color=0,0,255\n"
        "gauge00=cvTalvero!Masterwarn, 10,20,116\ngauge01=other!Thing, 150,0,40,40\ngauge02=cvTalvero!Gear, 150,50,36\n");
    const host::Image im = host::compose_window(cfg.windows.at(0), c, bitmaps, dir);
    ASSERT_EQ(im.width, 200);
    ASSERT_EQ(im.height, 100);
    // Colours are packed as alpha, red, green and blue from the top byte down, so 0,0,255 with
    // full alpha is 0xFF0000FF.
    const std::uint32_t blue = 0xFF0000FFu;
    // Twice its width, and as high again: each of the gauge's pixels covers two by two.
    const int h = alone.height * 2;
    int differs = 0;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            // The half-open ranges put x 10 to 125 inside the gauge and leave x 126 to the
            // background.
            const bool in_gauge = x >= 10 && x < 10 + 116 && y >= 20 && y < 20 + h;
            if (!in_gauge) {
                ASSERT_EQ(im.at(x, y), blue) << x << "," << y << ": the other module's and the unplaced gauge draw nothing";
            } else if (alone.at((x - 10) / 2, (y - 20) / 2) >> 24 == 0xFF && (x - 10) % 2 == 1 && (y - 20) % 2 == 1) {
                // One pixel of every two by two block is looked at: (11, 21) stands for the
                // gauge's pixel (0, 0). That gives at most 116 * h / 4 samples, and more than half
                // of that number must differ from blue. Pixels that are not fully opaque are
                // passed over, since the background may show through them.
                differs += im.at(x, y) != blue;
            }
        }
    EXPECT_GT(differs, 116 * h / 8) << "the gauge is drawn over the background";

    // A backdrop is drawn in place of the background colour, stretched to the window.
    const host::PanelCfg with_file = host::read_panel_cfg(
        "[Window Titles]\nWindow00=A\n[Window00]\nsize_mm=116,72\nfile=back.bmp\nbackground_color=0,0,255\n");
    artwork::Canvas back;
    back.width = 2, back.height = 2, back.bits = 24;
    // Four pixels of three bytes each, all of one colour, so stretching them to 116 by 72 cannot
    // change the colour whichever way it is scaled.
    back.rgb = {200, 10, 10, 200, 10, 10, 200, 10, 10, 200, 10, 10};
    const std::vector<std::uint8_t> bmp = artwork::encode_bmp(back);
    std::ofstream(dir / "back.bmp", std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
    const host::Image backed = host::compose_window(with_file.windows.at(0), c, bitmaps, dir);
    // Red 200 is C8 and 10 is 0A. Two opposite corners show that the picture reaches across the
    // whole window and hides the blue.
    EXPECT_EQ(backed.at(0, 0), 0xFFC80A0Au);
    EXPECT_EQ(backed.at(115, 71), 0xFFC80A0Au);
    // A missing backdrop is a fault, not an empty window.
    host::PanelWindow missing = with_file.windows.at(0);
    // This is a copy of the window, so with_file keeps its own file name.
    missing.file = "none.bmp";
    EXPECT_THROW(host::compose_window(missing, c, bitmaps, dir), std::runtime_error);
    // The gauge's pictures and the backdrop lie in this folder, so it goes only after the last
    // window has been composed.
    fs::remove_all(dir);
}

}  // namespace
