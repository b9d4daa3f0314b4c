// The gallery's panel windows: every window of a panel.cfg composed from the gauges of a whole
// cockpit, cold and dark and after the second start preset with the panel and instrument lights
// on, with the backdrop behind each pilot's panel that shows with it: the one visible at load by
// day, the other under panel lights.
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "gallery.h"
#include "panel_window.h"

namespace gallery {

Section windows_section(const Setup& setup) {
    std::ifstream in(setup.panel_cfg, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + setup.panel_cfg.string());
    const host::PanelCfg cfg = host::read_panel_cfg({std::istreambuf_iterator<char>(in), {}});
    fs::create_directories(setup.out / "windows");
    Section section{{"windows", "Panel windows", {}}, ""};
    std::ostringstream html;
    html << "<h2 id=\"windows\">Panel windows</h2>\n<p>The windows of the sample <code>panel.cfg</code>, each composed as "
            "the simulator shows it: its backdrop or background colour, and its gauges at their places and sizes; a "
            "pilot's panel over its backdrop.</p>\n<table><tr><th></th><th>Cold and dark</th>"
            "<th>Start preset 2, panel and instrument lights on</th></tr>\n";
    std::map<int, std::vector<std::string>> files;
    for (int lit = 0; lit < 2; ++lit) {
        State s;
        s.folder = "windows", s.title = lit ? "Start preset 2, panel and instrument lights on" : "Cold and dark";
        s.preset = lit ? 2 : 0, s.lights = lit;
        std::unique_ptr<host::Cockpit> c = cockpit_at(setup, s);
        for (const host::PanelWindow& w : cfg.windows) {
            const host::PanelWindow* backdrop = nullptr;
            for (const host::PanelWindow& b : cfg.windows)
                if (&b != &w && !b.file.empty() && w.file.empty() && b.size == w.size && b.position == w.position &&
                    b.visible == !lit)
                    backdrop = &b;
            std::optional<host::Image> behind;
            if (backdrop) behind = host::compose_window(*backdrop, *c, *setup.bitmaps, setup.panel_cfg.parent_path());
            const host::Image im =
                host::compose_window(w, *c, *setup.bitmaps, setup.panel_cfg.parent_path(), behind ? &*behind : nullptr);
            const std::string file = "windows/" + std::to_string(w.number) + (lit ? "-lit" : "") + ".png";
            host::write_png(im, setup.out / file);
            files[w.number].push_back(file);
        }
    }
    for (const host::PanelWindow& w : cfg.windows) {
        const std::string anchor = "window-" + std::to_string(w.number);
        section.contents.children.push_back({anchor, w.title, {}});
        html << "<tr id=\"" << anchor << "\"><td>Window" << (w.number < 10 ? "0" : "") << w.number << "<br>"
             << escaped(w.title) << "<br><small>ident " << w.ident << ", " << w.width << " &times; " << w.height
             << "</small></td>";
        for (const std::string& f : files[w.number]) html << "<td><img src=\"" << f << "\" alt=\"" << escaped(w.title) << "\"></td>";
        html << "</tr>\n";
    }
    html << "</table>\n";
    section.body = html.str();
    return section;
}

}  // namespace gallery
