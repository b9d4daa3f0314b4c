// The palette the pictures are stored in, the BMP files, and the resource script that binds them
// into the Windows module.
#include <fstream>
#include <stdexcept>

#include "draw.h"
#include "pieces.h"

namespace artwork {
namespace {

// Index 0 is black, the colour that shows nothing; then a grey ramp and a colour cube, none of
// them black, so that a drawn pixel never turns transparent.
constexpr int GREYS = 40;

// The entries fill the table exactly: black at 0, 40 greys at 1 to 40, and the 215 cube colours
// other than black at 41 to 255. A change to GREYS must keep that sum at 256.
std::array<Rgb, 256> make_palette() {
    std::array<Rgb, 256> p{};
    int i = 1;
    for (int g = 0; g < GREYS; ++g) {
        // Runs from 6 to 255 (g = 1 gives 6 + 249 / 39 = 12), so the darkest grey is still not
        // black.
        auto v = static_cast<std::uint8_t>(6 + g * 249 / (GREYS - 1));
        p[i++] = {v, v, v};
    }
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) {
                if (r == 0 && g == 0 && b == 0) continue;
                p[i++] = {std::uint8_t(r * 51), std::uint8_t(g * 51), std::uint8_t(b * 51)};
            }
    return p;
}

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
// Low half first, as BMP fields are little-endian: 0x12345678 goes out as 78 56 34 12.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

const std::array<Rgb, 256>& palette() {
    static const std::array<Rgb, 256> colours = make_palette();
    return colours;
}

namespace paint {

// Maps a colour cut to five bits a channel to its palette index, so a pixel costs one lookup
// instead of a search through 255 entries. The key is red << 10 | green << 5 | blue.
const std::vector<std::uint8_t>& nearest_table() {
    static const std::vector<std::uint8_t> table = [] {
        const auto& pal = palette();
        std::vector<std::uint8_t> t(32 * 32 * 32);
        for (int r = 0; r < 32; ++r)
            for (int g = 0; g < 32; ++g)
                for (int b = 0; b < 32; ++b) {
                    // Stretches five bits to the full range: 31 becomes 255, 16 becomes 131.
                    int cr = r * 255 / 31, cg = g * 255 / 31, cb = b * 255 / 31;
                    // The search starts at 1, so no colour maps to the transparent index 0; pure
                    // black goes to entry 1, the darkest grey.
                    int best = 1, best_d = 1 << 30;
                    for (int i = 1; i < 256; ++i) {
                        int dr = cr - pal[i].r, dg = cg - pal[i].g, db = cb - pal[i].b;
                        int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                        // A tie keeps the lower index: white is both entry 40 and entry 255, and
                        // 40 wins.
                        if (d < best_d) best_d = d, best = i;
                    }
                    t[(r << 10) | (g << 5) | b] = std::uint8_t(best);
                }
        return t;
    }();
    return table;
}

}  // namespace paint

using paint::FOUR_BIT_COLOURS;

std::vector<std::uint8_t> encode_bmp(const Canvas& c) {
    const int bits = c.bits;
    const std::uint32_t colours = bits == 24 ? 0 : bits == 4 ? FOUR_BIT_COLOURS : 256;
    // Rows are padded to a multiple of 4 bytes: 10 pixels take 8 bytes at 4 bits, 12 at 8 bits and
    // 32 at 24 bits.
    const std::uint32_t stride = ((std::uint32_t(c.width) * std::uint32_t(bits) + 31) / 32) * 4;
    const std::uint32_t image = stride * std::uint32_t(c.height);
    // The pixels start after both headers and the colour table: at 54 for 24 bits, at 1078 with
    // 256 colours.
    const std::uint32_t offset = 14 + 40 + colours * 4;
    std::vector<std::uint8_t> out;
    out.reserve(offset + image);
    // BITMAPFILEHEADER
    out.push_back('B');
    out.push_back('M');
    put32(out, offset + image);
    put32(out, 0);
    put32(out, offset);
    // BITMAPINFOHEADER: a positive height stores the rows bottom-up.
    put32(out, 40);
    put32(out, std::uint32_t(c.width));
    put32(out, std::uint32_t(c.height));
    put16(out, 1);     // planes
    put16(out, std::uint32_t(bits));
    put32(out, 0);     // BI_RGB
    put32(out, image);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, colours);
    put32(out, 0);
    // A 4-bit file carries only the first FOUR_BIT_COLOURS entries of the same palette, so its
    // pixels must stay below that count.
    for (std::uint32_t i = 0; i < colours; ++i) {
        const Rgb& rgb = palette()[i];
        out.push_back(rgb.b);
        out.push_back(rgb.g);
        out.push_back(rgb.r);
        out.push_back(0);
    }
    for (int y = c.height - 1; y >= 0; --y) {
        std::size_t start = out.size();
        for (int x = 0; x < c.width; ++x) {
            std::size_t at = std::size_t(y) * c.width + x;
            if (bits == 24) {
                out.push_back(c.rgb[at * 3 + 2]);
                out.push_back(c.rgb[at * 3 + 1]);
                out.push_back(c.rgb[at * 3]);
            } else if (bits == 4) {
                // Two pixels share a byte, the left one in the high half: 3 then 5 gives 0x35. An
                // odd width leaves the last low half 0.
                if (x % 2 == 0)
                    out.push_back(std::uint8_t(c.pixels[at] << 4));
                else
                    out.back() |= c.pixels[at] & 0x0F;
            } else {
                out.push_back(c.pixels[at]);
            }
        }
        // Pads the row with zeros; the stride is never shorter than the row, so no pixel is cut
        // off.
        out.resize(start + stride, 0);
    }
    return out;
}

std::string resource_script(const Plan& plan) {
    std::string rc =
        "// Bitmaps of the gauges, generated from the module's records by cvt_artwork.\n"
        "LANGUAGE 0x07, 0x01\n";
    for (const Picture& p : plan.pictures) {
        std::string id = std::to_string(p.id);
        rc += id + " BITMAP \"bmp/" + id + ".bmp\"\n";
    }
    return rc;
}

namespace {
void write_file(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    // A failed open also leaves the stream in a failed state, so this one check covers it too.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}
}  // namespace

// The script is written last, so a picture that cannot be written throws before the script is
// touched. Its bmp/ paths are relative to outdir, where both are put.
Written write_artwork(const Plan& plan, const std::filesystem::path& outdir) {
    std::filesystem::create_directories(outdir / "bmp");
    Written w;
    for (const Picture& p : plan.pictures) {
        std::vector<std::uint8_t> bmp = encode_bmp(draw(p));
        write_file(outdir / "bmp" / (std::to_string(p.id) + ".bmp"), bmp.data(), bmp.size());
        ++w.pictures;
        if (p.black) ++w.black;
    }
    std::string rc = resource_script(plan);
    write_file(outdir / "cvTalvero.rc", rc.data(), rc.size());
    return w;
}

}  // namespace artwork

