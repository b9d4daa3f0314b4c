// Instruments: needles and bugs, drums and strips, the cards and disks a sprite turns, the
// windows they show through, and slider pointers.
#include "pieces.h"

namespace artwork::paint {
namespace {

// A bug: a notched block at the far end of the needle's picture, clear of the dial's middle.
void bug(Pen& pen, const Picture& p, bool upright) {
    Colour c = tint_colour(p.tint);
    double len = 7, w = upright ? p.width : p.height;
    cairo_save(pen.cr);
    if (!upright) {   // lying down, the tip to the right
        cairo_translate(pen.cr, p.width, 0);
        cairo_rotate(pen.cr, PI / 2);
    }
    double cx = w / 2, half = std::max(2.0, std::min(4.0, w / 2));
    cairo_move_to(pen.cr, cx - half, 0.5);
    cairo_line_to(pen.cr, cx - 0.8, 0.5);
    cairo_line_to(pen.cr, cx, 3);
    cairo_line_to(pen.cr, cx + 0.8, 0.5);
    cairo_line_to(pen.cr, cx + half, 0.5);
    cairo_line_to(pen.cr, cx + half, len);
    cairo_line_to(pen.cr, cx - half, len);
    cairo_close_path(pen.cr);
    pen.colour(c);
    cairo_fill(pen.cr);
    cairo_restore(pen.cr);
}

// A compass strip: the heading at the middle of its window falls as the strip moves along,
// 360 at its left end down to 0 at its right, a degree a pixel.
void compass_strip(Pen& pen, const Picture& p) {
    pen.rect(0, 0, p.width, p.height, {0.86, 0.84, 0.76});
    double window = p.width - 360, h = p.height;
    static const char* const names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int deg = -60; deg <= 420; deg += 5) {
        double x = window / 2 + 360 - deg;
        if (x < -10 || x > p.width + 10) continue;
        int heading = ((deg % 360) + 360) % 360;
        pen.line(x, h, x, h - (heading % 10 ? 3 : 5), 1, {0.08, 0.08, 0.08});
        if (heading % 30 == 0) pen.text(names[heading / 30], x - 9, 1, 18, h - 7, {0.08, 0.08, 0.08}, 10);
    }
}

}  // namespace

// A tapered needle from its pivot to its tip, with the hub over the pivot; a bug or a barber
// pole where its sheet says so.
void needle(Pen& pen, const Picture& p, double pivot_x, double pivot_y) {
    bool upright = p.height >= p.width;
    if (p.control == Control::bug) return bug(pen, p, upright);
    double px = pivot_x, py = pivot_y;
    if (px == 0 && py == 0) px = p.width / 2.0, py = p.height - p.width / 2.0;
    double base = std::max(1.5, (upright ? p.width : p.height) / 2.6);
    auto outline = [&] {
        if (upright) {
            cairo_move_to(pen.cr, px - base, py);
            cairo_line_to(pen.cr, px - 0.6, 0.5);
            cairo_line_to(pen.cr, px + 0.6, 0.5);
            cairo_line_to(pen.cr, px + base, py);
        } else {
            cairo_move_to(pen.cr, px, py - base);
            cairo_line_to(pen.cr, p.width - 0.5, py - 0.6);
            cairo_line_to(pen.cr, p.width - 0.5, py + 0.6);
            cairo_line_to(pen.cr, px, py + base);
        }
        cairo_close_path(pen.cr);
    };
    pen.colour(INK);
    outline();
    cairo_fill(pen.cr);
    if (p.control == Control::pole) {
        // Red bands across the white pointer, from the tip in.
        cairo_save(pen.cr);
        outline();
        cairo_clip(pen.cr);
        double length = upright ? py : p.width - px;
        for (double at = 0; at < length; at += 6) {
            if (upright)
                pen.rect(0, at, p.width, 3, tint_colour(Tint::red));
            else
                pen.rect(p.width - at - 3, 0, 3, p.height, tint_colour(Tint::red));
        }
        cairo_restore(pen.cr);
    }
    pen.circle(px, py, std::max(1.5, base * 1.1), METAL_DARK);
}

void strip(Pen& pen, const Picture& p) {
    if (p.control == Control::compass) return compass_strip(pen, p);
    double bw = double(p.width) / p.bands_x, bh = double(p.height) / p.bands_y;
    pen.rect(0, 0, p.width, p.height, {0.09, 0.09, 0.10});
    for (int by = 0; by < p.bands_y; ++by)
        for (int bx = 0; bx < p.bands_x; ++bx) {
            int d = (p.bands_x > 1 ? bx : by) % 10;
            // A strip may carry words of its own band by band: several digits in one window.
            std::size_t band = std::size_t(p.bands_x > 1 ? bx : by);
            std::string words = band < p.words.size() ? p.words[band] : std::to_string(d);
            pen.text(words, bx * bw, by * bh, bw, bh, INK, bh * 0.8);
        }
}

// One frame of a digit drum, in the strips' figures.
void drum(Pen& pen, const Picture& p) {
    pen.rect(0, 0, p.width, p.height, {0.09, 0.09, 0.10});
    if (p.frame < int(p.words.size())) pen.text(p.words[p.frame], 0, 0, p.width, p.height, INK, p.height * 0.8);
}

