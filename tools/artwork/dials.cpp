// Dials: the faces, ticks, arcs and words of the scales a needle reads.
#include <memory>
#include <optional>

#include "draw.h"
#include "pieces.h"

namespace artwork::paint {
namespace {

// Clockwise from a0 to a1, as the host turns a needle from one scale point to the next.
double clockwise(double a0, double a1) {
    double turn = std::fmod(a1 - a0, 2 * PI);
    return turn < -1e-9 ? turn + 2 * PI : std::max(turn, 0.0);
}

// Where the needle points for a value, as the host reads the scale table: linear between
// neighbouring points, held at the ends.
double dial_angle(const Dial& d, const std::vector<double>& angles, double value) {
    const std::vector<Mark>& m = d.marks;
    bool rising = m.back().value >= m.front().value;
    auto before = [&](double a, double b) { return rising ? a <= b : a >= b; };
    if (before(value, m.front().value)) return angles.front();
    for (std::size_t k = 1; k < m.size(); ++k) {
        if (!before(value, m[k].value)) continue;
        double span = m[k].value - m[k - 1].value;
        double t = span == 0 ? 1 : (value - m[k - 1].value) / span;
        return angles[k - 1] + t * clockwise(angles[k - 1], angles[k]);
    }
    return angles.back();
}

std::vector<double> mark_angles(const Dial& d) {   // clockwise from up
    std::vector<double> angles;
    for (const Mark& m : d.marks) angles.push_back(std::atan2(m.x - d.x, -(m.y - d.y)));
    return angles;
}

// A dial whose points all lie close together turns a full circle, as a clock's.
bool full_turn(const std::vector<double>& angles) {
    return angles.size() >= 2 && std::all_of(angles.begin(), angles.end(), [&](double a) {
        return std::abs(std::remainder(a - angles.front(), 2 * PI)) < PI / 4;
    });
}

struct WordAt {
    double angle;
    std::string text;
    bool red = false;
};

// The words of a dial where they stand: the sheet's, or the scale's own values.
std::vector<WordAt> words_round(const Dial& d, const std::vector<double>& angles) {
    std::vector<WordAt> words;
    if (d.labels.empty()) {
        for (std::size_t k = 0; k < d.marks.size(); ++k) words.push_back({angles[k], number_text(d.marks[k].value)});
        return words;
    }
    bool full = full_turn(angles) && !d.shared_face;
    int spaced = 0, n = int(std::count_if(d.labels.begin(), d.labels.end(), [](const Label& l) { return l.spaced; }));
    for (const Label& l : d.labels) {
        double a;
        if (l.spaced && full)
            a = angles.front() + 2 * PI * spaced++ / n;
        else if (l.spaced)
            a = dial_angle(d, angles, d.marks.front().value + (d.marks.back().value - d.marks.front().value) * spaced++ / std::max(1, n - 1));
        else
            a = dial_angle(d, angles, l.value);
        words.push_back({a, l.text, l.red});
    }
    return words;
}

// A dial too small for words inside its ticks carries its sheet's words round the outside, on a
// face grown to hold them.
constexpr double SMALL_DIAL = 16;
bool words_outside(const Dial& d) { return d.radius < SMALL_DIAL && !d.labels.empty() && !d.marks.empty(); }
// The radius of a dial's face, which holds its words: round its ticks, or round the words
// outside a small dial's ticks, the width of a line of small figures further out.
double face_radius(const Dial& d) { return words_outside(d) ? d.radius + 15 : d.radius + 6; }

// Where a dial's words stand. One size for all of them: the largest at which two figures fit
// between every pair of neighbouring words, whatever they say. Each stands inside the ticks (a
// small dial's outside them); one that would touch a word already set or lie under what covers
// the face steps in towards the hub (out, outside) or aside; one that finds no place clear of the
// words is left out, the ends of the scale first, so that crowded scale points never overprint.
// One that finds none clear of the covers too stands at the first clear of the words, hidden.
std::vector<DialWord> lay_out_words(cairo_t* cr, const Dial& d) {
    std::vector<DialWord> placed;
    std::vector<double> angles = mark_angles(d);
    if (d.marks.empty() || (d.radius < SMALL_DIAL && d.labels.empty())) return placed;   // a small dial: its sheet's words only
    std::vector<WordAt> words = words_round(d, angles);
    if (words.empty()) return placed;
    std::vector<std::size_t> order{0};
    if (words.size() > 1) order.push_back(words.size() - 1);
    for (std::size_t k = 1; k + 1 < words.size(); ++k) order.push_back(k);

    const bool outside = words_outside(d);
    const double r = d.radius + 2, gap = 1, face = face_radius(d), inward = outside ? -1 : 1;
    cairo_set_font_face(cr, font());
    double size = r >= 40 ? 8 : r >= 28 ? 7 : 6;
    auto centre_radius = [&](double a, double w, double h) {
        double half = std::abs(std::sin(a)) * w / 2 + std::abs(std::cos(a)) * h / 2;
        return outside ? r + 1 + gap + half : r - 4.5 - gap - half;
    };
    for (; size > 6; size -= 1) {
        cairo_set_font_size(cr, size);
        cairo_text_extents_t two;
        cairo_text_extents(cr, "00", &two);
        bool fits = true;
        for (std::size_t k = 1; k < words.size() && fits; ++k) {
            double a0 = words[k - 1].angle, a1 = words[k].angle;
            double r0 = centre_radius(a0, two.width, two.height), r1 = centre_radius(a1, two.width, two.height);
            double dx = std::abs(r0 * std::sin(a0) - r1 * std::sin(a1)), dy = std::abs(r0 * std::cos(a0) - r1 * std::cos(a1));
            fits = dx >= two.width + DIAL_WORDS_APART + 1 || dy >= two.height + DIAL_WORDS_APART + 1;   // a pixel for rounding
        }
        if (fits) break;
    }
    cairo_set_font_size(cr, size);
    // The hub is a round dot of three pixels: a word keeps a pixel and a half clear of it.
    auto clear_of_hub = [&](const DialWord& b) {
        double nx = std::clamp(d.x, b.x0, b.x1), ny = std::clamp(d.y, b.y0, b.y1);
        return std::hypot(nx - d.x, ny - d.y) >= 4.5;
    };
    auto clear_of = [&](const DialWord& b, const DialWord& t) {
        const double apart = DIAL_WORDS_APART;
        return !(b.x0 < t.x1 + apart && t.x0 < b.x1 + apart && b.y0 < t.y1 + apart && t.y0 < b.y1 + apart);
    };
    // A pixel between a word's ink and what covers the face, for the ink's soft edge.
    auto uncovered = [&](const DialWord& b) {
        return std::none_of(d.covers.begin(), d.covers.end(), [&](const Cover& c) {
            const double x0 = c.box.x - 1, y0 = c.box.y - 1, x1 = c.box.x + c.box.width + 1, y1 = c.box.y + c.box.height + 1;
            if (!c.round) return b.x0 < x1 && x0 < b.x1 && b.y0 < y1 && y0 < b.y1;
            double cx = c.box.x + c.box.width / 2.0, cy = c.box.y + c.box.height / 2.0;
            double nx = std::clamp(cx, b.x0, b.x1), ny = std::clamp(cy, b.y0, b.y1);
            return std::hypot(nx - cx, ny - cy) < std::min(c.box.width, c.box.height) / 2.0 + 1;
        });
    };
    for (std::size_t k : order) {
        const WordAt& w = words[k];
        if (w.text.empty()) continue;
        cairo_text_extents_t ext;
        cairo_text_extents(cr, w.text.c_str(), &ext);
        double ux = std::sin(w.angle), uy = -std::cos(w.angle), rc = centre_radius(w.angle, ext.width, ext.height);
        // Where a neighbour is too close, a word may step in towards the hub or aside along the scale.
        // A word its sheet asks for may stand further aside, where the scale points crowd.
        static constexpr double steps[][2] = {{0, 0}, {2, 0}, {0, 2}, {0, -2}, {2, 2}, {2, -2}, {4, 0}, {4, 2}, {4, -2}, {6, 0},
                                              {0, 4}, {0, -4}, {2, 4}, {2, -4}, {0, 6}, {0, -6}, {2, 6}, {2, -6}};
        std::size_t tries = d.labels.empty() ? 10 : std::size(steps);
        std::optional<DialWord> at;   // the first place clear of the words and the covers, else of the words alone
        for (std::size_t t = 0; t < tries; ++t) {
            auto [in, along] = steps[t];
            double cx = d.x + ux * (rc - inward * in) - uy * along, cy = d.y + uy * (rc - inward * in) + ux * along;
            // On whole pixels, so that the box holds the ink but for its soft edge.
            double ox = std::round(cx - ext.width / 2 - ext.x_bearing), oy = std::round(cy - ext.height / 2 - ext.y_bearing);
            DialWord b{w.text, size, ox, oy, ox + ext.x_bearing, oy + ext.y_bearing, ox + ext.x_bearing + ext.width,
                       oy + ext.y_bearing + ext.height, w.red};
            bool inside = true;
            for (double x : {b.x0, b.x1})
                for (double y : {b.y0, b.y1}) inside = inside && std::hypot(x - d.x, y - d.y) <= face;
            if (!inside || !clear_of_hub(b) ||
                !std::all_of(placed.begin(), placed.end(), [&](const DialWord& t) { return clear_of(b, t); }))
                continue;
            if (!uncovered(b)) {
                if (!at) {
                    at = b;
                    at->hidden = true;
                }
                continue;
            }
            at = b;
            break;
        }
        if (at) placed.push_back(*at);
    }
    return placed;
}

// The coloured bands along a scale, just inside its ticks, `light` as bright as they glow.
void dial_arcs(Pen& pen, const Dial& d, const std::vector<double>& angles, double light) {
    double r = d.radius + 2 - 2.5;
    cairo_set_line_width(pen.cr, 3);
    cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_BUTT);
    for (const Arc& a : d.arcs) {
        // Both ends clockwise from the scale's start, so that a band across 6 o'clock (where the
        // angles wrap) or on a falling scale runs the short way, along the scale.
        double a0 = clockwise(angles.front(), dial_angle(d, angles, a.from));
        double a1 = clockwise(angles.front(), dial_angle(d, angles, a.to));
        if (a1 < a0) std::swap(a0, a1);
        a0 += angles.front(), a1 += angles.front();
        Colour c = tint_colour(a.tint);
        pen.colour({c.r * light, c.g * light, c.b * light});
        cairo_new_sub_path(pen.cr);
        cairo_arc(pen.cr, d.x, d.y, r, a0 - PI / 2, a1 - PI / 2);
        cairo_stroke(pen.cr);
    }
}

// Ticks where the scale table points the needle, the arc through them and the words beside
// them, in `ink`, a red mark in red, and the scale's coloured bands. The needle's length is the
// dial's radius; a dial of a full turn gets twelve ticks round, as a clock.
void dial_marks(Pen& pen, const Dial& d, Colour ink, double arc_light = 1) {
    double r = d.radius + 2;
    std::vector<double> angles = mark_angles(d);
    bool full = full_turn(angles) && !d.shared_face;   // scales that share a face are drawn as their tables run
    double out = words_outside(d) ? 1 : 3;   // a small dial's words stand close outside its ticks
    auto tick = [&](double a, double inner, double outer, double w, Colour c) {
        double ux = std::sin(a), uy = -std::cos(a);
        pen.line(d.x + ux * (r - inner), d.y + uy * (r - inner), d.x + ux * (r + outer), d.y + uy * (r + outer), w, c);
    };
    if (d.marks.empty()) {
        // A needle turned by its angle alone: twelve ticks round.
        for (int k = 0; k < 12; ++k) tick(k * PI / 6, k % 3 ? 3 : 6, 2, 1.4, ink);
        return;
    }
    if (full) {
        // A clock's face: a tick each minute, longer at the hours, the numerals clear inside them.
        for (int k = 0; k < 60; ++k) tick(k * PI / 30, k % 5 ? 1.5 : 3.5, 1.5, k % 5 ? 0.8 : k % 15 ? 1.4 : 2.2, ink);
    } else {
        dial_arcs(pen, d, angles, arc_light);
        cairo_set_line_width(pen.cr, 1);
        pen.colour(ink);
        for (std::size_t k = 1; k < angles.size(); ++k) {
            double a0 = angles[k - 1], a1 = a0 + clockwise(a0, angles[k]);
            cairo_new_sub_path(pen.cr);
            if (a1 >= a0)
                cairo_arc(pen.cr, d.x, d.y, r, a0 - PI / 2, a1 - PI / 2);
            else
                cairo_arc_negative(pen.cr, d.x, d.y, r, a0 - PI / 2, a1 - PI / 2);
            cairo_stroke(pen.cr);
        }
        for (double a : angles) tick(a, 4, out, 1.6, ink);
        if (!d.labels.empty())
            for (const WordAt& w : words_round(d, angles)) tick(w.angle, w.red ? 6 : 4, out, w.red ? 2.2 : 1.6, w.red ? tint_colour(Tint::red) : ink);
    }
    for (const DialWord& w : lay_out_words(pen.cr, d)) {
        pen.colour(w.red ? tint_colour(Tint::red) : ink);
        cairo_set_font_size(pen.cr, w.size);
        cairo_move_to(pen.cr, w.origin_x, w.origin_y);
        cairo_show_text(pen.cr, w.text.c_str());
    }
    cairo_new_path(pen.cr);   // the text leaves a current point that the next arc would join
}

}  // namespace

