#include "draw.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace artwork {
namespace {

enum Colour : std::uint8_t {
    BLACK,
    PANEL,
    EDGE,
    LIGHT,
    WHITE,
    AMBER,
    GREEN,
    RED,
    BLUE,
    CYAN,
    YELLOW,
    MAGENTA,
    ORANGE,
    VIOLET,
    DARK,
    INK,
    FACE_DIM,
    FACE_BRIGHT,
    NAMED_COLOURS,
};

// Frame k of an icon is filled with colour k: neighbouring frames never look alike.
constexpr Colour frame_colours[] = {LIGHT, AMBER, GREEN, RED, BLUE, CYAN, YELLOW, MAGENTA, ORANGE, VIOLET, WHITE};

// 3x5 digits, one row per byte, the top three bits of five.
constexpr std::uint8_t digit_rows[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

struct Pen {
    Canvas& c;

    void dot(int x, int y, std::uint8_t colour) {
        if (x >= 0 && y >= 0 && x < c.width && y < c.height) c.pixels[std::size_t(y) * c.width + x] = colour;
    }
    void fill(int x, int y, int w, int h, std::uint8_t colour) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) dot(i, j, colour);
    }
    void border(int x, int y, int w, int h, int thick, std::uint8_t colour) {
        fill(x, y, w, thick, colour);
        fill(x, y + h - thick, w, thick, colour);
        fill(x, y, thick, h, colour);
        fill(x + w - thick, y, thick, h, colour);
    }
    void digit(int d, int x, int y, int scale, std::uint8_t colour) {
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (digit_rows[d][row] & (4 >> col)) fill(x + col * scale, y + row * scale, scale, scale, colour);
    }
    // Width of a number in digits of the given scale.
    static int number_width(int n, int scale) { return int(std::to_string(n).size()) * 4 * scale - scale; }
    void number(int n, int x, int y, int scale, std::uint8_t colour) {
        for (char ch : std::to_string(n)) {
            digit(ch - '0', x, y, scale, colour);
            x += 4 * scale;
        }
    }
};

void background(Pen& pen, const Picture& p) {
    pen.fill(0, 0, p.width, p.height, PANEL);
    pen.border(0, 0, p.width, p.height, 1, EDGE);
    if (Pen::number_width(p.id, 1) + 6 <= p.width && p.height >= 11) pen.number(p.id, 3, 3, 1, INK);
}

// The fill says the frame, a bar moving down the picture says it again, and so does the digit.
// A lamp's lit frames start from amber.
void icon_frame(Pen& pen, const Picture& p) {
    Colour fill = frame_colours[(p.frame + (p.lamp ? 1 : 0)) % std::size(frame_colours)];
    pen.fill(0, 0, p.width, p.height, fill);
    pen.border(0, 0, p.width, p.height, 1, DARK);
    if (p.frames > 1 && p.height > 6) {
        int y = 2 + p.frame * (p.height - 6) / (p.frames - 1);
        pen.fill(2, y, p.width - 4, 2, DARK);
    }
    int scale = std::max(1, std::min(p.width, p.height) / 14);
    if (3 * scale + 4 <= p.width && 5 * scale + 4 <= p.height) pen.digit(p.frame % 10, 3, 3, scale, DARK);
}

// The face in the backlight's warm tint, brighter at the higher level.
void face(Pen& pen, const Picture& p) {
    pen.fill(0, 0, p.width, p.height, p.frame >= 2 ? FACE_BRIGHT : FACE_DIM);
    pen.border(0, 0, p.width, p.height, 1, EDGE);
    if (p.height >= 11) pen.digit(p.frame % 10, p.width - 6, 3, 1, INK);
}

void needle(Pen& pen, const Picture& p) {
    pen.fill(0, 0, p.width, p.height, WHITE);
    // The tip: the far end from the pivot, which lies near the bottom or the left.
    if (p.height >= p.width)
        pen.fill(0, 0, p.width, std::max(1, p.height / 5), RED);
    else
        pen.fill(p.width - std::max(1, p.width / 5), 0, std::max(1, p.width / 5), p.height, RED);
}

void strip(Pen& pen, const Picture& p) {
    int bw = p.width / p.bands_x, bh = p.height / p.bands_y;
    int scale = std::max(1, std::min(bw / 4, bh / 7));
    for (int by = 0; by < p.bands_y; ++by)
        for (int bx = 0; bx < p.bands_x; ++bx) {
            int x = bx * bw, y = by * bh;
            pen.fill(x, y, bw, bh, (bx + by) % 2 ? DARK : EDGE);
            pen.fill(x, y, bw, 1, LIGHT);
            int d = p.bands_x > 1 ? (by + bx) % 10 : by % 10;
            pen.digit(d, x + (bw - 3 * scale) / 2, y + (bh - 5 * scale) / 2, scale, WHITE);
        }
}

