/*
 * Composes a gauge's picture with cairo from its element records and bitmaps. The target takes the
 * size of the background bitmap, and the chain is then drawn in order, so later elements cover
 * earlier ones. Bitmaps are decoded on first use and cached with black as clear pixels; night
 * dimming works on a copy at each drawing, so the cache keeps full brightness. A gauge must be
 * placed and updated before it is drawn, because the values come from its last update.
 */
#include "render.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "cairo_image_linux.h"

namespace host {
namespace {
using namespace cvt;

constexpr double PI = std::numbers::pi;
// Clear pixels left between neighbouring gauges in a row.
constexpr int ROW_GAP = 4;

// Reads a little-endian number of up to four bytes, last byte first: 0x36 0x04 gives 0x0436.
// Reading past the end throws.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    if (at + bytes > b.size()) throw std::runtime_error("BMP cut short");
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

// A picture at NIGHT_DIM of its brightness: premultiplied, so every channel but alpha scales.
Image dimmed(const Image& picture) {
    Image out = picture;
    for (std::uint32_t& px : out.argb) {
        // At 0.3 a channel of 200 becomes 60. A channel that did not exceed its alpha still does
        // not, which premultiplied pixels require.
        auto part = [&](int shift) { return std::uint32_t(std::lround(((px >> shift) & 0xFF) * NIGHT_DIM)) << shift; };
        px = (px & 0xFF000000u) | part(16) | part(8) | part(0);
    }
    return out;
}

// Draws a picture with its origin at (x, y), or turned by `angle` about (pivot_x, pivot_y)
// placed at (x, y); at its own brightness when `bright`, else dimmed as by night.
void paint(cairo_t* cr, const Image& picture, double x, double y, bool bright, double angle = 0, double pivot_x = 0,
           double pivot_y = 0) {
    // Declared before src so that it is destroyed after it: the surface works on the image's own
    // pixels.
    Image night;
    if (!bright) night = dimmed(picture);
    ImageSurface src(bright ? picture : night);
    cairo_save(cr);
    // The order puts the picture's pivot at (x, y) and turns the picture about it. With pivot (10,
    // 40) placed at (50, 50) and no turn, the top left corner lands at (40, 10). The source must
    // be set after the transform, since cairo fixes a pattern to the coordinates in force at that
    // moment. With y pointing down, a positive angle turns clockwise.
    cairo_translate(cr, x, y);
    if (angle != 0) cairo_rotate(cr, angle);
    cairo_set_source_surface(cr, src.s, -pivot_x, -pivot_y);
    // Nearest keeps the pixels of an unturned picture crisp; a turned one needs blending to avoid
    // jagged edges.
    cairo_pattern_set_filter(cairo_get_source(cr), angle != 0 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A needle's angle, clockwise from its picture as drawn. With a scale table the picture's east
// (3 o'clock, +x from its pivot) aims at the table point for the value: linear between
// neighbouring points, held at the ends. Without a table the value is the angle in degrees.
double needle_angle(const ElementNeedle& n, double value) {
    const ElementBase& e = n.base;
    if (!n.scale || n.scale_points < 2) return value * PI / 180;
    // Measured from the element's position, where paint puts the pivot. As y points down, angles
    // grow clockwise: a point straight above gives -90 degrees.
    auto angle_of = [&](const NeedleScalePoint& p) { return std::atan2(double(p.y - e.y), double(p.x - e.x)); };
    const NeedleScalePoint* pts = n.scale;
    u32 count = std::min<u32>(n.scale_points, 29);
    // A table may run upward or downward in value. Comparing in its own direction lets one loop
    // serve both.
    bool rising = pts[count - 1].value >= pts[0].value;
    auto before = [&](double a, double b) { return rising ? a <= b : a >= b; };
    // A value that is not finite is held at the first point, like one that lies before the table.
    if (!std::isfinite(value) || before(value, pts[0].value)) return angle_of(pts[0]);
    for (u32 k = 1; k < count; ++k) {
        if (!before(value, pts[k].value)) continue;
        double a0 = angle_of(pts[k - 1]), a1 = angle_of(pts[k]);
        // Clockwise from each point to the next, however far: a clock's hand between 0 at the
        // top and 59 just short of it turns all the way round.
        double turn = std::fmod(a1 - a0, 2 * PI);
        // From 170 to -170 degrees the difference is -340, which becomes a clockwise turn of 20.
        // The small tolerance keeps a rounding error just below zero from becoming a full circle.
        a1 = a0 + (turn < -1e-9 ? turn + 2 * PI : std::max(turn, 0.0));
        double span = pts[k].value - pts[k - 1].value;
        double t = span == 0 ? 1 : (value - pts[k - 1].value) / span;
        return a0 + t * (a1 - a0);
    }
    return angle_of(pts[count - 1]);
}

// Fonts by their files, so that a text looks the same on every machine: the digital displays'
// font in DejaVu Sans Mono, the others in DejaVu Sans.
cairo_font_face_t* font_face(bool digital, bool bold) {
    // The library and the faces are built once and kept for the whole run, because a cairo face
    // made from an FT_Face needs that face alive as long as it is used. If starting fails, the
    // exception leaves the static unset and the next call tries again.
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) throw std::runtime_error("FreeType does not start");
        return l;
    }();
    static std::map<int, cairo_font_face_t*> faces;
    // Digital and bold each have their own bit, giving four distinct keys, 0 to 3.
    int key = (digital ? 2 : 0) + (bold ? 1 : 0);
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    std::string file = std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans") + (digital ? "Mono" : "") + (bold ? "-Bold" : "") + ".ttf";
    FT_Face ft;
    if (FT_New_Face(library, file.c_str(), 0, &ft) != 0)
        throw std::runtime_error("no font at " + file + " (scripts/setup.sh build installs fonts-dejavu-core)");
    return faces[key] = cairo_ft_font_face_create_for_ft_face(ft, 0);
}

void text(cairo_t* cr, const ElementString& s, const std::string& words, bool bright) {
    const ElementBase& e = s.base;
    // The length is bounded because a name that fills the array has no zero byte at its end.
    std::string font(s.font, strnlen(s.font, sizeof s.font));
    std::string lower;
    std::transform(font.begin(), font.end(), std::back_inserter(lower), [](char ch) { return char(std::tolower(ch)); });
    // Found in any letter case; such a font is also drawn bold whatever its weight.
    bool digital = lower.find("quartz") != std::string::npos;
    cairo_save(cr);
    cairo_rectangle(cr, e.x, e.y, s.box_width, s.box_height);
    cairo_clip(cr);
    cairo_set_font_face(cr, font_face(digital, digital || s.weight >= 600));
    double size = s.box_height * 0.85;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, words.c_str(), &ext);
    // Text too wide for its box is shrunk in proportion: 80 wide in a box of 60 is drawn at 0.75
    // of the size. It is measured again because the centring below uses the new width.
    if (ext.x_advance > s.box_width && ext.x_advance > 0) {
        size *= s.box_width / ext.x_advance;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, words.c_str(), &ext);
    }
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // The lowest byte is red: 0x000080FF is full red, about half green and no blue.
    u32 c = s.colour;   // 0x00BBGGRR
    double light = bright ? 1 : NIGHT_DIM;
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0 * light, ((c >> 8) & 0xFF) / 255.0 * light, ((c >> 16) & 0xFF) / 255.0 * light);
    // cairo places text by its baseline. In a box 20 high, with ascent 15 and descent 4, the
    // baseline lies 15.5 below the top, which leaves 0.5 free above and below.
    cairo_move_to(cr, e.x + (s.box_width - ext.x_advance) / 2, e.y + (s.box_height + fe.ascent - fe.descent) / 2);
    cairo_show_text(cr, words.c_str());
    cairo_restore(cr);
}

