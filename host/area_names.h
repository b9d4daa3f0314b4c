// The gauges' mouse areas by name: what the panel calls each control and what a click on it
// does, for the cockpit program and the gauge reference.
#pragma once
#include <span>
#include <string_view>

namespace host {

struct AreaName {
    std::string_view name;     // what the panel calls it, lower case, unique within its gauge: "battery switch"
    std::string_view action;   // what a click does, one short clause: "toggles the battery master"
};

// A gauge's mouse areas in its mouse list's order (the order the host indexes them by);
// empty when the gauge is not known.
std::span<const AreaName> area_names(std::string_view gauge);

}  // namespace host
