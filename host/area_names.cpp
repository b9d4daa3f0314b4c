/*
 * Finds a gauge's areas by walking the subsystems' tables in turn and comparing names exactly,
 * case included; the first match wins.
 */
#include "area_names.h"

#include "areas/areas.h"

namespace host {

std::span<const AreaName> area_names(std::string_view gauge) {
    using Subsystem = std::span<const areas::GaugeAreas> (*)();
    // A subsystem's gauges are found only if its function is listed here.
    static constexpr Subsystem subsystems[] = {
        areas::air, areas::autoflight, areas::cabin, areas::electrical, areas::engines, areas::fuel, areas::ground,
        areas::ice, areas::instruments, areas::lighting, areas::quadrant, areas::radios, areas::sound, areas::warnings};
    for (Subsystem subsystem : subsystems)
        for (const areas::GaugeAreas& g : subsystem())
            if (g.gauge == gauge) return g.areas;
    return {};
}

}  // namespace host
