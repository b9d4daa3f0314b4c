// What the cockpit's own pictures show: the control behind each picture id and the words on it,
// as a pilot reads them on the panel, and the placards engraved on the panels beside the
// controls. Pictures without a row are drawn from their records alone.
#pragma once

#include <span>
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
    // The picture's size where no mouse area gives it one (a flag over a window); 0 from the records.
    int width = 0, height = 0;
};

// Words engraved on a gauge's panel: `id` is its background picture, `box` in that picture's
// pixels; lines separated by '/'. With `face` a knob or a button, the face of a control that has
// a mouse area but no picture of its own is painted in the box, a button with the words on it;
// with `face` a window, the dark glass of a display whose text the host writes.
struct Placard {
    s32 id;
    Box box;
    std::string_view words;
    Control face = Control::plain;
};

// One subsystem's pictures: its rows of words and its placards.
struct Sheet {
    std::span<const Art> arts;
    std::span<const Placard> placards;
};

const Art* art_of(s32 id);
std::vector<Placard> placards_of(s32 background);
// Every sheet, for the checks that hold the rows against the records.
std::span<const Sheet* const> sheets();

}  // namespace artwork
