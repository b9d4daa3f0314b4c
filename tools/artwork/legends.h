// What the cockpit's own pictures show: the control behind each picture id and the words on it,
// as a pilot reads them on the panel. Pictures without a row are drawn from their records alone.
#pragma once

#include <string_view>

#include "walk.h"

namespace artwork {

struct Art {
    s32 id;
    Control control;
    Tint tint;
    // Frames (or parts, or rows) separated by '|', lines by '/'. A leading "a:", "g:", "w:", "r:"
    // or "b:" gives that frame's legend its own colour.
    std::string_view words;
};

const Art* art_of(s32 id);

}  // namespace artwork
