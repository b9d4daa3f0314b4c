// cvt_gallery [--module PATH] [--sources DIR] [--panel PANEL_CFG] ART OUTDIR
//
// Renders the gauges of the built Linux module with the pictures in ART/bmp into OUTDIR and
// writes OUTDIR/index.html: a contents list, then each section of the page (every gauge by
// subsystem, by day and by night; the flight instruments through a table of states; with
// --panel, every window of that panel.cfg composed as the simulator shows it). The subsystems
// are the folders of DIR (the library's sources) that hold a file named after the gauge, whose
// opening line says what the gauge is.
#include "gallery.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform.h"

namespace gallery {

std::unique_ptr<host::Cockpit> cockpit_at(const Setup& setup, const State& state) {
    host::platform::reset();
    auto c = std::make_unique<host::Cockpit>(setup.module);
    // At the gate: gear down and locked, the handle down, before the gear gauges install.
    c->set(cvt::TOKEN_GEAR_HANDLE, 16383);
    c->set(cvt::TOKEN_GEAR_NOSE, 16383);
    c->set(cvt::TOKEN_GEAR_LEFT, 16384);
    c->set(cvt::TOKEN_GEAR_RIGHT, 16384);
    // The sound manager draws nothing and would only play the clicks of the presets.
    for (const std::string& g : setup.gauges)
        if (g != "Msnd") c->place(g);
    c->update(2);
    if (state.preset > 0) c->click("Intro", 2 * (state.preset - 1));
    if (state.lights) {   // as the captain turns them on: backlight up twice, then the panel-light knob
        c->click("Cainstlg", 1);
        c->click("Cainstlg", 1);
        c->click("Cainstlg", 2);
    }
    for (auto [token, value] : state.values) c->set(token, value);
    c->update(2);
    return c;
}

bool shows_something(const host::Cockpit& c, const std::string& gauge) {
    return c.placed(gauge) && (c.chain_length(gauge) >= 2 || c.area_count(gauge) > 0);
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '&') out += "&amp;";
        else if (ch == '<') out += "&lt;";
        else if (ch == '>') out += "&gt;";
        else if (ch == '"') out += "&quot;";
        else out += ch;
    }
    return out;
}

std::string picture(const Setup& setup, const host::Image& im, const std::string& folder, const std::string& name) {
    fs::create_directories(setup.out / folder);
    host::write_png(im, setup.out / folder / (name + ".png"));
    std::ostringstream tag;
    tag << "<img src=\"" << escaped(folder + "/" + name) << ".png\" width=\"" << 2 * im.width << "\" height=\""
        << 2 * im.height << "\" alt=\"" << escaped(name) << "\">";
    return tag.str();
}

namespace {

void contents(std::ostream& html, const Entry& e, int depth) {
    html << std::string(2 * depth, ' ') << "<li><a href=\"#" << escaped(e.anchor) << "\">" << escaped(e.title) << "</a>";
    if (!e.children.empty()) {
        // The gauges of a subsystem run on in one line; a section's parts stand one a line.
        html << (depth == 0 ? "\n<ul>\n" : ": ");
        for (std::size_t i = 0; i < e.children.size(); ++i) {
            if (depth == 0) {
                contents(html, e.children[i], depth + 1);
            } else {
                const Entry& g = e.children[i];
                html << (i ? ", " : "") << "<a href=\"#" << escaped(g.anchor) << "\">" << escaped(g.title) << "</a>";
            }
        }
        if (depth == 0) html << "</ul>";
    }
    html << "</li>\n";
}

}  // namespace
}  // namespace gallery

int main(int argc, char** argv) {
    using namespace gallery;
    Setup setup;
    setup.module = host::module_path();
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--module" && i + 1 < argc)
            setup.module = argv[++i];
        else if (arg == "--sources" && i + 1 < argc)
            setup.sources = argv[++i];
        else if (arg == "--panel" && i + 1 < argc)
            setup.panel_cfg = argv[++i];
        else
            rest.push_back(arg);
    }
    if (rest.size() != 2 || rest[0].empty() || rest[0][0] == '-' || rest[1].empty() || rest[1][0] == '-') {
        std::fprintf(stderr, "usage: cvt_gallery [--module PATH] [--sources DIR] [--panel PANEL_CFG] ART OUTDIR\n");
        return 2;
    }
    setup.out = rest[1];
    try {
        host::Bitmaps bitmaps(fs::path(rest[0]) / "bmp");
        setup.bitmaps = &bitmaps;
        {
            host::Module m(setup.module);
            for (cvt::u32 i = 0; i < cvt::GAUGE_COUNT && m.linkage().gauges[i]; ++i)
                setup.gauges.push_back(m.linkage().gauges[i]->name);
        }
        {
            host::Cockpit c(setup.module);
            c.place("Intro");
            setup.presets = c.area_count("Intro") / 2;
        }
        fs::create_directories(setup.out);

        // The page's sections in order; each is a function of the setup.
        std::vector<std::function<Section(const Setup&)>> makers = {gauges_section, flight_section};
        if (!setup.panel_cfg.empty()) makers.push_back(windows_section);
        std::vector<Section> sections;
        for (const auto& make : makers) sections.push_back(make(setup));

        std::ofstream html(setup.out / "index.html", std::ios::trunc);
        html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>cvTalvero gauges</title>\n"
                "<style>body{background:#202224;color:#ddd;font-family:sans-serif}a{color:#9cf}"
                "td,th{padding:6px;vertical-align:top;text-align:left}figure{display:inline-block;margin:4px 10px 10px 0}"
                "figcaption{font-size:small;color:#aaa;max-width:24em}"
                "img{image-rendering:pixelated;background:#000}h2{border-bottom:1px solid #555}"
                "h3{margin-bottom:2px}p.what{margin-top:0;color:#bbb}</style></head><body>\n"
                "<h1>cvTalvero gauges</h1>\n<p>Every gauge as the host draws it from the module's records and "
                "pictures, at twice its size.</p>\n<h2>Contents</h2>\n<ul>\n";
        for (const Section& s : sections) contents(html, s.contents, 0);
        html << "</ul>\n";
        for (const Section& s : sections) html << s.body;
        html << "</body></html>\n";
        if (!html) throw std::runtime_error("cannot write " + (setup.out / "index.html").string());
        std::printf("cvt_gallery: %zu sections in %s\n", sections.size(), setup.out.string().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cvt_gallery: %s\n", e.what());
        return 1;
    }
    return 0;
}
