// An aircraft's panel.cfg as the simulator reads it: the windows that [Window Titles] names,
// numbered from Window00 to the first gap, each with its keys and its gauge lines, numbered from
// gauge00 to the first gap. Keys are read without regard to case; "//" starts a comment.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

struct PanelGauge {
    std::string module;   // the module's file name without .gau: "cvTalvero"
    std::string gauge;    // the gauge's name in the module's table
    int x = 0, y = 0, width = 0;
    std::optional<int> height;   // without one the gauge keeps its background's aspect
};

struct PanelWindow {
    int number = 0;       // NN of [WindowNN]
    std::string title;
    std::string file;     // the backdrop picture, a BMP in the aircraft's panel folder
    int width = 0, height = 0;   // size_mm: the units the gauges are placed in
    std::optional<std::pair<double, double>> size;       // window_size: fractions of the screen
    std::optional<std::pair<double, double>> position;   // window_pos: its top-left corner, likewise
    bool visible = false;
    std::string ident;
    bool nomenu = false;
    int zorder = 0;
    std::optional<std::vector<int>> background_color;    // r, g, b
    std::vector<PanelGauge> gauges;
};

struct PanelCfg {
    std::vector<PanelWindow> windows;   // in their numbers' order
    // [Vcockpit01] on, to the first gap: size_mm is the texture's, file its name (texture=).
    std::vector<PanelWindow> vcockpits;
    std::vector<std::string> faults;    // lines or keys the simulator would not read as meant
    const PanelWindow* window(const std::string& ident) const;   // null when none has it
};

PanelCfg read_panel_cfg(const std::string& text);

}  // namespace host
