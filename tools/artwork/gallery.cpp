// cvt_gallery [--module PATH] [--sources DIR] [--panel PANEL_CFG] ART OUTDIR
//
// Renders every gauge of the built Linux module with the pictures in ART/bmp at a few states of
// the cockpit (cold and dark, panel lights on, each start preset) into OUTDIR/<state>/<gauge>.png,
// and writes OUTDIR/index.html showing them by subsystem. The subsystems are the folders of
// DIR (the library's sources) that hold a file named after the gauge. With --panel, every window
// of that panel.cfg is also shown composed as the simulator shows it (OUTDIR/windows/).
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cockpit.h"
#include "panel_window.h"
#include "platform.h"
#include "render.h"

namespace {
namespace fs = std::filesystem;

// Builds a static page of gauge pictures. The module is asked first for its gauge names and its
// number of start presets, and from these comes the list of states. Each state gets a cockpit of
// its own, whose pictures go to a folder per state while their sizes are kept by gauge and state
// for the page. The page is written after all gauges are rendered, and the panel windows are added
// to the same stream before it is closed. An exception on the way ends the run with a message and
// exit code 1.
struct State {
    std::string folder, title;
    int preset = 0;        // the start screen's row clicked, from 1
    bool lights = false;
};

// The pixel size of a written picture; the page prints it beside the gauge's name.
struct Shot {
    int width = 0, height = 0;
};

// The cast matters because tolower is undefined for negative values, which a plain char can hold.
std::string lower(std::string s) {
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Looks for the gauge's name in lower case, so "Hsi" is found in the folder that holds hsi.cpp.
// Without a usable sources folder all gauges share the heading "gauges"; a gauge found in no
// folder gets an empty name, which the page shows as "other". The error code overloads keep an
// unreadable folder from throwing when it is opened.
std::string subsystem_of(const fs::path& sources, const std::string& gauge) {
    std::error_code ec;
    if (sources.empty() || !fs::is_directory(sources, ec)) return "gauges";
    for (const auto& dir : fs::directory_iterator(sources, ec))
        if (dir.is_directory() && fs::exists(dir.path() / (lower(gauge) + ".cpp"))) return dir.path().filename().string();
    return "";
}

// Every window of a panel.cfg composed from the gauges of a whole cockpit, cold and dark and after
// the second start preset under panel lights, with the backdrop behind each pilot's panel that
// shows with it: the one visible at load by day, the other under panel lights.
void panel_windows(const std::string& module, const fs::path& panel_cfg, host::Bitmaps& bitmaps,
                   const std::vector<std::string>& names, const fs::path& out, std::ostream& html) {
    std::ifstream in(panel_cfg, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + panel_cfg.string());
    const host::PanelCfg cfg = host::read_panel_cfg({std::istreambuf_iterator<char>(in), {}});
    fs::create_directories(out / "windows");
    html << "<h2>Panel windows</h2>\n<p>The windows of the sample <code>panel.cfg</code>, each composed as the "
            "simulator shows it: its backdrop or background colour, and its gauges at their places and sizes; a "
            "pilot's panel over its backdrop.</p>\n<table><tr><th></th><th>Cold and dark</th>"
            "<th>Start preset 2, panel lights on</th></tr>\n";
    // Pictures by window number, the cold one pushed before the lit one, which is the order of the
    // table's two picture columns.
    std::map<int, std::vector<std::string>> files;
    for (int lit = 0; lit < 2; ++lit) {
        host::platform::reset();
        // Each pass has its own cockpit, so the lit state does not start from what the cold pass
        // left behind.
        host::Cockpit c(module);
        // The gear is set before the gauges are placed, with the same values as in main, so that
        // the gear gauges install with it down and locked.
        c.set(cvt::TOKEN_GEAR_HANDLE, 16383);
        c.set(cvt::TOKEN_GEAR_NOSE, 16383);
        c.set(cvt::TOKEN_GEAR_LEFT, 16384);
        c.set(cvt::TOKEN_GEAR_RIGHT, 16384);
        for (const std::string& g : names)
            if (g != "Msnd") c.place(g);
        c.update(2);
        if (lit) {
            c.set(cvt::TOKEN_PANEL_LIGHTS, 1);
            // Area 2 belongs to the second row of the start screen: main reaches row k through
            // area 2 * (k - 1).
            c.click("Intro", 2);
        }
        c.update(2);
        for (const host::PanelWindow& w : cfg.windows) {
            const host::PanelWindow* backdrop = nullptr;
            // Only a window without a picture file of its own gets a backdrop: another window that
            // has a file and the same size and position. In the cold pass it must be one visible
            // at load, in the lit pass one that is not. If several match, the last one is used.
            for (const host::PanelWindow& b : cfg.windows)
                if (&b != &w && !b.file.empty() && w.file.empty() && b.size == w.size && b.position == w.position &&
                    b.visible == !lit)
                    backdrop = &b;
            // The optional holds the backdrop's image while the window is composed over it;
            // without a backdrop a null pointer is passed instead.
            std::optional<host::Image> behind;
            if (backdrop) behind = host::compose_window(*backdrop, c, bitmaps, panel_cfg.parent_path());
            const host::Image im =
                host::compose_window(w, c, bitmaps, panel_cfg.parent_path(), behind ? &*behind : nullptr);
            // The path is relative to the output folder, so it serves both for writing the file
            // and as the image's source in the page. Window 3 gives windows/3.png and
            // windows/3-lit.png.
            const std::string file = "windows/" + std::to_string(w.number) + (lit ? "-lit" : "") + ".png";
            host::write_png(im, out / file);
            files[w.number].push_back(file);
        }
    }
    for (const host::PanelWindow& w : cfg.windows) {
        html << "<tr><td>Window" << (w.number < 10 ? "0" : "") << w.number << "<br>" << w.title << "<br><small>ident "
             << w.ident << ", " << w.width << " &times; " << w.height << "</small></td>";
        for (const std::string& f : files[w.number]) html << "<td><img src=\"" << f << "\" alt=\"" << w.title << "\"></td>";
        html << "</tr>\n";
    }
    html << "</table>\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string module = host::module_path();
    fs::path sources, panel_cfg;
    std::vector<std::string> rest;
    // An option that comes last, without its value, falls through to the plain arguments and is
    // then turned down by the check below, either for their number or for the leading dash.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--module" && i + 1 < argc)
            module = argv[++i];
        else if (arg == "--sources" && i + 1 < argc)
            sources = argv[++i];
        else if (arg == "--panel" && i + 1 < argc)
            panel_cfg = argv[++i];
        else
            rest.push_back(arg);
    }
    // Exit code 2 means a wrong command line, 1 a failure during the work.
    if (rest.size() != 2 || rest[0].empty() || rest[0][0] == '-' || rest[1].empty() || rest[1][0] == '-') {
        std::fprintf(stderr, "usage: cvt_gallery [--module PATH] [--sources DIR] [--panel PANEL_CFG] ART OUTDIR\n");
        return 2;
    }
    const fs::path art = rest[0], out = rest[1];
    try {
        host::Bitmaps bitmaps(art / "bmp");
        std::vector<std::string> names;
        int presets = 0;
        {
            // The gauge table ends at its first null entry or at GAUGE_COUNT, whichever comes
            // first. The names are copied into strings and so can be used after this module object
            // is gone at the end of the block.
            host::Module m(module);
            for (cvt::u32 i = 0; i < cvt::GAUGE_COUNT && m.linkage().gauges[i]; ++i) names.push_back(m.linkage().gauges[i]->name);
        }
        {
            host::Cockpit c(module);
            c.place("Intro");
            // Each row of the start screen counts for two click areas, so 8 areas would mean 4
            // presets, clicked through areas 0, 2, 4 and 6.
            presets = c.area_count("Intro") / 2;
        }
        // The cold state has to stay first: the list of gauges that draw nothing and the sizes
        // printed on the page are both taken from the first state.
        std::vector<State> states = {{"cold", "Cold and dark", 0, false}, {"lights", "Panel lights on", 0, true}};
        for (int k = 1; k <= presets; ++k)
            states.push_back({"preset-" + std::to_string(k), "Start preset " + std::to_string(k), k, true});

        fs::create_directories(out);
        // Filled only for gauges that were rendered, so a gauge's presence here decides whether it
        // gets a row on the page.
        std::map<std::string, std::map<std::string, Shot>> shots;   // gauge, state
        std::vector<std::string> shown_nothing;
        for (const State& s : states) {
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
            // The cockpit is updated once with the gauges just placed and again after the lights
            // and the click, so the pictures are taken after the state has been worked through.
            c.update(2);
            if (s.lights) c.set(cvt::TOKEN_PANEL_LIGHTS, 1);
            if (s.preset > 0) c.click("Intro", 2 * (s.preset - 1));
            c.update(2);
            fs::create_directories(out / s.folder);
            for (const std::string& g : names) {
                // Being placed is tested first, so a gauge that was left out is not asked for its
                // chain or areas. The sound manager is not placed here and so counts among those
                // that draw nothing.
                if (!c.placed(g) || (c.chain_length(g) < 2 && c.area_count(g) == 0)) {
                    // The loop variable is a reference into the vector, so comparing addresses
                    // tells the first state from the others and lists each such gauge once.
                    if (&s == &states.front()) shown_nothing.push_back(g);
                    continue;
                }
                host::Image im = host::render_gauge(c, g, bitmaps);
                host::write_png(im, out / s.folder / (g + ".png"));
                shots[g][s.folder] = {im.width, im.height};
            }
        }

        std::map<std::string, std::vector<std::string>> by_subsystem;
        // count() looks without inserting; operator[] would give every gauge an entry and so a
        // row.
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
        // This has to come before the closing tags, since it writes its heading and table into the
        // same page.
        if (!panel_cfg.empty()) panel_windows(module, panel_cfg, bitmaps, names, out, html);
        html << "</body></html>\n";
        // A stream keeps its failed state, so this one check also catches a page that could not be
        // opened or an earlier write that failed.
        if (!html) throw std::runtime_error("cannot write " + (out / "index.html").string());
        std::printf("cvt_gallery: %zu gauges at %zu states in %s\n", shots.size(), states.size(), out.string().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cvt_gallery: %s\n", e.what());
        return 1;
    }
    return 0;
}