// A strip or card seen through its window: the window's clear pixels show what lies under them.
void through_window(cairo_t* cr, const Image& window, double x, double y, const auto& draw_under, bool bright) {
    // The clip holds only for what lies under the window and is lifted before the window itself is
    // painted. The window comes last so that its opaque pixels cover the strip or card.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, window.width, window.height);
    cairo_clip(cr);
    draw_under();
    cairo_restore(cr);
    paint(cr, window, x, y, bright);
}

}  // namespace

Image decode_bmp(const std::vector<std::uint8_t>& b) {
    // 54 bytes are the 14 of the file header and the 40 of the smallest info header accepted, so
    // the header fields read below are all present.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') throw std::runtime_error("not a BMP file");
    std::uint32_t offset = le(b, 10, 4), header = le(b, 14, 4);
    int width = int(le(b, 18, 4)), height = int(le(b, 22, 4));
    int bits = int(le(b, 28, 2));
    // A negative height, which marks a BMP stored top row first, is refused here along with
    // compressed files.
    if (header < 40 || le(b, 30, 4) != 0 || width <= 0 || height <= 0 || width > 8192 || height > 32768 ||
        (bits != 4 && bits != 8 && bits != 24))
        throw std::runtime_error("a BMP this host does not read");
    std::uint32_t colours = le(b, 46, 4);
    // Zero stands for a full palette: 16 colours at 4 bits, 256 at 8.
    if (colours == 0 && bits != 24) colours = 1u << bits;
    // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits are 15 bytes and take 16.
    std::size_t stride = ((std::size_t(width) * bits + 31) / 32) * 4;
    if (offset + stride * height > b.size() || 14 + header + colours * 4 > b.size() || colours > 256)
        throw std::runtime_error("BMP cut short");
    Image im = blank(width, height);
    for (int row = 0; row < height; ++row) {
        // The file holds the bottom row first, so the image's row 0 is the last one stored.
        const std::uint8_t* src = b.data() + offset + stride * (height - 1 - row);
        for (int x = 0; x < width; ++x) {
            std::uint8_t r, g, bl;
            if (bits == 24) {
                bl = src[3 * x], g = src[3 * x + 1], r = src[3 * x + 2];
            } else {
                // At 4 bits the left pixel of a pair is in the high half: the byte 0x3A holds
                // indexes 3 and 10.
                unsigned index = bits == 8 ? src[x] : (x % 2 == 0 ? src[x / 2] >> 4 : src[x / 2] & 0x0F);
                if (index >= colours) throw std::runtime_error("BMP pixel beyond its palette");
                std::size_t entry = 14 + header + 4 * index;
                bl = b[entry], g = b[entry + 1], r = b[entry + 2];
            }
            if (r == 0 && g == 0 && bl == 0) continue;   // black shows nothing
            im.argb[std::size_t(row) * width + x] = 0xFF000000u | (u32(r) << 16) | (u32(g) << 8) | bl;
        }
    }
    return im;
}

