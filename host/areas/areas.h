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
std::span<const GaugeAreas> autoflight();
std::span<const GaugeAreas> cabin();
std::span<const GaugeAreas> electrical();
std::span<const GaugeAreas> engines();
std::span<const GaugeAreas> fuel();
std::span<const GaugeAreas> ground();
std::span<const GaugeAreas> ice();
std::span<const GaugeAreas> instruments();
std::span<const GaugeAreas> lighting();
std::span<const GaugeAreas> quadrant();
std::span<const GaugeAreas> radios();
std::span<const GaugeAreas> sound();
std::span<const GaugeAreas> warnings();

}  // namespace host::areas
