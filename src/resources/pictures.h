// Pictures shared by several gauges (ids below 200). A gauge's own pictures come from its block,
// pictures_of(name) to pictures_of(name) + 190.
#pragma once

#include "frame/types.h"

namespace cvt::pictures {

constexpr s32 TOGGLE_SWITCH = 10;   // 2 frames: down, up
constexpr s32 ROTARY_KNOB = 20;     // 2 frames
constexpr s32 GREEN_LAMP = 30;      // 2 frames: dark, lit
constexpr s32 AMBER_LAMP = 40;      // 2 frames: lit, dark
constexpr s32 PUSH_LEGEND = 50;     // 2 frames: dark, ON
constexpr s32 RED_LAMP = 60;        // 2 frames: lit, dark
constexpr s32 BLANK = 70;           // 1 frame, wholly black: an element drawn for its callback alone
constexpr s32 COURSE_DRUM = 160;    // 0-9 digit strip: the HSI's course window, lit

}  // namespace cvt::pictures
