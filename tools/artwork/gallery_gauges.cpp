// The gallery's gauges: by subsystem, each with the line its source opens with and its pictures
// at the states of the cockpit where they differ, by day and by night.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "gallery.h"
#include "gauge_source.h"

namespace gallery {
namespace {

using host::source_of;
using host::what_it_is;

// Draws every gauge at a list of states and shows each different picture once, with the titles of
// all the states it stands for. Rendering goes state by state, because a cockpit is built once per
// state and shared by all gauges, while the page goes gauge by gauge within its subsystem. The two
// are joined by position: a gauge's k-th image belongs to the k-th state. Images are compared in
// memory first, and only those that are shown get written to disk.
bool same(const host::Image& a, const host::Image& b) {
    return a.width == b.width && a.height == b.height && a.argb == b.argb;
}

// The states each gauge is drawn at: the gate and the start presets by day, then the last
// preset (engines running) by night, without and with the panel and instrument lights.
std::vector<State> states_of(const Setup& setup) {
    // The order is that of the captions, and the images are matched to it by index. With 3 presets
    // there are 6 states: cold, preset-1 to preset-3, night and night-lit.
    std::vector<State> states;
    auto add = [&](std::string folder, std::string title, int preset, host::Sky sky, bool lights) {
        State s;
        s.folder = std::move(folder), s.title = std::move(title), s.preset = preset, s.sky = sky, s.lights = lights;
        states.push_back(std::move(s));
    };
    add("cold", "At the gate, cold and dark", 0, host::Sky::day, false);
    for (int k = 1; k <= setup.presets; ++k) add(std::string("preset-") + std::to_string(k), std::string("Start preset ") + std::to_string(k), k, host::Sky::day, false);
    const std::string running = std::string("Start preset ") + std::to_string(setup.presets) + " by night";
    // Night uses the same preset as the last day state, so a picture that differs from that one
    // differs through the light alone.
    add("night", running, setup.presets, host::Sky::night, false);
    add("night-lit", running + ", panel and instrument lights on", setup.presets, host::Sky::night, true);
    return states;
}

}  // namespace

Section gauges_section(const Setup& setup) {
    const std::vector<State> states = states_of(setup);
    // Matching by index holds as long as a gauge shows something either at all states or at none,
    // since a skipped state leaves no gap in its vector.
    std::map<std::string, std::vector<host::Image>> images;   // by gauge, by state
    std::vector<std::string> shown_nothing;
    for (const State& s : states) {
        std::unique_ptr<host::Cockpit> c = cockpit_at(setup, s);
        for (const std::string& g : setup.gauges) {
            if (!shows_something(*c, g)) {
                // Noted at the first state only, so that a gauge is not listed once per state.
                if (&s == &states.front()) shown_nothing.push_back(g);
                continue;
            }
            images[g].push_back(host::render_gauge(*c, g, *setup.bitmaps, s.sky));
        }
    }

    std::map<std::string, std::vector<std::string>> by_subsystem;
    for (const std::string& g : setup.gauges) {
        // Asked with count() because operator[] would insert an empty entry for a gauge that was
        // never drawn.
        if (!images.count(g)) continue;
        fs::path source = source_of(setup.sources, g);
        // The subsystem is the name of the folder the source lies in: a source engines/n1.cpp puts
        // its gauge under "engines". An empty path means that no source was found.
        by_subsystem[source.empty() ? "other" : source.parent_path().filename().string()].push_back(g);
    }

    Section section{{"gauges", "Gauges by subsystem", {}}, ""};
    std::ostringstream body;
    body << "<h2 id=\"gauges\">Gauges by subsystem</h2>\n<p>Each gauge at ";
    for (std::size_t k = 0; k < states.size(); ++k) body << (k ? "; " : "") << escaped(states[k].title);
    body << ". A picture stands for every state under it that looks the same.</p>\n";
    for (const auto& [subsystem, gauges] : by_subsystem) {
        Entry sub{"subsystem-" + subsystem, subsystem, {}};
        body << "<h2 id=\"" << escaped(sub.anchor) << "\">" << escaped(subsystem) << "</h2>\n";
        for (const std::string& g : gauges) {
            sub.children.push_back({"gauge-" + g, g, {}});
            const std::vector<host::Image>& shots = images[g];
            body << "<h3 id=\"gauge-" << escaped(g) << "\">" << escaped(g) << "</h3>\n";
            fs::path source = source_of(setup.sources, g);
            if (!source.empty()) body << "<p class=\"what\">" << escaped(what_it_is(source)) << "</p>\n";
            // Each picture once, with the states it stands for.
            std::vector<std::size_t> first;   // per state: the state whose picture it shows
            // Each picture is compared only with those that stand for themselves, and the search
            // stops at the first match. Pictures A, B, A give 0, 1, 0: the third state shows the
            // first one's picture.
            for (std::size_t k = 0; k < shots.size(); ++k) {
                std::size_t f = k;
                for (std::size_t j = 0; j < k && f == k; ++j)
                    if (first[j] == j && same(shots[j], shots[k])) f = j;
                first.push_back(f);
            }
            for (std::size_t k = 0; k < shots.size(); ++k) {
                // A repeated picture is neither written nor shown; the file goes into the folder
                // of the first state that has it.
                if (first[k] != k) continue;
                body << "<figure>" << picture(setup, shots[k], states[k].folder, g) << "<figcaption>";
                // The search can start at k because no earlier state points to a later one. n
                // counts the titles already written and so puts the separator before all but the
                // first; for A, B, A the first figure names states 0 and 2.
                for (std::size_t j = k, n = 0; j < shots.size(); ++j)
                    if (first[j] == k) body << (n++ ? "; " : "") << escaped(states[j].title);
                body << "</figcaption></figure>\n";
            }
        }
        // Moved only after the gauge loop has added its children; sub is not used again.
        section.contents.children.push_back(std::move(sub));
    }
    // The heading and its line in the contents are added together, so the contents have no link to
    // a missing part.
    if (!shown_nothing.empty()) {
        body << "<h2 id=\"nothing\">Drawing nothing</h2>\n<p>";
        for (std::size_t i = 0; i < shown_nothing.size(); ++i) body << (i ? ", " : "") << escaped(shown_nothing[i]);
        body << "</p>\n";
        section.contents.children.push_back({"nothing", "Drawing nothing", {}});
    }
    section.body = body.str();
    return section;
}

}  // namespace gallery
