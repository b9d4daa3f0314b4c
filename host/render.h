// The host draws: a placed gauge's picture composed from its records and the module's bitmaps
// as the simulator composes it, at the state of the cockpit's last update, and written as PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cockpit.h"

namespace host {

// Pixels as cairo keeps them: premultiplied ARGB, top row first. Black in a bitmap is clear.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t at(int x, int y) const { return argb[std::size_t(y) * width + x]; }
};

// A BMP file's bytes (4, 8 or 24 bits, uncompressed) as an image; throws on anything else.
Image decode_bmp(const std::vector<std::uint8_t>& bytes);
// A BMP file as an image, or nothing when there is no such file; throws, naming the file, on one
// that decode_bmp does not read.
std::optional<Image> read_bmp(const std::filesystem::path& file);

// The module's bitmaps by resource id, read from a folder of <id>.bmp files (the pictures that
// the Windows module carries).
class Bitmaps {
public:
    explicit Bitmaps(std::filesystem::path folder);
    // Throws when the module names a bitmap that is not there.
    const Image& operator[](s32 id);

private:
    std::filesystem::path folder_;
    std::map<s32, std::unique_ptr<Image>> loaded_;
};

// Needles, as the simulator draws them: a needle's angle turns its picture clockwise about the
// pivot. With a scale table the picture's east (3 o'clock, +x from the pivot) is aimed at the
// table point for the value, linear in value between neighbouring points and clockwise from each
// to the next, held at the ends; so every needle picture with a table is drawn pointing east.
// Without a table the value is the angle in degrees by which the picture turns from as drawn.
//
// How the simulator moves pictures, x to the right and y down, the value of each axis times its
// scale where the record has one:
// - A slider's picture stands at the element's position shifted by the values: a positive value
//   moves it right or down (the rising runway's 27 - radio height with scale -0.921 rises).
// - A moving image's strip shows through its window (bitmap id + 1) at the element's position:
//   at an axis's minimum the strip's top (left) edge lies on the window's, at its maximum its
//   bottom (right) edge, linear between and held at the ends; a rising value from minimum to
//   maximum moves the strip up (left), as a counter's drum rolls the next digit in from below.
// - A sprite's picture sits under its window (bitmap id + 1) with its pivot at the window's
//   centre. The values move the window across the picture: by x and y pixels along the picture's
//   own axes and turned clockwise by the angle in degrees, so that the picture seen through it
//   moves the other way and turns counter-clockwise. The HSI's card at angle = heading shows the
//   heading at the top; its deviation bar at scale -1 lies along the course arrow, a needle that
//   turns clockwise by course - heading; the attitude sphere at pitch (positive nose down) and
//   -bank (positive left) shows the sky coming down as the nose rises and the horizon turning
//   against the bank, with the bank pointer.
// The window's clear pixels show what it moves or turns; the rest of it is drawn over.
//
// Day or night, as the simulator lights the panel. By day every element is drawn as its picture
// is. By night the simulator dims every element that lacks IMAGE_BRIGHT, the background too, to
// NIGHT_DIM of its brightness; an element with IMAGE_BRIGHT keeps its own. So what glows by
// itself (the lamps and legends that carry it in both layers) stays lit, and panel lights light
// the panel only through the lit layer the gauges show while TOKEN_PANEL_LIGHTS is not 0, whose
// elements carry IMAGE_BRIGHT.
// The host adds no light of its own, by day or by night.
enum class Sky { day, night };
// An unlit panel's plate and white words stay just readable at 0.3; what glows stands out
// over three times as bright.
constexpr double NIGHT_DIM = 0.3;

// A placed and updated gauge as the panel shows it under that sky.
Image render_gauge(const Cockpit& c, const std::string& gauge, Bitmaps& bitmaps, Sky sky = Sky::day);
// Gauges side by side from the left, tops aligned, as on one panel.
Image render_row(const Cockpit& c, const std::vector<std::string>& gauges, Bitmaps& bitmaps, Sky sky = Sky::day);
void write_png(const Image& image, const std::filesystem::path& path);

}  // namespace host