// A card turned and moved under its window: sky over ground, a horizon and pitch lines.
void card(Pen& pen, const Picture& p) {
    double w = p.width, h = p.height;
    pen.rect(0, 0, w, h / 2, {0.20, 0.47, 0.80});
    pen.rect(0, h / 2, w, h - h / 2, {0.50, 0.32, 0.16});
    pen.line(0, h / 2, w, h / 2, 1.5, INK);
    for (int k = -3; k <= 3; ++k)
        if (k != 0) pen.line(w / 2 - w / (k % 2 ? 10 : 6), h / 2 + k * h / 14, w / 2 + w / (k % 2 ? 10 : 6), h / 2 + k * h / 14, 1, INK);
}

// A compass card: a ring of ticks every five degrees, the cardinal letters and every thirty
// degrees its tens, north up at rest.
void compass_card(Pen& pen, const Picture& p) {
    double cx = p.width / 2.0, cy = p.height / 2.0, r = std::min(cx, cy) - 0.5;
    pen.circle(cx, cy, r, {0.16, 0.16, 0.17});
    static const char* const names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    double size = std::clamp(r / 6, 6.0, 11.0);
    for (int deg = 0; deg < 360; deg += 5) {
        double a = deg * PI / 180, ux = std::sin(a), uy = -std::cos(a);
        double in = deg % 30 == 0 ? r * 0.14 : deg % 10 == 0 ? r * 0.09 : r * 0.05;
        pen.line(cx + ux * (r - in), cy + uy * (r - in), cx + ux * (r - 0.5), cy + uy * (r - 0.5), deg % 10 ? 0.8 : 1.2, INK);
        if (deg % 30) continue;
        // Each word upright to the card's centre, as printed on the card.
        cairo_save(pen.cr);
        cairo_translate(pen.cr, cx + ux * (r * 0.72), cy + uy * (r * 0.72));
        cairo_rotate(pen.cr, a);
        pen.text(names[deg / 30], -size * 1.4, -size * 0.7, size * 2.8, size * 1.4, deg % 90 ? INK : tint_colour(Tint::amber), size);
        cairo_restore(pen.cr);
    }
    cairo_new_path(pen.cr);
}

// The aircraft seen from above, nose up: fuselage, wings and tailplane.
void aircraft(Pen& pen, const Picture& p) {
    double w = p.width, h = p.height, cx = w / 2;
    Colour c = tint_colour(p.tint);
    cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
    pen.line(cx, h * 0.12, cx, h * 0.88, std::max(1.5, w / 10), c);
    pen.line(w * 0.1, h * 0.45, w * 0.9, h * 0.45, std::max(1.5, h / 10), c);
    pen.line(w * 0.32, h * 0.85, w * 0.68, h * 0.85, std::max(1.2, h / 14), c);
}

// A plain disk: a dark plate with a rim and an index at the top.
void disk(Pen& pen, const Picture& p) {
    double cx = p.width / 2.0, cy = p.height / 2.0, r = std::min(cx, cy) - 0.5;
    pen.circle(cx, cy, r, METAL_DARK);
    pen.circle(cx, cy, r - 1.5, {0.13, 0.13, 0.14});
    cairo_move_to(pen.cr, cx, cy - r + 2);
    cairo_line_to(pen.cr, cx - 3, cy - r + 8);
    cairo_line_to(pen.cr, cx + 3, cy - r + 8);
    cairo_close_path(pen.cr);
    pen.colour(INK);
    cairo_fill(pen.cr);
}

// The window a strip or a card shows through: a bezel round a clear opening.
void window(Pen& pen, const Picture& p) {
    double t = std::max(1, std::min({2, p.width / 4, p.height / 4}));
    pen.rect(0, 0, p.width, p.height, PANEL_DARK);
    cairo_set_operator(pen.cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(pen.cr, t, t, p.width - 2 * t, p.height - 2 * t);
    cairo_fill(pen.cr);
    cairo_set_operator(pen.cr, CAIRO_OPERATOR_OVER);
}

// A pointer, to the right unless its words turn it: "up" or "left" toward the scale it reads.
void slider(Pen& pen, const Picture& p) {
    std::string way = p.words.empty() ? "" : p.words[0];
    double w = p.width, h = p.height;
    pen.colour(INK);
    if (way == "up") {
        cairo_move_to(pen.cr, w / 2.0, 0);
        cairo_line_to(pen.cr, w, h);
        cairo_line_to(pen.cr, 0, h);
    } else if (way == "left") {
        cairo_move_to(pen.cr, 0, h / 2.0);
        cairo_line_to(pen.cr, w, 0);
        cairo_line_to(pen.cr, w, h);
    } else {
        cairo_move_to(pen.cr, 0, 0);
        cairo_line_to(pen.cr, w, h / 2.0);
        cairo_line_to(pen.cr, 0, h);
    }
    cairo_close_path(pen.cr);
    cairo_fill(pen.cr);
}

}  // namespace artwork::paint
