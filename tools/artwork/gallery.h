// The gallery's parts: the cockpit brought to a state, the pictures written for the page, and
// the page's sections, each made by a function of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cockpit.h"
#include "render.h"

namespace gallery {
namespace fs = std::filesystem;

// What every section draws from: the module, the gauges' sources and pictures, the page's folder.
struct Setup {
    std::string module;
    fs::path sources;          // the library's sources: a folder per subsystem
    fs::path panel_cfg;        // a panel.cfg whose windows are shown composed, or none
    fs::path out;              // the page and its pictures
    host::Bitmaps* bitmaps = nullptr;
    std::vector<std::string> gauges;   // the module's gauges in table order
    int presets = 0;                    // rows of the start screen
};

// A state of the cockpit: at the gate, then a start preset, the lights and host values.
struct State {
    std::string folder, title;
    int preset = 0;              // the start screen's row clicked, from 1
    host::Sky sky = host::Sky::day;
    bool lights = false;         // panel lights on and the instrument backlight bright
    std::vector<std::pair<cvt::u32, cvt::f64>> values;   // host variables set last
};

// A fresh cockpit with every gauge that draws placed (the sound manager left out), brought to
// the state and updated.
std::unique_ptr<host::Cockpit> cockpit_at(const Setup& setup, const State& state);

// A gauge shows something when it has elements or areas.
bool shows_something(const host::Cockpit& c, const std::string& gauge);

// Writes the picture to out/folder/name.png; returns its <img> at twice its size.
std::string picture(const Setup& setup, const host::Image& im, const std::string& folder, const std::string& name);

std::string escaped(const std::string& text);

// A line of the contents list: a link to its anchor, with the lines under it.
struct Entry {
    std::string anchor, title;
    std::vector<Entry> children;
};
// A part of the page: its line in the contents, with what it holds, and its body.
struct Section {
    Entry contents;
    std::string body;
};

// Every gauge by subsystem, each with its line of what it is and its states that differ.
Section gauges_section(const Setup& setup);
// The flight instruments through a table of headings, altitudes, attitudes and speeds.
Section flight_section(const Setup& setup);
// Every window of the panel.cfg composed as the simulator shows it.
Section windows_section(const Setup& setup);

}  // namespace gallery
