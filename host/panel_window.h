// A panel window composed as the simulator shows it: its backdrop, or its background colour,
// then each of its gauges drawn at its place and size.
#pragma once

#include <filesystem>
#include <string>

#include "panel_cfg.h"
#include "render.h"

namespace host {

struct PanelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// Where a gauge line puts the gauge in its window's units: without a height the gauge keeps the
// aspect of its background picture (picture_width by picture_height).
PanelBox gauge_box(const PanelGauge& g, int picture_width, int picture_height);

// The window at its size_mm, one pixel a unit. `panel_folder` holds its backdrop (file=); what
// lies `behind` (a window under it, at the same place on the screen) shows where it draws nothing.
// Only the gauges of `module` (the cockpit's module, by the name the lines give it) that are placed
// and updated are drawn; the lines of other modules (the simulator's own gauges) leave their
// place empty.
Image compose_window(const PanelWindow& window, const Cockpit& c, Bitmaps& bitmaps,
                     const std::filesystem::path& panel_folder, const Image* behind = nullptr,
                     const std::string& module = "cvTalvero");

}  // namespace host
