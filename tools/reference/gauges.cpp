// cvt_gauges [--module PATH] [--sources DIR] [--folder DIR] OUT.md
// cvt_gauges [--module PATH] --sizes
//
// The gauge reference, made from the built module through the host: each gauge of the table with
// its default size (its width, and the height of its background picture at that width), what it
// is (the first line of its source in DIR, e.g. src), its mouse areas in list order with what each
// does and its tooltip, the panel windows and sounds its clicks ask for, and the sounds it plays by
// itself in a test flight. Every area is clicked twice with each click its flags name, on a fresh
// cockpit that holds the sound manager and the gauge, and then all areas in turn on one cockpit;
// the sound pack is found under DIR (--folder, default dist) as the simulator finds it. The
// sounds a gauge makes only once a control of another gauge is set are found by flying and
// clicking it again beside each of a few such controls.
// --sizes prints "Name width height" a line per gauge, for the sample panel's layout.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "area_names.h"
#include "cockpit.h"
#include "gauge_source.h"
#include "platform.h"
#include "walk.h"

namespace {
namespace fs = std::filesystem;
using cvt::u32;

struct Size {
    int width = 0, height = 0;
};

// A gauge placed at its default width keeps its background picture's aspect.
std::map<std::string, Size> sizes_of(const cvt::LinkageRecord& linkage) {
    artwork::Plan plan = artwork::plan_pictures(linkage);
    std::map<cvt::s32, Size> picture;
    for (const artwork::Picture& p : plan.pictures) picture[p.id] = {p.width, p.height};
    std::map<std::string, Size> out;
    for (u32 i = 0; i < cvt::GAUGE_COUNT && linkage.gauges[i]; ++i) {
        const cvt::GaugeHeader& g = *linkage.gauges[i];
        const Size bg = picture.at(g.elements[0]->bitmap_id);
        const int w = int(g.width);
        out[g.name] = {w, bg.width > 0 ? (bg.height * w + bg.width / 2) / bg.width : bg.height};
    }
    return out;
}

void add_unique(std::vector<std::string>& to, const std::vector<std::string>& what);

struct Effect {
    std::vector<std::string> panels;   // "open 502"
    std::vector<std::string> sounds;   // file names
};

std::string file_name(const std::string& path) {
    const auto at = path.find_last_of("\\/");
    return at == std::string::npos ? path : path.substr(at + 1);
}

// The panel windows the cockpit's gauges called for and the sounds it played since its log was
// last cleared.
Effect effects_of(const host::Cockpit& c) {
    Effect e;
    for (const host::PanelCall& p : c.panel_calls()) {
        const char* op = p.op == host::PanelOp::open ? "opens " : p.op == host::PanelOp::close ? "closes " : "toggles ";
        add_unique(e.panels, {op + std::to_string(p.panel)});
    }
    for (const std::string& s : host::platform::played_sounds()) add_unique(e.sounds, {file_name(s)});
    return e;
}

// A control of another gauge without which a gauge stays silent: clicked once with the primary
// button, at a moment of the test flight (a phase's mark) and, for the clicks, before the gauge's
// first click.
struct Enabler {
    const char* gauge;
    const char* area;    // by its name in host::area_names
    const char* state;   // what the click leaves it at, in the reference's words
    const char* does;    // what that does in the aircraft
    const char* when;    // the phase of the test flight it is set at
};
constexpr Enabler ENABLERS[] = {
    {"Apcon", "ap switch", "on", "the autopilot engaged", "after the lift-off"},
    {"Tempcon", "left pack switch", "on", "one air conditioning pack on", "at the gate"},
    {"Selcall", "ground power spot", "clicked", "ground power connected", "at the gate"},
    {"Lightsp", "fire test button", "pressed", "the fire test", "at the gate"},
    {"Apu", "generator switch lower half", "clicked", "the APU generator at TEST", "at the gate"},
    {"Apcon", "cabin door switch", "clicked", "the cabin door unlocked", "after the touchdown"},
};

std::string control_of(const Enabler& e) {
    return std::string("`") + e.gauge + "`'s " + e.area + " " + e.state;
}

// The enabling control's area by its name, so that a renamed area stops the reference.
int area_of(const Enabler& e) {
    const auto named = host::area_names(e.gauge);
    for (std::size_t i = 0; i < named.size(); ++i)
        if (named[i].name == e.area) return int(i);
    throw std::runtime_error(std::string(e.gauge) + " has no area named " + e.area);
}

void set_control(host::Cockpit& c, const Enabler& e) {
    if (!c.click(e.gauge, area_of(e), cvt::MOUSE_PRIMARY_CLICK))
        throw std::runtime_error(std::string(e.gauge) + "'s " + e.area + " takes no primary click");
}

// A cockpit fresh from the module with the sound manager placed first, the enabling control's
// gauge (if any) and then the gauge, updated once and the control set, its logs cleared: what a
// click asks for is played at the next update.
std::unique_ptr<host::Cockpit> clicking_cockpit(const std::string& module, const fs::path& folder,
                                                const std::string& gauge, const Enabler* with = nullptr) {
    host::platform::reset();
    host::platform::set_working_folder(folder.string());
    auto c = std::make_unique<host::Cockpit>(module);
    c->place("Msnd");
    if (with) c->place(with->gauge);
    if (gauge != "Msnd") c->place(gauge);
    c->update();
    if (with) {
        set_control(*c, *with);
        c->update();
        c->set_clock(c->clock() + 5);
        c->update();
    }
    if (!host::platform::message_texts().empty())
        throw std::runtime_error("the sound pack is not where the simulator looks for it under " + folder.string() +
                                 ": " + host::platform::message_texts().front());
    host::platform::clear_log();
    c->clear_log();
    return c;
}

// Two clicks of one area, five seconds apart (a switch's way there and back).
Effect click_twice(const std::string& module, const fs::path& folder, const std::string& gauge, int area, u32 flags) {
    const auto cockpit = clicking_cockpit(module, folder, gauge);
    host::Cockpit& c = *cockpit;
    for (int click = 0; click < 2; ++click) {
        c.click(gauge, area, flags);
        c.update();
        c.set_clock(c.clock() + 5);
        c.update();
    }
    return effects_of(c);
}

// Every area clicked in turn on one cockpit: all with the ordinary click, all with the other click,
// and both rounds again, five seconds apart, so that a click that acts only once another control
// of the gauge is set (a test button behind its panel switch) is heard too. Unclicked, the same
// time passes with the same updates: what the cockpit plays without the clicks.
Effect click_in_turn(host::Cockpit& c, const std::string& gauge, bool clicked = true) {
    const u32 rounds[] = {cvt::MOUSE_PRIMARY_CLICK, cvt::MOUSE_SECONDARY_CLICK, cvt::MOUSE_PRIMARY_CLICK,
                          cvt::MOUSE_SECONDARY_CLICK};
    for (u32 flags : rounds)
        for (int i = 0; i < c.area_count(gauge); ++i) {
            if ((c.area(gauge, i).flags & flags) == 0) continue;
            if (clicked) c.click(gauge, i, flags);
            c.update();
            c.set_clock(c.clock() + 5);
            c.update();
        }
    return effects_of(c);
}

// A flight flown by the host's variables alone, for the sounds a gauge plays by itself: from the
// gate with the engines running (the third start preset), a take-off roll with flaps 6, a climb
// with the gear and flaps coming up to 37000 ft, a stall and a ground proximity warning, a descent
// through 8000 to 7000 ft, an approach with the gear and flaps coming down and the radio height
// falling from 800 m, a landing and the roll-out. Each phase moves its variables evenly from
// where they stand to its values.
struct Phase {
    double seconds;
    std::vector<std::pair<u32, double>> to;
    const char* mark = "";   // a moment at which another gauge's control can be set
};
const std::vector<Phase>& test_flight() {
    using namespace cvt;
    static const std::vector<Phase> flight = {
        {10, {{TOKEN_PARKING_BRAKE, 0}, {TOKEN_FLAPS, 4000}, {TOKEN_THROTTLE1, 16383}, {TOKEN_THROTTLE2, 16383}},
         "at the gate"},
        {40, {{TOKEN_IAS, 160}}},
        {0, {{TOKEN_ON_GROUND, 0}}},
        {10,
         {{TOKEN_RADIO_HEIGHT, 300}, {TOKEN_ALTITUDE, 300}, {TOKEN_VERTICAL_SPEED, 2000}, {TOKEN_GEAR_HANDLE, 0},
          {TOKEN_GEAR_NOSE, 0}, {TOKEN_GEAR_LEFT, 0}, {TOKEN_GEAR_RIGHT, 0}},
         "after the lift-off"},
        {60, {{TOKEN_FLAPS, 0}, {TOKEN_RADIO_HEIGHT, 800}, {TOKEN_ALTITUDE, 6000}, {TOKEN_IAS, 250}}},
        {120, {{TOKEN_ALTITUDE, 37000}}},
        {0, {{TOKEN_VERTICAL_SPEED, 0}, {TOKEN_STALL_WARNING, 1}}},
        {10, {}},
        {0, {{TOKEN_STALL_WARNING, 0}, {TOKEN_GPWS_WARNING, 1}}},
        {10, {}},
        {0, {{TOKEN_GPWS_WARNING, 0}, {TOKEN_VERTICAL_SPEED, -1500}}},
        {120, {{TOKEN_ALTITUDE, 8000}}},
        {60, {{TOKEN_ALTITUDE, 7000}, {TOKEN_VERTICAL_SPEED, -1000}}},
        {60, {{TOKEN_ALTITUDE, 2600}, {TOKEN_IAS, 180}}},
        {10, {{TOKEN_GEAR_HANDLE, 16383}, {TOKEN_GEAR_NOSE, 16383}, {TOKEN_GEAR_LEFT, 16384}, {TOKEN_GEAR_RIGHT, 16384},
              {TOKEN_FLAPS, 4000}, {TOKEN_VERTICAL_SPEED, -700}}},
        {10, {{TOKEN_FLAPS, 7000}}},
        {10, {{TOKEN_FLAPS, 9500}}},
        {10, {{TOKEN_FLAPS, 12000}}},
        {10, {{TOKEN_FLAPS, 16383}}},
        {180, {{TOKEN_ALTITUDE, 0}, {TOKEN_RADIO_HEIGHT, 0}, {TOKEN_IAS, 130}}},
        {0, {{TOKEN_ON_GROUND, 1}, {TOKEN_VERTICAL_SPEED, 0}, {TOKEN_THROTTLE1, 0}, {TOKEN_THROTTLE2, 0}}},
        {110, {{TOKEN_IAS, 0}}, "after the touchdown"},
        {10, {{TOKEN_FLAPS, 0}}},
    };
    return flight;
}

// The sounds played in the test flight by the sound manager, the start screen and the gauge, and
// the enabling control's gauge with its control set at its phase; a gauge named twice is placed once.
std::vector<std::string> flown(const std::string& module, const fs::path& folder, const std::string& gauge,
                               const Enabler* with = nullptr) {
    using namespace cvt;
    constexpr double STEP = 1.0 / 6;
    host::platform::reset();
    host::platform::set_working_folder(folder.string());
    host::Cockpit c(module);
    // Battery and avionics off: the preset switches them on and so powers the aircraft, which a
    // test such as the fire test needs.
    const std::pair<u32, double> gate[] = {
        {TOKEN_ON_GROUND, 1}, {TOKEN_PARKING_BRAKE, 32767}, {TOKEN_ENG1_N2, 60}, {TOKEN_ENG2_N2, 60},
        {TOKEN_RATE_FACTOR, 1}, {TOKEN_GEAR_HANDLE, 16383}, {TOKEN_GEAR_NOSE, 16383}, {TOKEN_GEAR_LEFT, 16384},
        {TOKEN_GEAR_RIGHT, 16384}};
    for (const auto& [token, value] : gate) c.set(token, value);
    std::vector<std::string> placed = {"Msnd", "Intro"};
    if (with) placed.push_back(with->gauge);
    placed.push_back(gauge);
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (std::find(placed.begin(), placed.begin() + i, placed[i]) == placed.begin() + i) c.place(placed[i]);
    c.update();
    c.click("Intro", 4);   // the third preset: engines running, callouts and announcements on
    c.update(10);
    host::platform::clear_log();
    bool set = !with;
    for (const Phase& p : test_flight()) {
        if (with && std::string(p.mark) == with->when) {
            set_control(c, *with);
            set = true;
        }
        std::vector<std::pair<u32, double>> from;
        for (const auto& [token, value] : p.to) from.emplace_back(token, c.get(token));
        const int steps = std::max(1, int(std::lround(p.seconds / STEP)));
        for (int i = 1; i <= steps; ++i) {
            for (std::size_t k = 0; k < p.to.size(); ++k)
                c.set(p.to[k].first, from[k].second + (p.to[k].second - from[k].second) * i / steps);
            c.set_clock(c.clock() + STEP);
            c.update();
        }
    }
    if (!set) throw std::runtime_error(std::string("the test flight has no phase ") + with->when);
    std::vector<std::string> sounds;
    for (const std::string& s : host::platform::played_sounds()) add_unique(sounds, {file_name(s)});
    return sounds;
}

void add_unique(std::vector<std::string>& to, const std::vector<std::string>& what) {
    for (const std::string& w : what)
        if (std::find(to.begin(), to.end(), w) == to.end()) to.push_back(w);
}

std::string joined(const std::vector<std::string>& parts, const char* gap) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? gap : "") + parts[i];
    return out;
}

