// cvt_gallery [--module PATH] [--sources DIR] ART OUTDIR
//
// Renders every gauge of the built Linux module with the pictures in ART/bmp at a few states of
// the cockpit (cold and dark, panel lights on, each start preset) into OUTDIR/<state>/<gauge>.png,
// and writes OUTDIR/index.html showing them by subsystem. The subsystems are the folders of
// DIR (the library's sources) that hold a file named after the gauge.
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cockpit.h"
#include "platform.h"
#include "render.h"

namespace {
namespace fs = std::filesystem;

// One cockpit condition to render. `folder` serves as the output directory, the key into `shots`
// and the image path in the page, so it must be unique and usable as a plain path. A `preset` of 0
// means no click.
struct State {
    std::string folder, title;
    int preset = 0;        // the start screen's row clicked, from 1
    bool lights = false;
};

struct Shot {
    int width = 0, height = 0;
};

// The cast matters: `std::tolower` is undefined for negative values, which a plain `char` can
// hold.
std::string lower(std::string s) {
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Returns "gauges" when there is no source directory to search, so that everything lands under one
// heading, and an empty string when no folder matches, which the page titles "other". Only direct
// subfolders are searched, for the gauge's name in lower case: `Msnd` looks for `msnd.cpp`.
std::string subsystem_of(const fs::path& sources, const std::string& gauge) {
    std::error_code ec;
    if (sources.empty() || !fs::is_directory(sources, ec)) return "gauges";
    for (const auto& dir : fs::directory_iterator(sources, ec))
        if (dir.is_directory() && fs::exists(dir.path() / (lower(gauge) + ".cpp"))) return dir.path().filename().string();
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    std::string module = host::module_path();
    fs::path sources;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option given last, without its value, falls through to `rest`, where the count or the
        // leading dash then brings up the usage text.
        if (arg == "--module" && i + 1 < argc)
            module = argv[++i];
        else if (arg == "--sources" && i + 1 < argc)
            sources = argv[++i];
        else
            rest.push_back(arg);
    }
    if (rest.size() != 2 || rest[0].empty() || rest[0][0] == '-' || rest[1].empty() || rest[1][0] == '-') {
        std::fprintf(stderr, "usage: cvt_gallery [--module PATH] [--sources DIR] ART OUTDIR\n");
        return 2;
    }
    const fs::path art = rest[0], out = rest[1];
    try {
        host::Bitmaps bitmaps(art / "bmp");
        std::vector<std::string> names;
        int presets = 0;
        {
            // This module is needed only for the names, which are copied into strings and so
            // outlive it. The list ends at the first null entry or at `GAUGE_COUNT`.
            host::Module m(module);
            for (cvt::u32 i = 0; i < cvt::GAUGE_COUNT && m.linkage().gauges[i]; ++i) names.push_back(m.linkage().gauges[i]->name);
        }
        {
            host::Cockpit c(module);
            c.place("Intro");
            // Each preset row takes two click areas, so 8 areas give 4 presets.
            presets = c.area_count("Intro") / 2;
        }
        // The first state has a special role: the page takes each gauge's printed size from it,
        // and the gauges that draw nothing are gathered during it.
        std::vector<State> states = {{"cold", "Cold and dark", 0, false}, {"lights", "Panel lights on", 0, true}};
        for (int k = 1; k <= presets; ++k)
            states.push_back({"preset-" + std::to_string(k), "Start preset " + std::to_string(k), k, true});

        fs::create_directories(out);
        std::map<std::string, std::map<std::string, Shot>> shots;   // gauge, state
        std::vector<std::string> shown_nothing;
        for (const State& s : states) {
            // Every state starts from a reset platform and its own `Cockpit`, so lights or clicks
            // are not carried over from the state before.
            host::platform::reset();
            host::Cockpit c(module);
            // At the gate: gear down and locked, the handle down, before the gear gauges install.
            c.set(cvt::TOKEN_GEAR_HANDLE, 16383);
            c.set(cvt::TOKEN_GEAR_NOSE, 16383);
            c.set(cvt::TOKEN_GEAR_LEFT, 16384);
            c.set(cvt::TOKEN_GEAR_RIGHT, 16384);
            // The sound manager draws nothing and would only play the clicks of the presets.
            for (const std::string& g : names)
                if (g != "Msnd") c.place(g);
            // The gauges run once before any input; the second update lets them react to the
            // lights and the click before they are drawn.
            c.update(2);
            if (s.lights) c.set(cvt::TOKEN_PANEL_LIGHTS, 1);
            // Presets count from 1 and areas from 0, two to a row: preset 1 clicks area 0, preset
            // 3 clicks area 4.
            if (s.preset > 0) c.click("Intro", 2 * (s.preset - 1));
            c.update(2);
            fs::create_directories(out / s.folder);
            for (const std::string& g : names) {
                if (!c.placed(g) || (c.chain_length(g) < 2 && c.area_count(g) == 0)) {
                    // `s` refers into `states`, so comparing addresses picks out the first pass
                    // and each name is listed once, not once per state.
                    if (&s == &states.front()) shown_nothing.push_back(g);
                    continue;
                }
                host::Image im = host::render_gauge(c, g, bitmaps);
                host::write_png(im, out / s.folder / (g + ".png"));
                // An entry here also marks the gauge as drawn; those without one are left out of
                // the tables.
                shots[g][s.folder] = {im.width, im.height};
            }
        }

        // The map sorts the headings by name, while the gauges under each keep the module's order.
        std::map<std::string, std::vector<std::string>> by_subsystem;
        for (const std::string& g : names)
            if (shots.count(g)) by_subsystem[subsystem_of(sources, g)].push_back(g);
        std::ofstream html(out / "index.html", std::ios::trunc);
        html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>cvTalvero gauges</title>\n"
                "<style>body{background:#202224;color:#ddd;font-family:sans-serif}td{padding:6px;vertical-align:top}"
                "img{image-rendering:pixelated;background:#000}h2{border-bottom:1px solid #555}</style></head><body>\n"
                "<h1>cvTalvero gauges</h1>\n<p>Every gauge as the host draws it from the module's records and pictures.</p>\n";
        for (const auto& [subsystem, gauges] : by_subsystem) {
            html << "<h2>" << (subsystem.empty() ? "other" : subsystem) << "</h2>\n<table><tr><th></th>";
            for (const State& s : states) html << "<th>" << s.title << "</th>";
            html << "</tr>\n";
            for (const std::string& g : gauges) {
                html << "<tr><td>" << g << "<br><small>" << shots[g][states[0].folder].width << " &times; "
                     << shots[g][states[0].folder].height << "</small></td>";
                for (const State& s : states) html << "<td><img src=\"" << s.folder << "/" << g << ".png\" alt=\"" << g << "\"></td>";
                html << "</tr>\n";
            }
            html << "</table>\n";
        }
        if (!shown_nothing.empty()) {
            html << "<h2>Drawing nothing</h2>\n<p>";
            for (std::size_t i = 0; i < shown_nothing.size(); ++i) html << (i ? ", " : "") << shown_nothing[i];
            html << "</p>\n";
        }
        html << "</body></html>\n";
        // A stream's failure flag stays set, so this one test also catches a failed open or an
        // earlier failed write.
        if (!html) throw std::runtime_error("cannot write " + (out / "index.html").string());
        std::printf("cvt_gallery: %zu gauges at %zu states in %s\n", shots.size(), states.size(), out.string().c_str());
    } catch (const std::exception& e) {
        // Failures while working exit with 1, wrong arguments with 2.
        std::fprintf(stderr, "cvt_gallery: %s\n", e.what());
        return 1;
    }
    return 0;
}