std::optional<Image> read_bmp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that exists but cannot be opened also counts as missing.
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return decode_bmp(bytes);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

Bitmaps::Bitmaps(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Entries are never removed, so a returned reference stays valid as long as this object lives.
// render_gauge relies on that when it holds a strip and its window together. A picture that fails
// to load is not remembered, and the next request reads the file again.
const Image& Bitmaps::operator[](s32 id) {
    auto it = loaded_.find(id);
    if (it != loaded_.end()) return *it->second;
    std::filesystem::path file = folder_ / (std::to_string(id) + ".bmp");
    std::optional<Image> picture = read_bmp(file);
    if (!picture) throw std::runtime_error("the module names bitmap " + std::to_string(id) + ", but " + file.string() + " is missing");
    return *(loaded_[id] = std::make_unique<Image>(std::move(*picture)));
}

Image render_gauge(const Cockpit& c, const std::string& gauge, Bitmaps& bitmaps, Sky sky) {
    if (!c.placed(gauge)) throw std::runtime_error(gauge + " is not placed");
    if (!c.updated(gauge)) throw std::runtime_error(gauge + " has not been updated yet");
    const ElementBase* root = c.element(gauge, 0);
    const Image& background = bitmaps[root->bitmap_id];
    Image out = blank(background.width, background.height);
    ImageSurface target(out);
    Context context(target.s);
    cairo_t* cr = context.cr;
    const bool day = sky == Sky::day;
    paint(cr, background, 0, 0, day);
    // Element 0 is the background, already painted above.
    for (int d = 1; d < c.chain_length(gauge); ++d) {
        if (c.hidden(gauge, d)) continue;
        const ElementBase* e = c.element(gauge, d);
        const bool bright = day || (e->image_flags & IMAGE_BRIGHT);   // drawn at its own brightness
        switch (e->kind) {
        case ELEMENT_STATIC_IMAGE: paint(cr, bitmaps[e->bitmap_id], e->x, e->y, bright); break;
        case ELEMENT_ICON: {
            // The kind tells which record this ElementBase begins, so each such cast is right only
            // under its own case.
            const auto& icon = reinterpret_cast<const ElementIcon&>(*e);
            double shown = c.shown(gauge, d);
            // The fraction is dropped when the frame is chosen: 2.7 draws bitmap_id + 2. A value
            // below 0 or from frame_count up draws nothing.
            if (!std::isfinite(shown) || shown < 0 || shown >= icon.frame_count) break;   // no frame
            paint(cr, bitmaps[e->bitmap_id + s32(shown)], e->x, e->y, bright);
            break;
        }
        case ELEMENT_NEEDLE: {
            const auto& n = reinterpret_cast<const ElementNeedle&>(*e);
            double angle = needle_angle(n, c.shown(gauge, d));
            // Only a needle without a table can get an angle that is not finite; it is then left
            // out.
            if (std::isfinite(angle)) paint(cr, bitmaps[e->bitmap_id], e->x, e->y, bright, angle, e->pivot_x, e->pivot_y);
            break;
        }
        case ELEMENT_STRING:
            text(cr, reinterpret_cast<const ElementString&>(*e), c.text(gauge, d), bright);
            break;
        case ELEMENT_SLIDER: {
            const auto& s = reinterpret_cast<const ElementSlider&>(*e);
            // With scale_y -0.921 a value of 10 shifts the picture by -9.21, which is upward.
            double dx = c.shown(gauge, d, 0) * s.scale_x, dy = c.shown(gauge, d, 1) * s.scale_y;
            if (std::isfinite(dx) && std::isfinite(dy)) paint(cr, bitmaps[e->bitmap_id], e->x + dx, e->y + dy, bright);
            break;
        }
        case ELEMENT_MOVING_IMAGE: {
            const auto& m = reinterpret_cast<const ElementMovingImage&>(*e);
            const Image& strip = bitmaps[e->bitmap_id];
            const Image& window = bitmaps[e->bitmap_id + 1];
            // Turns a value into pixels of travel. With limits 0 and 10, a strip 300 high and a
            // window of 60, a value of 5 gives half of 240, so the strip is drawn 120 higher. An
            // axis with equal limits, a value that is not finite or a strip smaller than its
            // window gives no travel.
            auto offset = [](double v, double lo, double hi, int room) {
                if (hi == lo || !std::isfinite(v)) return 0.0;
                double t = std::clamp((v - lo) / (hi - lo), 0.0, 1.0);
                return t * std::max(0, room);
            };
            double ox = offset(c.shown(gauge, d, 0), m.min_x, m.max_x, strip.width - window.width);
            double oy = offset(c.shown(gauge, d, 1), m.min_y, m.max_y, strip.height - window.height);
            through_window(cr, window, e->x, e->y, [&] { paint(cr, strip, e->x - ox, e->y - oy, bright); }, bright);
            break;
        }
        case ELEMENT_SPRITE: {
            // The values move the window across the picture: its centre to the picture's
            // point pivot + (dx, dy), along the picture's own axes, and turned clockwise by the
            // angle. Seen through it the picture goes the other way and turns counter-clockwise.
            const auto& s = reinterpret_cast<const ElementSprite&>(*e);
            const Image& card = bitmaps[e->bitmap_id];
            const Image& window = bitmaps[e->bitmap_id + 1];
            double dx = c.shown(gauge, d, 0) * s.scale_x, dy = c.shown(gauge, d, 1) * s.scale_y;
            double angle = c.shown(gauge, d, 2) * s.scale_angle * PI / 180;
            // Leaves out the window as well as the card, unlike a moving image, whose strip then
            // stays at its start.
            if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(angle)) break;
            through_window(cr, window, e->x, e->y, [&] {
                // With the window at x 20 and 100 wide, its centre is at 70. A pivot_x of 150 and
                // a dx of 5 put the card's column 155 there, and the card turns about that same
                // point.
                paint(cr, card, e->x + window.width / 2.0, e->y + window.height / 2.0, bright, -angle,
                      e->pivot_x + dx, e->pivot_y + dy);
            }, bright);
            break;
        }
        default: break;
        }
    }
    // A cairo context keeps its first error and ignores later drawing, so one check after the loop
    // covers every call made on it. The flush completes any pending drawing into out before it is
    // returned.
    cairo_status_t status = cairo_status(cr);
    cairo_surface_flush(target.s);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(std::string("drawing ") + gauge + ": " + cairo_status_to_string(status));
    return out;
}

