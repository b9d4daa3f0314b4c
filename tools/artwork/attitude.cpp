// The attitude spheres: sky over ground with a pitch ladder, and the window they turn behind, with
// its round opening, the bank scale round it and the miniature aircraft fixed in its middle.
#include "pieces.h"

namespace artwork::paint {
namespace {

constexpr Colour SKY{0.20, 0.47, 0.80}, GROUND{0.50, 0.32, 0.16}, AIRCRAFT{1.0, 0.78, 0.10};

// The opening's radius in a window of half-width `c`: a ring outside it carries the bank scale.
double opening(double c) { return c - std::max(6.0, c * 0.15); }

}  // namespace

// The sphere's middle is the horizon at level flight; a degree of pitch is `p.step` pixels, as
// far as the sprite moves it. Rungs every 5 degrees (10 on a small sphere), the tens numbered.
void sphere(Pen& pen, const Picture& p) {
    double w = p.width, h = p.height, cx = w / 2, cy = h / 2;
    pen.rect(0, 0, w, cy, SKY);
    pen.rect(0, cy, w, h - cy, GROUND);
    pen.line(0, cy, w, cy, 1.5, INK);
    double per_degree = p.step > 0 ? p.step : 1;
    int every = per_degree >= 1.5 ? 5 : 10;
    double size = std::clamp(w / 14, 6.0, 8.0);
    for (int deg = every; deg * per_degree < cy; deg += every) {
        bool ten = deg % 10 == 0;
        double half = ten ? w * 0.14 : w * 0.07;
        for (int side : {-1, 1}) {
            double y = cy + side * deg * per_degree;
            pen.line(cx - half, y, cx + half, y, 1, INK);
            if (!ten) continue;
            std::string words = std::to_string(deg);
            pen.text(words, cx - half - size * 2.2, y - size * 0.7, size * 2, size * 1.4, INK, size);
            pen.text(words, cx + half + size * 0.2, y - size * 0.7, size * 2, size * 1.4, INK, size);
        }
    }
}

// What stands over the sphere: the face round the opening, to the dial's rim and the panel beyond
// it in the corners, the bank scale (10, 20, 30, 45 and 60 degrees either way, an index at level)
// and the miniature aircraft.
void sphere_window(Pen& pen, const Picture& p) {
    double c = p.width / 2.0, cy = p.height / 2.0, r = opening(c);
    pen.rect(0, 0, p.width, p.height, PANEL);
    pen.circle(c, cy, c + 8, PANEL_DARK);
    pen.circle(c, cy, c + 6, FACE);
    cairo_set_operator(pen.cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(pen.cr, c, cy, r, 0, 2 * PI);
    cairo_fill(pen.cr);
    cairo_set_operator(pen.cr, CAIRO_OPERATOR_OVER);

    for (int deg : {-60, -45, -30, -20, -10, 10, 20, 30, 45, 60}) {
        double a = deg * PI / 180, ux = std::sin(a), uy = -std::cos(a);
        bool long_tick = deg % 30 == 0;
        double inner = r + 1, outer = long_tick ? c - 0.5 : r + (c - r) * 0.6;
        pen.line(c + ux * inner, cy + uy * inner, c + ux * outer, cy + uy * outer, long_tick ? 1.6 : 1.1, INK);
    }
    // The index at level flight, pointing into the opening.
    double t = (c - r) * 0.8;
    cairo_move_to(pen.cr, c, cy - r + 0.5);
    cairo_line_to(pen.cr, c - t * 0.6, cy - r - t + 0.5);
    cairo_line_to(pen.cr, c + t * 0.6, cy - r - t + 0.5);
    cairo_close_path(pen.cr);
    pen.colour(INK);
    cairo_fill(pen.cr);

    // The miniature aircraft: a wing either side of a gap, each bent down at its inner end, and
    // a dot in the middle.
    double span = r * 0.62, gap = r * 0.18, drop = std::max(2.0, r * 0.08), t2 = std::max(2.0, r * 0.06);
    cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_MITER);
    for (int side : {-1, 1}) {
        cairo_move_to(pen.cr, c + side * span, cy);
        cairo_line_to(pen.cr, c + side * gap, cy);
        cairo_line_to(pen.cr, c + side * gap, cy + drop);
        pen.colour(FACE);
        cairo_set_line_width(pen.cr, t2 + 2);
        cairo_stroke_preserve(pen.cr);
        pen.colour(AIRCRAFT);
        cairo_set_line_width(pen.cr, t2);
        cairo_stroke(pen.cr);
    }
    pen.circle(c, cy, t2 * 0.9 + 1, FACE);
    pen.circle(c, cy, t2 * 0.9, AIRCRAFT);
}

}  // namespace artwork::paint
