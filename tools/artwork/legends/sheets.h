// The sheets of words, one per subsystem folder of the gauges, each in its own file here.
#pragma once

#include "frame/gauge.h"
#include "legends.h"
#include "resources/pictures.h"

namespace artwork {

// Picture `offset` of a gauge's block.
constexpr s32 at(std::string_view gauge, s32 offset) { return cvt::pictures_of(gauge) + offset; }

extern const Sheet shared_sheet, electrical_sheet, lighting_sheet, cabin_sheet, air_sheet, ice_sheet,
    engines_sheet, fuel_sheet, quadrant_sheet, radios_sheet, autoflight_sheet, instruments_sheet,
    warnings_sheet, ground_sheet;

}  // namespace artwork
