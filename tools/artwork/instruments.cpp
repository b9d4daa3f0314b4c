// Instruments: needles and bugs, drums and strips, the cards and disks a sprite turns, the
// windows they show through, and slider pointers.
#include "pieces.h"

namespace artwork::paint {
namespace {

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

// A needle's picture is drawn along its own axis: from the pivot, u runs out to the tip (east or
// up in the picture, as the needle points) and v across it, `length` to the tip and `half` its
// half width.
struct Axis {
    double length, half;
};

Axis needle_axis(Pen& pen, const Picture& p) {
    double px = p.pivot_x, py = p.pivot_y;
    if (px == 0 && py == 0) px = p.width / 2.0, py = p.height - p.width / 2.0;
    cairo_translate(pen.cr, px, py);
    if (p.pivot_x > p.pivot_y) return {p.width - 0.5 - px, py};   // pointing east
    cairo_rotate(pen.cr, -PI / 2);
    return {py - 0.5, px};
}

void fill_path(Pen& pen, std::initializer_list<std::pair<double, double>> points, Colour c) {
    bool first = true;
    for (auto [u, v] : points) {
        if (first) cairo_move_to(pen.cr, u, v);
        else cairo_line_to(pen.cr, u, v);
        first = false;
    }
    cairo_close_path(pen.cr);
    pen.colour(c);
    cairo_fill(pen.cr);
}

// A bug: a notched block at the tip, on the dial's rim, clear of the scale's middle.
void bug(Pen& pen, const Picture& p, Axis a) {
    double len = 7, half = std::max(2.0, std::min(4.0, a.half + 0.5)), tip = a.length;
    fill_path(pen, {{tip, -half}, {tip, -0.8}, {tip - 2.5, 0}, {tip, 0.8}, {tip, half}, {tip - len, half}, {tip - len, -half}},
              tint_colour(p.tint));
}

// A bearing pointer across the card: an arrowhead at its head, a bar (one or two) through the
// middle, a forked tail.
void bearing(Pen& pen, const Picture& p, Axis a) {
    Colour c = tint_colour(p.tint);
    double L = a.length, h = a.half + 0.5, head = std::min(9.0, L / 4);
    bool twin = !p.words.empty() && p.words[0] == "double";
    fill_path(pen, {{L, 0}, {L - head, -h}, {L - head, h}}, c);
    for (int bar = 0; bar < (twin ? 2 : 1); ++bar) {
        double v = twin ? (bar ? h : -h) * 0.55 : 0;
        pen.line(-L + 2, v, L - head + 0.5, v, twin ? 1.2 : 1.8, c);
    }
    fill_path(pen, {{-L + 0.5, -h}, {-L + head * 0.8, 0}, {-L + 0.5, h}, {-L + head * 0.5, 0}}, c);
}

// A course arrow: head and shaft out to the rim, a tail opposite, and the middle left clear for
// the deviation bar.
void course(Pen& pen, const Picture& p, Axis a) {
    Colour c = tint_colour(p.tint);
    double L = a.length, h = a.half + 0.5, head = std::min(10.0, L / 4), gap = L * 0.5;
    fill_path(pen, {{L, 0}, {L - head, -h}, {L - head, h}}, c);
    pen.line(gap, 0, L - head + 0.5, 0, 2.2, c);
    pen.line(-L + 1, 0, -gap, 0, 2.2, c);
}

}  // namespace

// A needle's picture: a tapered pointer from its pivot to its tip with a short counterweight and
// the hub over the pivot, or a bug, a barber pole, a bearing pointer, a course arrow or a bank
// pointer where its sheet says so; pointing east or up from its pivot as the picture does.
void needle(Pen& pen, const Picture& p) {
    cairo_save(pen.cr);
    Axis a = needle_axis(pen, p);
    switch (p.control) {
    case Control::bug: bug(pen, p, a); break;
    case Control::bearing: bearing(pen, p, a); break;
    case Control::course: course(pen, p, a); break;
    case Control::bank: {
        double depth = std::min(9.0, a.length / 4);
        fill_path(pen, {{a.length, 0}, {a.length - depth, -a.half - 0.5}, {a.length - depth, a.half + 0.5}}, tint_colour(p.tint));
        break;
    }
    default: {
        double base = std::max(1.5, (2 * a.half + 1) / 2.6), tail = std::max(4.0, a.length / 6);
        auto outline = [&] {
            cairo_move_to(pen.cr, 0, -base);
            cairo_line_to(pen.cr, a.length, -0.6);
            cairo_line_to(pen.cr, a.length, 0.6);
            cairo_line_to(pen.cr, 0, base);
            cairo_line_to(pen.cr, -tail, base * 0.7);
            cairo_line_to(pen.cr, -tail, -base * 0.7);
            cairo_close_path(pen.cr);
        };
        pen.colour(INK);
        outline();
        cairo_fill(pen.cr);
        if (p.control == Control::pole) {
            // Red bands across the white pointer, from the tip in.
            outline();
            cairo_clip(pen.cr);
            for (double at = 0; at < a.length; at += 6) pen.rect(a.length - at - 3, -a.half - 1, 3, 2 * a.half + 2, tint_colour(Tint::red));
            cairo_reset_clip(pen.cr);
        }
        pen.circle(0, 0, std::max(1.5, base * 1.1), METAL_DARK);
    }
    }
    cairo_restore(pen.cr);
}

void strip(Pen& pen, const Picture& p) {
    if (p.control == Control::compass) return compass_strip(pen, p);
    pen.rect(0, 0, p.width, p.height, {0.09, 0.09, 0.10});
    // Each number where the window's middle stands at its value (walk.cpp lays the strip out).
    double h = p.window, travel = p.height - h;
    for (int k = 0; k < p.bands_y; ++k) {
        double middle = h / 2 + k * p.step / p.span * travel;
        std::string words = std::size_t(k) < p.words.size() ? p.words[std::size_t(k)] : std::to_string(k % 10);
        if (words.size() > 1 && words[0] == '.') {   // a number after a decimal point at its left, in the window
            pen.circle(3.2, middle + h * 0.3, 1.2, INK);
            pen.text(words.substr(1), 4, middle - h / 2, p.width - 4, h, INK, h * 0.7);
            continue;
        }
        pen.text(words, 0, middle - h / 2, p.width, h, INK, h * 0.8);
    }
}

// One frame of a digit drum, in the strips' figures.
void drum(Pen& pen, const Picture& p) {
    pen.rect(0, 0, p.width, p.height, {0.09, 0.09, 0.10});
    if (p.frame < int(p.words.size())) pen.text(p.words[p.frame], 0, 0, p.width, p.height, INK, p.height * 0.8);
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

// The window a strip or a card shows through: a bezel round a clear opening; a disk's, a thin
// ring round it, the dial beside it left in view.
void window(Pen& pen, const Picture& p) {
    if (p.control == Control::disk) {
        double cx = p.width / 2.0, cy = p.height / 2.0;
        pen.colour(METAL_DARK);
        cairo_set_line_width(pen.cr, 1.5);
        cairo_arc(pen.cr, cx, cy, std::min(cx, cy) - 0.75, 0, 2 * PI);
        cairo_stroke(pen.cr);
        return;
    }
    double t = std::max(1, std::min({2, p.width / 4, p.height / 4}));
    pen.rect(0, 0, p.width, p.height, PANEL_DARK);
    cairo_set_operator(pen.cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(pen.cr, t, t, p.width - 2 * t, p.height - 2 * t);
    cairo_fill(pen.cr);
    cairo_set_operator(pen.cr, CAIRO_OPERATOR_OVER);
}

// A slider's picture, by its words: "up", "left" or "right" a pointer toward the scale it reads
// (right unless told); "bar" a command bar filling the picture; "diamond" a deviation pointer;
// "runway" the rising runway; "ball" an inclinometer's ball.
void slider(Pen& pen, const Picture& p) {
    std::string way = p.words.empty() ? "" : p.words[0];
    double w = p.width, h = p.height;
    Colour c = tint_colour(p.tint);
    if (way == "bar") return pen.rect(0, 0, w, h, c);
    if (way == "ball") return pen.circle(w / 2, h / 2, std::min(w, h) / 2 - 0.5, c);
    if (way == "runway") {
        cairo_move_to(pen.cr, w * 0.3, 0.5);
        cairo_line_to(pen.cr, w * 0.7, 0.5);
        cairo_line_to(pen.cr, w - 0.5, h - 0.5);
        cairo_line_to(pen.cr, 0.5, h - 0.5);
        cairo_close_path(pen.cr);
        pen.colour(c);
        cairo_fill(pen.cr);
        pen.line(w / 2, 2, w / 2, h - 2, 1, FACE);
        return;
    }
    pen.colour(c);
    if (way == "diamond") {
        cairo_move_to(pen.cr, w / 2, 0);
        cairo_line_to(pen.cr, w, h / 2);
        cairo_line_to(pen.cr, w / 2, h);
        cairo_line_to(pen.cr, 0, h / 2);
    } else if (way == "up") {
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

// The course deviation bar: upright along the course arrow at rest, in the middle of its picture.
void deviation_bar(Pen& pen, const Picture& p) {
    pen.rect(p.width / 2.0 - 1.5, p.height * 0.22, 3, p.height * 0.56, tint_colour(p.tint));
}

}  // namespace artwork::paint