// A table cell's text: no bar or line break of its own.
std::string cell(std::string s) {
    std::string out;
    for (char ch : s) out += ch == '|' ? std::string("\\|") : ch == '\n' ? std::string(" ") : std::string(1, ch);
    return out;
}

std::vector<std::string> without(std::vector<std::string> sounds, const std::vector<std::string>& heard) {
    std::erase_if(sounds,
                  [&](const std::string& s) { return std::find(heard.begin(), heard.end(), s) != heard.end(); });
    return sounds;
}

// The sounds a gauge plays only with another gauge's control set, each with the controls it was
// heard with, in the order they were found.
using Needs = std::vector<std::pair<std::string, std::vector<std::string>>>;

void add_needs(Needs& needs, const std::vector<std::string>& sounds, const Enabler& e) {
    for (const std::string& s : sounds) {
        auto it = std::find_if(needs.begin(), needs.end(), [&](const auto& n) { return n.first == s; });
        if (it == needs.end()) it = needs.insert(needs.end(), {s, {}});
        it->second.push_back(control_of(e));
    }
}

// "a.wav, b.wav, c.wav (with `G`'s area on, or with `H`'s area clicked)"
std::string sounds_cell(std::vector<std::string> sounds, const Needs& needs) {
    for (const auto& [sound, controls] : needs)
        sounds.push_back(sound + " (with " + joined(controls, ", or with ") + ")");
    return joined(sounds, ", ");
}