// A card turned and moved under its window: sky over ground, a cross through its centre.
void card(Pen& pen, const Picture& p) {
    pen.fill(0, 0, p.width, p.height / 2, BLUE);
    pen.fill(0, p.height / 2, p.width, p.height - p.height / 2, ORANGE);
    pen.fill(p.width / 2 - 1, 0, 2, p.height, WHITE);
    pen.fill(0, p.height / 2 - 1, p.width, 2, WHITE);
}

void window(Pen& pen, const Picture& p) {
    pen.fill(0, 0, p.width, p.height, BLACK);
    pen.border(0, 0, p.width, p.height, std::max(1, std::min({2, p.width / 4, p.height / 4})), EDGE);
}

void slider(Pen& pen, const Picture& p) {
    pen.fill(0, 0, p.width, p.height, YELLOW);
    pen.border(0, 0, p.width, p.height, 1, DARK);
}

void still(Pen& pen, const Picture& p) {
    pen.fill(0, 0, p.width, p.height, LIGHT);
    pen.border(0, 0, p.width, p.height, 1, EDGE);
}

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

const std::array<Rgb, 256>& palette() {
    static const std::array<Rgb, 256> colours = [] {
        std::array<Rgb, 256> p{};
        p[BLACK] = {0, 0, 0};
        p[PANEL] = {58, 62, 66};
        p[EDGE] = {112, 118, 124};
        p[LIGHT] = {182, 186, 190};
        p[WHITE] = {242, 242, 236};
        p[AMBER] = {255, 168, 28};
        p[GREEN] = {64, 220, 92};
        p[RED] = {232, 48, 40};
        p[BLUE] = {64, 128, 232};
        p[CYAN] = {56, 212, 220};
        p[YELLOW] = {244, 228, 60};
        p[MAGENTA] = {216, 64, 200};
        p[ORANGE] = {200, 110, 40};
        p[VIOLET] = {130, 80, 220};
        p[DARK] = {24, 24, 26};
        p[INK] = {214, 214, 204};
        p[FACE_DIM] = {78, 74, 58};
        p[FACE_BRIGHT] = {122, 114, 82};
        // A grey ramp fills the rest; none of it is black.
        for (int i = NAMED_COLOURS; i < 256; ++i) {
            auto v = static_cast<std::uint8_t>(i);
            p[i] = {v, v, v};
        }
        return p;
    }();
    return colours;
}

Canvas draw(const Picture& p) {
    Canvas c{p.width, p.height, std::vector<std::uint8_t>(std::size_t(p.width) * p.height, BLACK)};
    if (p.black) return c;
    Pen pen{c};
    switch (p.look) {
    case Look::background: background(pen, p); break;
    case Look::frame: icon_frame(pen, p); break;
    case Look::face: face(pen, p); break;
    case Look::needle: needle(pen, p); break;
    case Look::strip: strip(pen, p); break;
    case Look::card: card(pen, p); break;
    case Look::window: window(pen, p); break;
    case Look::slider: slider(pen, p); break;
    case Look::still: still(pen, p); break;
    }
    return c;
}

std::vector<std::uint8_t> encode_bmp(const Canvas& c) {
    const std::uint32_t stride = (std::uint32_t(c.width) + 3) & ~3u;
    const std::uint32_t image = stride * std::uint32_t(c.height);
    const std::uint32_t offset = 14 + 40 + 256 * 4;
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
    put16(out, 8);     // bits per pixel
    put32(out, 0);     // BI_RGB
    put32(out, image);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 256);   // colours used
    put32(out, 0);
    for (const Rgb& rgb : palette()) {
        out.push_back(rgb.b);
        out.push_back(rgb.g);
        out.push_back(rgb.r);
        out.push_back(0);
    }
    for (int y = c.height - 1; y >= 0; --y) {
        auto row = c.pixels.begin() + std::ptrdiff_t(y) * c.width;
        out.insert(out.end(), row, row + c.width);
        out.insert(out.end(), stride - std::uint32_t(c.width), 0);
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
    if (!out) throw std::runtime_error("cannot write " + path.string());
}
}  // namespace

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
