// cvt_backdrop [--module PATH] PANEL_CFG OUTDIR
//
// Draws the pilots' panel backdrops that a panel.cfg names (file= of the windows 20 and 21 by
// day, 27 and 28 under panel lights) into OUTDIR, each at its window's size: the panel's painted
// face with the glareshield across its top, and a recess under each gauge of the window that
// lies over it (the window at the same place on the screen that holds gauges). Under panel
// lights the face is lit by the floodlights under the glareshield. 24-bit BMPs with no black
// pixel, for black shows the outside view.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "cockpit.h"
#include "draw.h"
#include "frame/ids.h"
#include "panel_cfg.h"
#include "panel_window.h"
#include "pen.h"
#include "walk.h"

namespace {
namespace fs = std::filesystem;
using artwork::paint::Colour;

// How deep the glareshield comes down on both pilots' panels, in the windows' units.
constexpr int GLARESHIELD = 137;

struct Look {
    Colour face, glare, recess, rim;
    bool lit;
};
constexpr Look DAY{{0.33, 0.36, 0.39}, {0.17, 0.18, 0.19}, {0.12, 0.13, 0.14}, {0.45, 0.48, 0.51}, false};
constexpr Look LIT{{0.30, 0.27, 0.22}, {0.13, 0.12, 0.10}, {0.10, 0.09, 0.08}, {0.52, 0.45, 0.34}, true};

artwork::Canvas draw_backdrop(int width, int height, const std::vector<host::PanelBox>& recesses, const Look& look) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(s);
    artwork::paint::Pen pen{cr, width, height};
    pen.colour(look.face);
    cairo_paint(cr);
    // Brushed metal: faint horizontal grain.
    for (int y = 0; y < height; y += 3) {
        cairo_set_source_rgba(cr, 1, 1, 1, (y * 7919 % 13) / 13.0 * 0.03);
        cairo_rectangle(cr, 0, y, width, 1);
        cairo_fill(cr);
    }
    if (look.lit) {
        // The floodlights under the glareshield: pools of warm light down the face.
        for (double x = width / 8.0; x < width; x += width / 4.0) {
            cairo_pattern_t* pool = cairo_pattern_create_radial(x, GLARESHIELD, 10, x, GLARESHIELD, height * 0.8);
            cairo_pattern_add_color_stop_rgba(pool, 0, 1.0, 0.85, 0.55, 0.28);
            cairo_pattern_add_color_stop_rgba(pool, 1, 1.0, 0.85, 0.55, 0);
            cairo_set_source(cr, pool);
            cairo_paint(cr);
            cairo_pattern_destroy(pool);
        }
    }
    // The glareshield and its lip.
    pen.rect(0, 0, width, GLARESHIELD, look.glare);
    pen.rect(0, GLARESHIELD - 3, width, 3, look.rim);
    // A recess with a light lower rim under each gauge.
    for (const host::PanelBox& b : recesses) {
        pen.rounded(b.x - 4, b.y - 4, b.width + 8, b.height + 8, 6);
        pen.colour(look.rim);
        cairo_fill(cr);
        pen.rounded(b.x - 4, b.y - 4, b.width + 8, b.height + 6, 6);
        pen.colour(look.recess);
        cairo_fill(cr);
    }
    // Screws in the corners.
    for (double x : {10.0, width - 10.0})
        for (double y : {GLARESHIELD + 10.0, height - 10.0}) {
            pen.circle(x, y, 4, look.rim);
            pen.line(x - 3, y, x + 3, y, 1, look.recess);
        }
    cairo_destroy(cr);
    cairo_surface_flush(s);

    artwork::Canvas c;
    c.width = width;
    c.height = height;
    c.bits = 24;
    c.rgb.resize(std::size_t(width) * height * 3);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t px = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            std::uint8_t* out = &c.rgb[(std::size_t(y) * width + x) * 3];
            out[0] = std::uint8_t(px >> 16), out[1] = std::uint8_t(px >> 8), out[2] = std::uint8_t(px);
            if (!out[0] && !out[1] && !out[2]) out[2] = 1;   // never the clear black
        }
    cairo_surface_destroy(s);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    std::string module = host::module_path();
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--module" && i + 1 < argc)
            module = argv[++i];
        else
            rest.push_back(arg);
    }
    if (rest.size() != 2 || rest[0].empty() || rest[0][0] == '-' || rest[1].empty() || rest[1][0] == '-') {
        std::fprintf(stderr, "usage: cvt_backdrop [--module PATH] PANEL_CFG OUTDIR\n");
        return 2;
    }
    try {
        std::ifstream in(rest[0], std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + rest[0]);
        const host::PanelCfg cfg = host::read_panel_cfg({std::istreambuf_iterator<char>(in), {}});
        // The gauges' background sizes, for the boxes they take without a height.
        host::Module m(module);
        const artwork::Plan plan = artwork::plan_pictures(m.linkage());
        std::map<cvt::s32, std::pair<int, int>> picture;
        for (const artwork::Picture& p : plan.pictures) picture[p.id] = {p.width, p.height};
        auto box_of = [&](const host::PanelGauge& g, host::PanelBox& b) {
            const cvt::GaugeHeader* h = m.gauge(g.gauge);
            if (!h) return false;
            const auto [w, ht] = picture.at(h->elements[0]->bitmap_id);
            b = host::gauge_box(g, w, ht);
            return true;
        };
        const std::map<std::string, bool> lit = {{std::to_string(cvt::PANEL_CAPTAIN_UNLIT), false},
                                                 {std::to_string(cvt::PANEL_FO_UNLIT), false},
                                                 {std::to_string(cvt::PANEL_CAPTAIN_LIT), true},
                                                 {std::to_string(cvt::PANEL_FO_LIT), true}};
        fs::create_directories(rest[1]);
        int written = 0;
        for (const host::PanelWindow& w : cfg.windows) {
            if (w.file.empty() || !lit.count(w.ident)) continue;
            std::vector<host::PanelBox> recesses;
            for (const host::PanelWindow& over : cfg.windows)
                if (&over != &w && !over.gauges.empty() && over.size == w.size && over.position == w.position)
                    for (const host::PanelGauge& g : over.gauges) {
                        host::PanelBox b;
                        if (box_of(g, b)) recesses.push_back(b);
                    }
            const artwork::Canvas c = draw_backdrop(w.width, w.height, recesses, lit.at(w.ident) ? LIT : DAY);
            const std::vector<std::uint8_t> bytes = artwork::encode_bmp(c);
            std::ofstream out(fs::path(rest[1]) / w.file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            if (!out) throw std::runtime_error("cannot write " + (fs::path(rest[1]) / w.file).string());
            ++written;
        }
        std::printf("cvt_backdrop: %d backdrops written to %s\n", written, rest[1].c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cvt_backdrop: %s\n", e.what());
        return 1;
    }
    return 0;
}
