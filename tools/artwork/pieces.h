// The pieces the pictures are drawn from, by what they draw: dials, panels, controls,
// instruments, and the palette a drawn picture is stored in.
#pragma once

#include <cstdint>
#include <vector>

#include "pen.h"

namespace artwork::paint {

// dials.cpp
void dial_face(Pen& pen, const std::vector<Dial>& dials);   // a panel's dials: faces, marks, hubs
void face(Pen& pen, const Picture& p);                      // an instrument's backlight overlay

// panel.cpp
void background(Pen& pen, const Picture& p);

// controls.cpp
void toggle(Pen& pen, const Picture& p);
void gang(Pen& pen, const Picture& p);
void guard(Pen& pen, const Picture& p);
void knob(Pen& pen, const Picture& p);
void lever(Pen& pen, const Picture& p);
void lamp(Pen& pen, const Picture& p);
void dot(Pen& pen, const Picture& p);
void legends(Pen& pen, const Picture& p);
// The one size of a row of buttons' legends: the largest at which the longest fits its cap.
double legend_size(Pen& pen, const std::vector<Box>& caps, const std::vector<std::string>& words);
void display_window(Pen& pen, const Picture& p);
void flag(Pen& pen, const Picture& p);
void arrow(Pen& pen, const Picture& p);
void plain(Pen& pen, const Picture& p);
void fire_handle(Pen& pen, const Picture& p);

// instruments.cpp
void needle(Pen& pen, const Picture& p);
void strip(Pen& pen, const Picture& p);
void drum(Pen& pen, const Picture& p);
void compass_card(Pen& pen, const Picture& p);
void aircraft(Pen& pen, const Picture& p);
void disk(Pen& pen, const Picture& p);
void window(Pen& pen, const Picture& p);
void slider(Pen& pen, const Picture& p);
void deviation_bar(Pen& pen, const Picture& p);

// attitude.cpp
void sphere(Pen& pen, const Picture& p);
void sphere_window(Pen& pen, const Picture& p);

// bmp.cpp
// Nearest palette entry for every colour of five bits a channel.
const std::vector<std::uint8_t>& nearest_table();
// The 16 colours of a 4-bit picture: the first entries of the palette.
constexpr int FOUR_BIT_COLOURS = 16;

}  // namespace artwork::paint
