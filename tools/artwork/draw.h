// Drawing the generated pictures, encoding them as 8-bit palette BMPs and writing them with the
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
    std::vector<std::uint8_t> pixels;   // palette indices, top row first
};

Canvas draw(const Picture& p);
// BITMAPFILEHEADER, BITMAPINFOHEADER, 256 palette entries, rows bottom-up padded to 4 bytes.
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