std::string enablers_text() {
    std::vector<std::string> each;
    for (const Enabler& e : ENABLERS)
        each.push_back(std::string("`") + e.gauge + "`'s " + e.area + " " + e.when + " (" + e.does + ")");
    return joined(each, ", ");
}

std::string reference(const std::string& module, const fs::path& sources, const fs::path& folder) {
    std::vector<std::string> names;
    std::map<std::string, Size> sizes;
    {
        host::Module m(module);
        for (u32 i = 0; i < cvt::GAUGE_COUNT && m.linkage().gauges[i]; ++i) names.push_back(m.linkage().gauges[i]->name);
        sizes = sizes_of(m.linkage());
    }
    // What each enabling control's gauge plays in the flight with its control set.
    std::vector<std::vector<std::string>> alone;
    for (const Enabler& en : ENABLERS) alone.push_back(flown(module, folder, en.gauge, &en));
    std::ostringstream md;
    md << "# The gauges\n\n"
          "Every gauge of `cvTalvero.gau` in the order of its gauge table, as the built module describes it: "
          "its name for `gaugeNN=cvTalvero!Name` lines, its default size (the width it is placed at without one, "
          "and the height its background gives it at that width), its mouse areas in the order of its mouse list "
          "(the order in which the cockpit program's `click GAUGE N` counts them; `click GAUGE NAME` takes the name) with what a click does and the tooltip the simulator shows, "
          "the panel windows and sounds its clicks ask for, found in the host of our own by clicking each area "
          "twice with each click it takes, and every area in turn, round after round, and the sounds it plays by itself (warnings, callouts, announcements) "
          "in a test flight that the host flies with the gauge alone after the third start preset: a take-off "
          "with flaps 6, a climb to 37000 ft with the gear and flaps coming up, a stall and a ground proximity "
          "warning, a descent through 8000 to 7000 ft, an approach with the gear and flaps coming down and "
          "the radio height falling from 800 m, a landing and the roll-out. A sound that a gauge plays only "
          "once another gauge's control is set is named with that control in the last two columns: the host "
          "flies the flight again with the gauge beside each of these controls, set with one click at its "
          "moment of the flight, and clicks every area in turn again with the control set first: "
       << enablers_text()
       << "; such a sound counts among the sounds it plays by itself when the flight with the two gauges has it "
          "and neither the gauge's flight alone nor the control's gauge's, and among its clicks' sounds when its "
          "clicks make it with the control set and not without, and the two gauges do not make it while the same "
          "time passes unclicked.\n\n"
          "Made by `build/linux/tools/reference/cvt_gauges --sources src docs/gauges.md`.\n\n"
          "| gauge | size | what it is | mouse areas | windows its clicks open or close | sounds of its clicks | "
          "sounds it plays by itself |\n|---|---|---|---|---|---|---|\n";
    for (const std::string& g : names) {
        std::vector<std::string> areas, panels, sounds;
        int count = 0;
        std::vector<u32> flags;
        std::vector<std::string> tips;
        {
            host::platform::reset();
            host::Cockpit c(module);
            count = c.area_count(g);
            for (int i = 0; i < count; ++i) {
                flags.push_back(c.area(g, i).flags);
                tips.push_back(c.tooltip(g, i));
            }
        }
        const auto named = host::area_names(g);
        for (int i = 0; i < count; ++i) {
            std::string line = std::to_string(i) + " ";
            if (std::size_t(i) < named.size())
                line += std::string(named[i].name) + ": " + std::string(named[i].action);
            else
                line += "(unnamed)";
            if (!tips[i].empty()) line += " (\"" + tips[i] + "\")";
            areas.push_back(line);
            for (u32 click : {u32(cvt::MOUSE_PRIMARY_CLICK), u32(cvt::MOUSE_SECONDARY_CLICK)}) {
                if ((flags[i] & click) == 0) continue;
                Effect e = click_twice(module, folder, g, i, click);
                add_unique(panels, e.panels);
                add_unique(sounds, e.sounds);
            }
        }
        Needs click_needs, flight_needs;
        if (count > 0) {
            Effect e = click_in_turn(*clicking_cockpit(module, folder, g), g);
            add_unique(panels, e.panels);
            add_unique(sounds, e.sounds);
            for (const Enabler& en : ENABLERS) {
                if (g == en.gauge) continue;
                std::vector<std::string> more =
                    without(click_in_turn(*clicking_cockpit(module, folder, g, &en), g).sounds, sounds);
                if (!more.empty())
                    more = without(more, click_in_turn(*clicking_cockpit(module, folder, g, &en), g, false).sounds);
                add_needs(click_needs, more, en);
            }
        }
        const std::vector<std::string> own = flown(module, folder, g);
        if (g != "Msnd" && g != "Intro")
            for (std::size_t k = 0; k < std::size(ENABLERS); ++k) {
                const Enabler& en = ENABLERS[k];
                if (g == en.gauge) continue;
                add_needs(flight_needs, without(without(flown(module, folder, g, &en), own), alone[k]), en);
            }
        const Size s = sizes[g];
        md << "| `" << g << "` | " << s.width << " × " << s.height << " | " << cell(host::what_it_is(host::source_of(sources, g))) << " | "
           << (areas.empty() ? "none" : cell(joined(areas, "<br>"))) << " | " << (panels.empty() ? "" : joined(panels, ", "))
           << " | " << sounds_cell(sounds, click_needs) << " | " << sounds_cell(own, flight_needs) << " |\n";
    }
    return md.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string module = host::module_path();
    fs::path sources, folder = fs::path(CVT_DIST_DIR), out;
    bool sizes = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--module" && i + 1 < argc)
            module = argv[++i];
        else if (arg == "--sources" && i + 1 < argc)
            sources = argv[++i];
        else if (arg == "--folder" && i + 1 < argc)
            folder = argv[++i];
        else if (arg == "--sizes")
            sizes = true;
        else if (out.empty() && !arg.empty() && arg[0] != '-')
            out = arg;
        else
            out = "-";
    }
    if (sizes == !out.empty() || out == "-") {
        std::fprintf(stderr, "usage: cvt_gauges [--module PATH] [--sources DIR] [--folder DIR] OUT.md\n"
                             "       cvt_gauges [--module PATH] --sizes\n");
        return 2;
    }
    try {
        if (sizes) {
            host::Module m(module);
            const std::map<std::string, Size> all = sizes_of(m.linkage());
            for (u32 i = 0; i < cvt::GAUGE_COUNT && m.linkage().gauges[i]; ++i) {
                const std::string name = m.linkage().gauges[i]->name;
                const Size s = all.at(name);
                std::printf("%s %d %d\n", name.c_str(), s.width, s.height);
            }
            return 0;
        }
        const std::string md = reference(module, sources, folder);
        std::ofstream f(out, std::ios::trunc);
        f << md;
        if (!f) throw std::runtime_error("cannot write " + out.string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cvt_gauges: %s\n", e.what());
        return 1;
    }
    return 0;
}