Image render_row(const Cockpit& c, const std::vector<std::string>& gauges, Bitmaps& bitmaps, Sky sky) {
    std::vector<Image> pictures;
    int width = 0, height = 0;
    for (const std::string& g : gauges) {
        pictures.push_back(render_gauge(c, g, bitmaps, sky));
        // The gap is added only between gauges: widths of 100 and 80 make 184.
        width += pictures.back().width + (pictures.size() > 1 ? ROW_GAP : 0);
        height = std::max(height, pictures.back().height);
    }
    Image out = blank(width, height);
    int x = 0;
    for (const Image& p : pictures) {
        // Copied row by row because the gauge and the whole row differ in width. Below a shorter
        // gauge the pixels stay as blank made them.
        for (int y = 0; y < p.height; ++y)
            std::copy_n(p.argb.begin() + std::ptrdiff_t(y) * p.width, p.width, out.argb.begin() + std::ptrdiff_t(y) * out.width + x);
        x += p.width + ROW_GAP;
    }
    return out;
}

// cairo undoes the premultiplication when it writes a PNG and keeps the alpha, so clear pixels
// stay clear in the file.
void write_png(const Image& image, const std::filesystem::path& path) {
    ImageSurface s(image);
    cairo_status_t status = cairo_surface_write_to_png(s.s, path.string().c_str());
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string() + ": " + cairo_status_to_string(status));
}

}  // namespace host
