// Drawing the generated pictures with cairo, encoding them as palette or true-colour BMPs and writing them with the
// resource script that binds them into the Windows module.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "walk.h"

namespace artwork {

struct Rgb {
    std::uint8_t r, g, b;
};

// Index 0 is the one black entry: the colour that shows nothing.
const std::array<Rgb, 256>& palette();

struct Canvas {
    int width = 0, height = 0;
    int bits = 8;                        // as the picture is stored
    std::vector<std::uint8_t> pixels;   // palette indices, top row first
    std::vector<std::uint8_t> rgb;      // the same pixels in true colour, black where nothing shows
};

Canvas draw(const Picture& p);

// A word round a dial as it is drawn: its text, size, the pen's origin and the box its ink fills.
struct DialWord {
    std::string text;
    double size = 0;
    double origin_x = 0, origin_y = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool red = false;   // a limit's word, in red
    bool hidden = false;   // under one of the dial's covers wherever it may stand
};
// The pixels between two words' boxes: their soft edges take one on each side.
constexpr double DIAL_WORDS_APART = 3;
// Where the words of a dial stand, as `draw` sets them.
std::vector<DialWord> dial_words(const Dial& d);
// The words of the backgrounds' dials that lie under something of their gauge wherever they may
// stand, each as "gauge: \"word\"".
std::vector<std::string> hidden_dial_words(const Plan& plan);
// BITMAPFILEHEADER, BITMAPINFOHEADER, the palette (256 entries at 8 bits, 16 at 4, none at
// 24), rows bottom-up padded to 4 bytes.
std::vector<std::uint8_t> encode_bmp(const Canvas& c);
// `<id> BITMAP "bmp/<id>.bmp"` for every picture, in the German resource language (1031).
std::string resource_script(const Plan& plan);

struct Written {
    int pictures = 0;
    int black = 0;
};
// OUTDIR/bmp/<id>.bmp for every picture and OUTDIR/cvTalvero.rc.
Written write_artwork(const Plan& plan, const std::filesystem::path& outdir);

}  // namespace artwork