// The dials of a panel: every face first, so that no face covers another's marks, a larger one
// over a smaller: a sub-dial stands out below the dial it lies in. A face holds every scale about
// its pivot. Then the marks, then the hubs.
void dial_face(Pen& pen, const std::vector<Dial>& dials) {
    std::vector<std::pair<double, const Dial*>> faces;
    for (const Dial& d : dials) {
        if (std::any_of(faces.begin(), faces.end(), [&](const auto& f) { return f.second->x == d.x && f.second->y == d.y; }))
            continue;   // its pivot's face is drawn
        double r = 0;
        for (const Dial& o : dials)
            if (o.x == d.x && o.y == d.y) r = std::max(r, face_radius(o));
        faces.push_back({r, &d});
    }
    std::stable_sort(faces.begin(), faces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto [r, d] : faces) {
        pen.circle(d->x, d->y, r + 2, PANEL_DARK);
        pen.circle(d->x, d->y, r, FACE);
    }
    for (const Dial& d : dials) dial_marks(pen, d, INK);
    for (auto [r, d] : faces) pen.circle(d->x, d->y, 3, METAL_DARK);
}

// The backlight: the dial's marks and the words engraved round it glowing, the rest shows the
// face beneath.
void face(Pen& pen, const Picture& p) {
    Colour glow = p.frame >= 2 ? BACKLIGHT_BRIGHT : BACKLIGHT_DIM;
    for (const Dial& d : p.dials) dial_marks(pen, d, glow, p.frame >= 2 ? 1 : 0.75);
    for (const Engraving& e : p.placards) pen.text(e.words, e.box.x, e.box.y, e.box.width, e.box.height, glow, 9);
}

}  // namespace artwork::paint

namespace artwork {

std::vector<DialWord> dial_words(const Dial& d) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    paint::set_font_options(cr.get());   // as `draw` measures
    return paint::lay_out_words(cr.get(), d);
}

std::vector<std::string> hidden_dial_words(const Plan& plan) {
    std::vector<std::string> out;
    for (const Picture& p : plan.pictures) {
        if (p.look != Look::background) continue;
        for (const Dial& d : p.dials)
            for (const DialWord& w : dial_words(d))
                if (w.hidden) out.push_back(p.gauge + ": \"" + w.text + "\"");
    }
    return out;
}

}  // namespace artwork
