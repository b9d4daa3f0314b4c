/*
 * Turns the text of a panel.cfg into windows and virtual cockpits in two passes. The first strips
 * comments, lower-cases names and files each key under its section, so sections may come in any
 * order. The second counts up through window00 and vcockpit01 and hands each section's keys to one
 * shared reader, which fills the window and collects its gauges by number. Bad input adds a line
 * to the faults list and reading goes on.
 */
#include "panel_cfg.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "text.h"

namespace host {
namespace {

std::string trim(const std::string& s) {
    // Windows line ends leave a '\r' behind after getline, so it is trimmed with the blanks.
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::vector<std::string> split(const std::string& s, char at) {
    // Empty text gives no parts, an empty field between separators gives an empty string, and a
    // closing separator adds nothing: "1,,2," gives three parts.
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, at)) parts.push_back(trim(part));
    return parts;
}

bool number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12mm" leaves "mm" and is refused.
    return end && *end == '\0';
}

bool whole(const std::string& s, int& out) {
    double v;
    // The range test is negated so that NaN, which fails every comparison, is refused too, and it
    // comes before the cast, which is undefined for a value outside int. "12.0" gives 12; "12.5"
    // is refused and leaves out untouched.
    if (!number(s, v) || !(v >= INT_MIN && v <= INT_MAX) || v != std::trunc(v)) return false;
    out = int(v);
    return true;
}

// "NN" after a prefix: Window07 gives 7; -1 when it is not that.
int numbered(const std::string& key, const std::string& prefix) {
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return -1;
    int n = 0;
    for (std::size_t i = prefix.size(); i < key.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(key[i]))) return -1;
        n = std::min(n * 10 + (key[i] - '0'), 100000);   // far past any window's or gauge's number
    }
    return n;
}

std::optional<std::pair<double, double>> pair_of(const std::string& v) {
    const auto parts = split(v, ',');
    double a, b;
    if (parts.size() != 2 || !number(parts[0], a) || !number(parts[1], b)) return std::nullopt;
    return std::make_pair(a, b);
}

// A window's (or a virtual cockpit's) keys and gauge lines.
void read_keys(const std::vector<std::pair<std::string, std::string>>& keys, const std::string& name, PanelWindow& w,
               std::vector<std::string>& faults) {
    // Held by number first, so gauge lines may stand in any order in the file.
    std::map<int, PanelGauge> gauges;
    for (const auto& [key, value] : keys) {
        const std::string where = name + " " + key + ": ";
        if (key == "file" || key == "texture") {
            w.file = value;
        } else if (key == "size_mm") {
            const auto parts = split(value, ',');
            if (parts.size() != 2 || !whole(parts[0], w.width) || !whole(parts[1], w.height)) faults.push_back(where + value);
        } else if (key == "window_size" || key == "window_pos") {
            const auto p = pair_of(value);
            if (!p) faults.push_back(where + value);
            (key == "window_size" ? w.size : w.position) = p;
        } else if (key == "visible") {
            w.visible = value == "1";
        } else if (key == "ident") {
            w.ident = value;
        } else if (key == "nomenu") {
            w.nomenu = value == "1";
        } else if (key == "zorder") {
            if (!whole(value, w.zorder)) faults.push_back(where + value);
        } else if (key == "background_color") {
            std::vector<int> rgb;
            bool read = true;
            for (const std::string& part : split(value, ',')) {
                int v = 0;
                read = read && whole(part, v);
                rgb.push_back(v);
            }
            // Only a list of exactly three is stored; compose_window indexes it without checking.
            if (read && rgb.size() == 3) w.background_color = rgb; else faults.push_back(where + value);
        } else if (int g = numbered(key, "gauge"); g >= 0) {
            const auto bang = value.find('!');
            // gauge02=abc!dial,10,20,64 gives the module abc and the parts dial, 10, 20 and 64; a
            // fifth part would be the height.
            const auto parts = split(value.substr(bang == std::string::npos ? 0 : bang + 1), ',');
            PanelGauge pg;
            int h = 0;
            if (bang == std::string::npos || parts.size() < 4 || parts.size() > 5 || !whole(parts[1], pg.x) ||
                !whole(parts[2], pg.y) || !whole(parts[3], pg.width) || (parts.size() == 5 && !whole(parts[4], h))) {
                faults.push_back(where + value);
                continue;
            }
            pg.module = trim(value.substr(0, bang));
            pg.gauge = parts[0];
            if (parts.size() == 5) pg.height = h;
            // emplace keeps the first line given for a number; a later one is only reported.
            if (!gauges.emplace(g, pg).second) faults.push_back(where + "given twice");
        }
    }
    // With gauges 0, 1 and 3 the count stops at 2 while the map holds 3, so gauge 3 is dropped and
    // reported.
    int g = 0;
    for (; gauges.count(g); ++g) w.gauges.push_back(gauges[g]);
    if (std::size_t(g) != gauges.size())
        faults.push_back(name + ": gauge lines after a gap in their numbers are not read");
}

}  // namespace

const PanelWindow* PanelCfg::window(const std::string& ident) const {
    // The first match wins, and the pointer is good only while the windows vector is left
    // unchanged.
    for (const PanelWindow& w : windows)
        if (w.ident == ident) return &w;
    return nullptr;
}

PanelCfg read_panel_cfg(const std::string& text) {
    // Sections by their lower-case names, each key to its value in file order.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> sections;
    std::string section;
    PanelCfg cfg;
    std::istringstream in(text);
    int line_no = 0;
    for (std::string line; std::getline(in, line);) {
        ++line_no;
        // Cut before the line is looked at, so "//" ends it even within a value.
        if (auto c = line.find("//"); c != std::string::npos) line.erase(c);
        line = trim(line);
        if (line.empty()) continue;
        if (line.front() == '[') {
            if (line.back() != ']') cfg.faults.push_back("line " + std::to_string(line_no) + ": a section without ']'");
            section = lower(trim(line.substr(1, line.size() - 2)));
            // Makes the entry even if no key follows, because the lookups below take an entry to
            // mean the header was there.
            sections[section];
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos || section.empty()) {
            cfg.faults.push_back("line " + std::to_string(line_no) + ": not a key: " + line);
            continue;
        }
        sections[section].emplace_back(lower(trim(line.substr(0, eq))), trim(line.substr(eq + 1)));
    }

    std::map<int, std::string> titles;
    for (const auto& [key, value] : sections["window titles"])
        if (int n = numbered(key, "window"); n >= 0) titles[n] = value;
    for (int n = 0; titles.count(n); ++n) {
        PanelWindow w;
        w.number = n;
        w.title = titles[n];
        char name[24];
        std::snprintf(name, sizeof name, "window%02d", n);
        // A titled window without a section is still added with default values, so a window's
        // index in the vector equals its number.
        if (!sections.count(name)) cfg.faults.push_back(std::string("[") + name + "] is missing");
        read_keys(sections[name], name, w, cfg.faults);
        cfg.windows.push_back(std::move(w));
    }
    for (int n = 1;; ++n) {
        char name[24];
        std::snprintf(name, sizeof name, "vcockpit%02d", n);
        // Virtual cockpits have no title list: the first missing header ends them.
        if (!sections.count(name)) break;
        PanelWindow v;
        v.number = n;
        read_keys(sections[name], name, v, cfg.faults);
        cfg.vcockpits.push_back(std::move(v));
    }
    if (titles.size() != cfg.windows.size())
        cfg.faults.push_back("[Window Titles]: windows after a gap in their numbers are not read");
    return cfg;
}

}  // namespace host
