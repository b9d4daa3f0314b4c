// The area tables of each subsystem's gauges, one file per subsystem; area_names() looks them up.
#pragma once
#include <span>
#include <string_view>

#include "area_names.h"

namespace host::areas {

struct GaugeAreas {
    std::string_view gauge;   // the name in the module's gauge table
    std::span<const AreaName> areas;
};

std::span<const GaugeAreas> air();
std::span<const GaugeAreas> cabin();
std::span<const GaugeAreas> electrical();
std::span<const GaugeAreas> ice();
std::span<const GaugeAreas> lighting();

}  // namespace host::areas
