#include "draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <numbers>
#include <stdexcept>

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace artwork {
namespace {

constexpr double PI = std::numbers::pi;

// ---- colours ----------------------------------------------------------------------------------
struct Colour {
    double r, g, b;
};
constexpr Colour PANEL{0.25, 0.27, 0.29}, PANEL_LIGHT{0.36, 0.38, 0.40}, PANEL_DARK{0.14, 0.15, 0.16};
constexpr Colour FACE{0.07, 0.07, 0.08}, INK{0.93, 0.93, 0.90}, ENGRAVED{0.62, 0.63, 0.62};
constexpr Colour METAL{0.78, 0.79, 0.80}, METAL_DARK{0.40, 0.41, 0.43}, LENS_DARK{0.12, 0.12, 0.13};
constexpr Colour PLACARD{0.86, 0.86, 0.82};
constexpr Colour BACKLIGHT_DIM{0.62, 0.55, 0.36}, BACKLIGHT_BRIGHT{1.0, 0.93, 0.70};

Colour tint_colour(Tint t) {
    switch (t) {
    case Tint::amber: return {1.0, 0.66, 0.10};
    case Tint::green: return {0.25, 0.90, 0.38};
    case Tint::red: return {0.90, 0.16, 0.12};
    case Tint::blue: return {0.35, 0.70, 1.0};
    case Tint::white: break;
    }
    return {0.97, 0.97, 0.92};
}

// A frame's words: "a:RDY" is RDY in amber.
std::pair<std::string, Tint> legend_of(const std::string& words, Tint tint) {
    if (words.size() > 2 && words[1] == ':') {
        static const std::pair<char, Tint> prefixes[] = {
            {'a', Tint::amber}, {'g', Tint::green}, {'w', Tint::white}, {'r', Tint::red}, {'b', Tint::blue}};
        for (auto [c, t] : prefixes)
            if (words[0] == c) return {words.substr(2), t};
    }
    return {words, tint};
}

std::vector<std::string> lines_of(const std::string& words) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t slash; (slash = words.find('/', from)) != std::string::npos; from = slash + 1)
        lines.push_back(words.substr(from, slash - from));
    lines.push_back(words.substr(from));
    return lines;
}

// ---- fonts ------------------------------------------------------------------------------------
// The font is read from its file, not looked up: the same file gives the same pictures.
constexpr const char* FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

cairo_font_face_t* font() {
    static cairo_font_face_t* face = [] {
        static FT_Library library;
        if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType does not start");
        FT_Face ft;
        if (FT_New_Face(library, FONT_FILE, 0, &ft) != 0)
            throw std::runtime_error(std::string("no font at ") + FONT_FILE + " (scripts/setup.sh build installs fonts-dejavu-extra)");
        return cairo_ft_font_face_create_for_ft_face(ft, 0);
    }();
    return face;
}

// ---- a pen over a cairo surface ---------------------------------------------------------------
struct Pen {
    cairo_t* cr;
    int width, height;

    void colour(Colour c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }
    void rect(double x, double y, double w, double h, Colour c) {
        colour(c);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    void rounded(double x, double y, double w, double h, double r) {
        r = std::min({r, w / 2, h / 2});
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
        cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
        cairo_close_path(cr);
    }
    void circle(double x, double y, double r, Colour c) {
        colour(c);
        cairo_arc(cr, x, y, r, 0, 2 * PI);
        cairo_fill(cr);
    }
    void line(double x0, double y0, double x1, double y1, double w, Colour c) {
        colour(c);
        cairo_set_line_width(cr, w);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);
    }
    // Text centred in a box, one line per '/', as large as fits up to `most` pixels.
    void text(const std::string& words, double x, double y, double w, double h, Colour c, double most = 14) {
        std::vector<std::string> lines = lines_of(words);
        if (words.empty() || w < 4 || h < 4) return;
        cairo_set_font_face(cr, font());
        double size = std::min(most, 0.86 * h / double(lines.size()));
        for (;;) {
            cairo_set_font_size(cr, size);
            double widest = 0;
            for (const std::string& l : lines) {
                cairo_text_extents_t ext;
                cairo_text_extents(cr, l.c_str(), &ext);
                widest = std::max(widest, ext.x_advance);
            }
            if (widest <= w - 2 || size <= 5) break;
            size = std::max(5.0, size * (w - 2) / widest);
        }
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        double line_h = size * 1.02, top = y + (h - line_h * double(lines.size())) / 2;
        colour(c);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            cairo_text_extents_t ext;
            cairo_text_extents(cr, lines[i].c_str(), &ext);
            cairo_move_to(cr, std::round(x + (w - ext.x_advance) / 2),
                          std::round(top + line_h * double(i) + (line_h + fe.ascent - fe.descent) / 2));
            cairo_show_text(cr, lines[i].c_str());
        }
    }
};

std::string number_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// ---- pieces -----------------------------------------------------------------------------------
void screws(Pen& pen) {
    if (pen.width < 60 || pen.height < 40) return;
    for (double x : {5.0, pen.width - 5.0})
        for (double y : {5.0, pen.height - 5.0}) {
            pen.circle(x, y, 2.5, PANEL_DARK);
            pen.circle(x - 0.4, y - 0.4, 2.0, METAL_DARK);
            pen.line(x - 1.6, y + 1.6, x + 1.6, y - 1.6, 0.8, PANEL_DARK);
        }
}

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
// small dial's outside them); one that would touch a word already set steps in towards the hub
// (out, outside), or is left out, the ends of the scale first, so that crowded scale points never
// overprint.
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
            placed.push_back(b);
            break;
        }
    }
    return placed;
}

// Ticks where the scale table points the needle, the arc through them and the words beside
// them, in `ink`, a red mark in red. The needle's length is the dial's radius; a dial of a full
// turn gets twelve ticks round, as a clock.
void dial_marks(Pen& pen, const Dial& d, Colour ink) {
    double r = d.radius + 2;
    std::vector<double> angles = mark_angles(d);
    bool full = full_turn(angles) && !d.shared_face;   // scales that share a face are drawn as their tables run
    double out = words_outside(d) ? 1 : 3;   // a small dial's words stand close outside its ticks
    auto tick = [&](double a, double inner, double outer, double w, Colour c) {
        double ux = std::sin(a), uy = -std::cos(a);
        pen.line(d.x + ux * (r - inner), d.y + uy * (r - inner), d.x + ux * (r + outer), d.y + uy * (r + outer), w, c);
    };
    if (d.marks.empty() || full) {
        // A needle turned by its angle alone, or round a full turn: twelve ticks round.
        for (int k = 0; k < 12; ++k) tick(k * PI / 6, k % 3 ? 3 : 6, 2, 1.4, ink);
        if (d.marks.empty()) return;
    } else {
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

// The face of a lamp or button as it looks unlit: its legend readable in daylight.
void socket(Pen& pen, const Socket& s) {
    const Box& b = s.box;
    std::vector<std::string> frames;
    {
        std::size_t from = 0;
        for (std::size_t bar; (bar = s.words.find('|', from)) != std::string::npos; from = bar + 1)
            frames.push_back(s.words.substr(from, bar - from));
        frames.push_back(s.words.substr(from));
    }
    std::string legend;
    for (const std::string& f : frames)
        if (!f.empty()) legend = legend_of(f, s.tint).first;
    if (s.control == Control::dot) {
        double r = std::min({5.0, b.width / 2.0, b.height / 2.0}) - 0.5;
        pen.circle(b.x + r + 0.5, b.y + r + 0.5, r, PANEL_DARK);
        pen.circle(b.x + r + 0.5, b.y + r + 0.5, r - 1, LENS_DARK);
        return;
    }
    if (s.control == Control::lamp) {
        pen.colour(PANEL_DARK);
        pen.rounded(b.x - 1, b.y - 1, b.width + 2, b.height + 2, 3);
        cairo_fill(pen.cr);
        pen.colour(LENS_DARK);
        pen.rounded(b.x, b.y, b.width, b.height, 2);
        cairo_fill(pen.cr);
        pen.text(legend, b.x + 1, b.y + 1, b.width - 2, b.height - 2, {0.42, 0.42, 0.40});
    } else {
        pen.colour(PANEL_DARK);
        pen.rounded(b.x, b.y, b.width, b.height, 3);
        cairo_fill(pen.cr);
        pen.colour({0.30, 0.31, 0.33});
        pen.rounded(b.x + 1, b.y + 1, b.width - 2, b.height - 2, 2);
        cairo_fill(pen.cr);
        pen.text(legend, b.x + 2, b.y + 2, b.width - 4, b.height - 4, ENGRAVED);
    }
}

// A control with no picture of its own, painted on the panel: a fluted knob round the middle of
// its box, or a push button's cap with its words.
void painted_face(Pen& pen, const Engraving& e) {
    const Box& b = e.box;
    if (e.face == Control::window) {   // a display's dark glass behind the host's text
        pen.rect(b.x, b.y, b.width, b.height, PANEL_DARK);
        pen.rect(b.x + 1, b.y + 1, b.width - 2, b.height - 2, {0.05, 0.05, 0.06});
        return;
    }
    if (e.face == Control::button) {
        pen.colour({0.34, 0.35, 0.37});
        pen.rounded(b.x + 0.5, b.y + 0.5, b.width - 1, b.height - 1, 2.5);
        cairo_fill_preserve(pen.cr);
        pen.colour(PANEL_DARK);
        cairo_set_line_width(pen.cr, 1);
        cairo_stroke(pen.cr);
        auto [words, tint] = legend_of(e.words, Tint::white);
        pen.text(words, b.x + 2, b.y + 2, b.width - 4, b.height - 4, tint_colour(tint), 9);
        return;
    }
    double cx = b.x + b.width / 2.0, cy = b.y + b.height / 2.0, r = std::min(b.width, b.height) / 2.0 - 0.5;
    pen.circle(cx, cy, r, PANEL_DARK);
    pen.circle(cx, cy, r - 1, {0.10, 0.10, 0.11});
    for (int k = 0; k < 16; ++k) {
        double a = k * PI / 8;
        pen.line(cx + std::sin(a) * (r - 3), cy - std::cos(a) * (r - 3), cx + std::sin(a) * (r - 1.2),
                 cy - std::cos(a) * (r - 1.2), 1, {0.28, 0.28, 0.30});
    }
    pen.circle(cx - r * 0.1, cy - r * 0.1, r * 0.55, {0.20, 0.20, 0.22});
    if (!e.words.empty()) pen.text(e.words, cx - r * 0.55, cy - r * 0.4, r * 1.1, r * 0.8, ENGRAVED, 8);
}

void start_screen(Pen& pen, const Picture& p) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, p.height);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.05, 0.10, 0.24);
    cairo_pattern_add_color_stop_rgb(sky, 0.7, 0.22, 0.40, 0.62);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.78, 0.62, 0.42);
    cairo_set_source(pen.cr, sky);
    cairo_paint(pen.cr);
    cairo_pattern_destroy(sky);
    int top = p.parts.empty() ? p.height : p.parts.front().y;
    for (const Box& b : p.parts) top = std::min(top, b.y);
    pen.text("TALVERO", 0, std::max(4, top / 2 - 40), p.width, 52, INK, 48);
    pen.text("CHOOSE HOW THE COCKPIT STARTS", 0, std::max(10, top / 2 + 14), p.width, 22, ENGRAVED, 18);
    for (std::size_t i = 0; i < p.parts.size(); ++i) {
        const Box& b = p.parts[i];
        pen.colour({0.05, 0.07, 0.12}, 0.85);
        pen.rounded(b.x, b.y, b.width, b.height, 8);
        cairo_fill(pen.cr);
        pen.colour(INK);
        cairo_set_line_width(pen.cr, 2);
        pen.rounded(b.x + 1, b.y + 1, b.width - 2, b.height - 2, 7);
        cairo_stroke(pen.cr);
        // Rows of two: the left button opens the captain's side, the right the first officer's.
        std::size_t row = i / 2;
        std::string what = row < p.words.size() ? p.words[row] : "";
        std::string side = i % 2 == 0 ? "CAPTAIN" : "FIRST OFFICER";
        pen.text(std::to_string(row + 1) + "  " + what + "/" + side, b.x + 6, b.y + 4, b.width - 12, b.height - 8, INK, 22);
    }
}

void background(Pen& pen, const Picture& p) {
    if (p.control == Control::start_screen) return start_screen(pen, p);
    pen.rect(0, 0, p.width, p.height, PANEL);
    pen.rect(0, 0, p.width, 1, PANEL_LIGHT);
    pen.rect(0, 0, 1, p.height, PANEL_LIGHT);
    pen.rect(0, p.height - 1, p.width, 1, PANEL_DARK);
    pen.rect(p.width - 1, 0, 1, p.height, PANEL_DARK);
    screws(pen);
    dial_face(pen, p.dials);
    for (const Socket& s : p.sockets) socket(pen, s);
    for (const Engraving& e : p.placards) {
        if (e.face == Control::knob || e.face == Control::button || e.face == Control::window)
            painted_face(pen, e);
        else
            pen.text(e.words, e.box.x, e.box.y, e.box.width, e.box.height, PLACARD, 9);
    }
}

// The backlight: the dial's marks glowing, the rest shows the face beneath.
void face(Pen& pen, const Picture& p) {
    Colour glow = p.frame >= 2 ? BACKLIGHT_BRIGHT : BACKLIGHT_DIM;
    for (const Dial& d : p.dials) dial_marks(pen, d, glow);
}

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

// A lever that throws sideways, "left" or "right": the toggle turned on its side.
void sideways_toggle(Pen& pen, const Picture& p, bool right) {
    double w = p.width, h = p.height, cx = w / 2, cy = h / 2;
    double nut = std::min(w, h) * 0.34;
    pen.circle(cx, cy, nut + 1, PANEL_DARK);
    pen.circle(cx, cy, nut, METAL_DARK);
    pen.circle(cx - nut * 0.2, cy - nut * 0.2, nut * 0.55, METAL);
    double tip_x = cx + (right ? 1 : -1) * (w / 2 - std::min(w, h) * 0.22);
    double thick = std::max(3.0, h * 0.26);
    cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
    pen.line(cx, cy, tip_x, cy, thick, METAL_DARK);
    pen.line(cx, cy - thick * 0.15, tip_x, cy - thick * 0.15, thick * 0.55, METAL);
    double ball = thick * 0.62;
    pen.circle(tip_x, cy, ball + 0.8, METAL_DARK);
    pen.circle(tip_x - ball * 0.2, cy - ball * 0.2, ball * 0.75, {0.92, 0.93, 0.94});
}

void toggle(Pen& pen, const Picture& p) {
    std::string where = p.frame < int(p.words.size()) ? p.words[p.frame] : "down";
    if (where == "left" || where == "right") return sideways_toggle(pen, p, where == "right");
    double w = p.width, h = p.height, cx = w / 2, cy = h / 2;
    double nut = std::min(w, h) * 0.34;
    pen.circle(cx, cy, nut + 1, PANEL_DARK);
    pen.circle(cx, cy, nut, METAL_DARK);
    pen.circle(cx - nut * 0.2, cy - nut * 0.2, nut * 0.55, METAL);
    double reach = where == "up" ? -1 : where == "down" ? 1 : 0;
    double sideways = where == "left" ? -1 : where == "right" ? 1 : 0;   // a switch thrown across
    double tip_y = cy + reach * (h / 2 - std::min(w, h) * 0.22);
    double tip_x = cx + sideways * (w / 2 - std::min(w, h) * 0.22);
    double thick = std::max(3.0, std::min(w, h) * 0.26);
    if (reach != 0 || sideways != 0) {
        cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
        pen.line(cx, cy, tip_x, tip_y, thick, METAL_DARK);
        pen.line(cx - thick * 0.15 * std::abs(reach), cy - thick * 0.15 * std::abs(sideways), tip_x - thick * 0.15 * std::abs(reach),
                 tip_y - thick * 0.15 * std::abs(sideways), thick * 0.55, METAL);
    }
    double ball = thick * (reach == 0 && sideways == 0 ? 0.75 : 0.62);
    pen.circle(tip_x, tip_y, ball + 0.8, METAL_DARK);
    pen.circle(tip_x - ball * 0.2, tip_y - ball * 0.2, ball * 0.75, {0.92, 0.93, 0.94});
}

// Toggles a toggle's width apart across the picture, their levers joined by a bar.
void gang(Pen& pen, const Picture& p) {
    int n = std::max(1, int(std::lround(p.width / 20.0)));
    Picture one = p;
    one.width = p.width / n;
    for (int k = 0; k < n; ++k) {
        cairo_save(pen.cr);
        cairo_translate(pen.cr, k * one.width + (p.width - n * one.width) / 2.0, 0);
        toggle(pen, one);
        cairo_restore(pen.cr);
    }
    std::string where = p.frame < int(p.words.size()) ? p.words[p.frame] : "down";
    double reach = where == "up" ? -1 : where == "down" ? 1 : 0;
    double tip_y = p.height / 2.0 + reach * (p.height / 2.0 - std::min(one.width, p.height) * 0.22);
    double left = (p.width - n * one.width) / 2.0 + one.width / 2.0;
    pen.line(left, tip_y, left + (n - 1) * one.width, tip_y, 2, METAL_DARK);
}

// A hinged cage over a switch: closed, the switch shows through its bars; open, it stands up
// on its hinge at the top, seen edge on.
void guard(Pen& pen, const Picture& p) {
    bool open = p.frame < int(p.words.size()) && p.words[p.frame] == "open";
    Colour red = tint_colour(p.tint), dark{red.r * 0.55, red.g * 0.55, red.b * 0.55};
    pen.rect(1, 0.5, p.width - 2, 3, METAL_DARK);   // the hinge
    if (open) {
        pen.colour(dark);
        pen.rounded(0.5, 2, p.width - 1, std::min(8.0, p.height / 3.0), 2);
        cairo_fill(pen.cr);
        pen.rect(2, 3, p.width - 4, 2.5, red);
        return;
    }
    cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
    pen.colour(dark);
    cairo_set_line_width(pen.cr, 4);
    pen.rounded(2.5, 2.5, p.width - 5, p.height - 5, 3);
    cairo_stroke(pen.cr);
    pen.colour(red);
    cairo_set_line_width(pen.cr, 2.5);
    pen.rounded(2.5, 2.5, p.width - 5, p.height - 5, 3);
    cairo_stroke(pen.cr);
    pen.line(3, p.height * 0.5, p.width - 3, p.height * 0.5, 2, red);
}

// Position k of n around the knob, clockwise from the left: the ends sweep further the more
// positions there are.
double knob_angle(int k, int n) {
    double sweep = n <= 2 ? 90 : n == 3 ? 120 : 270;
    double a = n <= 1 ? 0 : -sweep / 2 + sweep * k / double(n - 1);
    return a * PI / 180;
}

// A spring-loaded knob's frames named by where it points ("left", "centre", "right"), in any order
// of frames; such words are not engraved.
bool pointer_word(const std::string& s) { return s == "left" || s == "centre" || s == "right"; }

void knob(Pen& pen, const Picture& p) {
    double w = p.width, h = p.height, cx = w / 2, cy = h / 2;
    bool pointing = !p.words.empty() && std::all_of(p.words.begin(), p.words.end(), pointer_word);
    bool labelled = !pointing &&
                    std::any_of(p.words.begin(), p.words.end(), [](const std::string& s) { return !s.empty(); });
    double r = std::min(w, h) / 2 - 1.5;
    if (labelled && p.frames <= 3) {
        // A few positions: their names in a row above the knob.
        const double row = 9;
        for (int k = 0; k < p.frames && k < int(p.words.size()); ++k)
            pen.text(p.words[k], w * k / p.frames, 0, w / p.frames, row, k == p.frame ? INK : ENGRAVED, 7);
        cy = (h + row) / 2;
        r = std::min(w, h - row) / 2 - 1.5;
    } else if (labelled && std::min(w, h) >= 30) {
        r = std::min(w, h) / 2 - 9;
        for (int k = 0; k < p.frames && k < int(p.words.size()); ++k) {
            double a = knob_angle(k, p.frames), lx = cx + std::sin(a) * (r + 5.5), ly = cy - std::cos(a) * (r + 5.5);
            pen.text(p.words[k], lx - 9, ly - 4.5, 18, 9, k == p.frame ? INK : ENGRAVED, 7);
        }
    }
    pen.circle(cx, cy, r, PANEL_DARK);
    pen.circle(cx, cy, r - 1, {0.10, 0.10, 0.11});
    pen.circle(cx - r * 0.12, cy - r * 0.12, r * 0.7, {0.20, 0.20, 0.22});
    double a = knob_angle(p.frame, p.frames);
    if (pointing) {
        const std::string& where = p.frame < int(p.words.size()) ? p.words[p.frame] : "centre";
        a = (where == "left" ? -45 : where == "right" ? 45 : 0) * PI / 180;
    }
    cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
    pen.line(cx + std::sin(a) * r * 0.15, cy - std::cos(a) * r * 0.15, cx + std::sin(a) * (r - 1.5),
             cy - std::cos(a) * (r - 1.5), std::max(1.5, r * 0.22), INK);
}

// A lever in its slot: frame 0 at the bottom of the travel, each frame a step further up (a
// thrust lever pushed forward, the gear lever raised). Named detents stand beside the slot.
void lever(Pen& pen, const Picture& p) {
    double w = p.width, h = p.height;
    int n = std::max(1, p.frames);
    bool labelled = std::any_of(p.words.begin(), p.words.end(), [](const std::string& s) { return !s.empty(); });
    double labels = labelled ? std::round(w * 0.42) : 0;
    double room = w - labels, slot_x = labels + room / 2;
    double grip_h = std::clamp(h / (n + 3), 6.0, 14.0), grip_w = std::max(6.0, room - 4);
    double top = grip_h / 2 + 1, bottom = h - grip_h / 2 - 1;
    auto place = [&](int k) { return n == 1 ? (top + bottom) / 2 : bottom - (bottom - top) * k / (n - 1); };
    double slot_w = std::max(3.0, room * 0.2);
    pen.colour(PANEL_DARK);
    pen.rounded(slot_x - slot_w / 2 - 1, top - 3, slot_w + 2, bottom - top + 6, slot_w / 2 + 1);
    cairo_fill(pen.cr);
    pen.colour({0.04, 0.04, 0.05});
    pen.rounded(slot_x - slot_w / 2, top - 2, slot_w, bottom - top + 4, slot_w / 2);
    cairo_fill(pen.cr);
    for (int k = 0; labelled && k < n && k < int(p.words.size()); ++k) {
        if (p.words[k].empty()) continue;
        double y = place(k);
        pen.text(p.words[k], 0, y - 5, labels, 10, k == p.frame ? INK : ENGRAVED, 8);
        pen.line(labels - 1, y, slot_x - slot_w / 2 - 1, y, 1, ENGRAVED);
    }
    double y = place(std::clamp(p.frame, 0, n - 1));
    pen.rect(slot_x - std::max(1.5, slot_w * 0.3), y, 2 * std::max(1.5, slot_w * 0.3), bottom + 2 - y, METAL_DARK);
    pen.colour(PANEL_DARK);
    pen.rounded(slot_x - grip_w / 2, y - grip_h / 2, grip_w, grip_h, 3);
    cairo_fill(pen.cr);
    pen.colour(METAL);
    pen.rounded(slot_x - grip_w / 2 + 1, y - grip_h / 2 + 1, grip_w - 2, grip_h - 2, 2.5);
    cairo_fill(pen.cr);
    pen.rect(slot_x - grip_w / 2 + 2, y - grip_h / 2 + 1.5, grip_w - 4, std::max(1.0, grip_h * 0.22), {0.92, 0.93, 0.94});
}

void lamp(Pen& pen, const Picture& p) {
    auto [legend, tint] = legend_of(p.frame < int(p.words.size()) ? p.words[p.frame] : "", p.tint);
    Colour lit = tint_colour(tint);
    if (p.control == Control::button) {
        pen.colour({0.30, 0.31, 0.33});
        pen.rounded(0.5, 0.5, p.width - 1, p.height - 1, 3);
        cairo_fill(pen.cr);
        pen.text(legend, 2, 2, p.width - 4, p.height - 4, lit);
        return;
    }
    Colour body{lit.r * 0.85, lit.g * 0.85, lit.b * 0.85}, lens = lit, ink{0.10, 0.09, 0.07};
    // A lamp that does not glow by itself shows its dark lens when off, its legend readable unlit.
    auto lit_frame = std::find_if(p.words.begin(), p.words.end(), [](const std::string& s) { return !s.empty(); });
    if (legend.empty() && lit_frame != p.words.end()) {
        body = PANEL_DARK, lens = LENS_DARK, ink = {0.42, 0.42, 0.40};
        legend = legend_of(*lit_frame, p.tint).first;
    }
    pen.colour(body);
    pen.rounded(0.5, 0.5, p.width - 1, p.height - 1, 2);
    cairo_fill(pen.cr);
    pen.colour(lens);
    pen.rounded(2, 2, p.width - 4, p.height - 4, 1.5);
    cairo_fill(pen.cr);
    pen.text(legend, 2, 2, p.width - 4, p.height - 4, ink);
}

// A round lamp in the picture's top left corner; a picture that does not glow by itself is the
// push button the lamp sits in.
void dot(Pen& pen, const Picture& p) {
    bool lit = p.frame < int(p.words.size()) && !p.words[p.frame].empty();
    Colour c = tint_colour(legend_of(lit ? p.words[p.frame] : "", p.tint).second);
    double r = std::min({5.0, p.width / 2.0, p.height / 2.0}) - 0.5, cx = r + 0.5, cy = r + 0.5;
    if (!p.lamp) {
        pen.colour({0.30, 0.31, 0.33});
        pen.rounded(0.5, 0.5, p.width - 1, p.height - 1, 3);
        cairo_fill(pen.cr);
        r = std::min(4.0, std::min(p.width, p.height) / 4.0);
        cx = p.width / 2.0, cy = p.height / 2.0;
    }
    pen.circle(cx, cy, r, PANEL_DARK);
    pen.circle(cx, cy, r - 1, lit ? c : LENS_DARK);
}

// A row of buttons' legends, all in one size: the largest at which the longest fits its cap.
void legends(Pen& pen, const Picture& p) {
    double most = 14;
    cairo_set_font_face(pen.cr, font());
    cairo_set_font_size(pen.cr, 14);
    for (std::size_t k = 0; k < p.parts.size() && k < p.words.size(); ++k) {
        const Box& b = p.parts[k];
        std::vector<std::string> lines = lines_of(p.words[k]);
        double widest = 0;
        for (const std::string& l : lines) {
            cairo_text_extents_t ext;
            cairo_text_extents(pen.cr, l.c_str(), &ext);
            widest = std::max(widest, ext.x_advance);
        }
        most = std::min(most, 0.86 * (b.height - 4) / double(lines.size()));
        if (widest > 0) most = std::min(most, 14 * (b.width - 6) / widest);
    }
    most = std::max(5.0, most);
    for (std::size_t k = 0; k < p.parts.size(); ++k) {
        const Box& b = p.parts[k];
        pen.colour({0.30, 0.31, 0.33});
        pen.rounded(b.x, b.y, b.width, b.height, 3);
        cairo_fill(pen.cr);
        pen.text(k < p.words.size() ? p.words[k] : "", b.x + 2, b.y + 2, b.width - 4, b.height - 4, tint_colour(p.tint), most);
    }
}

void display_window(Pen& pen, const Picture& p) {
    pen.rect(0, 0, p.width, p.height, PANEL_DARK);
    pen.rect(1, 1, p.width - 2, p.height - 2, {0.04, 0.05, 0.04});
    if (p.frame < int(p.words.size())) pen.text(p.words[p.frame], 2, 2, p.width - 4, p.height - 4, tint_colour(p.tint), 10);
}

// A flag over a window: crossed out, the words struck through, or lettered on a dark face.
void flag(Pen& pen, const Picture& p) {
    auto [words, tint] = legend_of(p.frame < int(p.words.size()) ? p.words[p.frame] : "", p.tint);
    if (words.empty()) return;
    double w = p.width, h = p.height;
    Colour ink = tint_colour(tint);
    pen.rect(0, 0, w, h, {0.04, 0.04, 0.05});
    bool crossed = words == "X" || words.rfind("X:", 0) == 0;
    if (!crossed) return pen.text(words, -1, 0, w + 2, h, ink, h * 0.8);
    if (words.size() > 2) {
        pen.text(words.substr(2), 1, 1, w - 2, h - 2, {0.55, 0.55, 0.52}, h * 0.8);
        cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
        pen.line(2, h / 2, w - 2, h / 2, std::max(1.5, h / 10), ink);
        return;
    }
    pen.rect(0.5, 0.5, w - 1, h - 1, {0.04, 0.04, 0.05});
    pen.line(1, 1, w - 1, h - 1, std::max(1.5, h / 10), ink);
    pen.line(1, h - 1, w - 1, 1, std::max(1.5, h / 10), ink);
}

void arrow(Pen& pen, const Picture& p) {
    std::string way = p.words.empty() ? "up" : p.words[0];
    double w = p.width, h = p.height;
    cairo_save(pen.cr);
    cairo_translate(pen.cr, w / 2, h / 2);
    cairo_rotate(pen.cr, way == "left" ? -PI / 2 : way == "right" ? PI / 2 : way == "down" ? PI : 0);
    double s = std::min(w, h) / 2 - 1;
    cairo_move_to(pen.cr, 0, -s);
    cairo_line_to(pen.cr, s, 0);
    cairo_line_to(pen.cr, s * 0.4, 0);
    cairo_line_to(pen.cr, s * 0.4, s);
    cairo_line_to(pen.cr, -s * 0.4, s);
    cairo_line_to(pen.cr, -s * 0.4, 0);
    cairo_line_to(pen.cr, -s, 0);
    cairo_close_path(pen.cr);
    pen.colour(tint_colour(p.tint));
    cairo_fill(pen.cr);
    cairo_restore(pen.cr);
}

void plain(Pen& pen, const Picture& p) {
    pen.colour(METAL_DARK);
    pen.rounded(0.5, 0.5, p.width - 1, p.height - 1, 2);
    cairo_fill(pen.cr);
    if (p.frames > 1) pen.text(std::to_string(p.frame), 1, 1, p.width - 2, p.height - 2, INK, 10);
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

// A fire handle seen from the front: a T grip on its shaft in a slot, dark when stowed, glowing
// red when lit, and turned on its shaft a quarter of the way round.
void fire_handle(Pen& pen, const Picture& p) {
    std::string look = p.frame < int(p.words.size()) ? p.words[p.frame] : "stowed";
    bool lit = look != "stowed";
    double w = p.width, h = p.height, cx = w / 2;
    Colour red = lit ? tint_colour(Tint::red) : Colour{0.38, 0.07, 0.06};
    Colour edge{red.r * 0.55, red.g * 0.55, red.b * 0.55};
    // The slot the shaft runs in.
    pen.colour(PANEL_DARK);
    pen.rounded(cx - w * 0.12, h * 0.30, w * 0.24, h * 0.66, 3);
    cairo_fill(pen.cr);
    pen.rect(cx - w * 0.06, h * 0.30, w * 0.12, h * 0.56, METAL_DARK);
    // The grip about its centre, turned 30 degrees once pulled round.
    double gw = w - 4, gh = std::min(h * 0.34, w * 0.5), gy = 2 + gh / 2;
    cairo_save(pen.cr);
    cairo_translate(pen.cr, cx, gy);
    if (look == "turned") cairo_rotate(pen.cr, PI / 6);
    double sx = look == "turned" ? 0.86 : 1;   // a turned grip stands a little out of the panel
    if (lit) {
        pen.colour(red, 0.35);
        pen.rounded(-gw * sx / 2 - 1.5, -gh / 2 - 1.5, gw * sx + 3, gh + 3, gh / 2);
        cairo_fill(pen.cr);
    }
    pen.colour(edge);
    pen.rounded(-gw * sx / 2, -gh / 2, gw * sx, gh, gh / 2.4);
    cairo_fill(pen.cr);
    pen.colour(red);
    pen.rounded(-gw * sx / 2 + 1.5, -gh / 2 + 1.5, gw * sx - 3, gh - 3, gh / 2.8);
    cairo_fill(pen.cr);
    if (lit) pen.rect(-gw * sx / 2 + 4, -gh / 2 + 2.5, gw * sx - 8, 1.5, {1.0, 0.62, 0.55});
    cairo_restore(pen.cr);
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

void draw_on(Pen& pen, const Picture& p) {
    switch (p.look) {
    case Look::background: background(pen, p); break;
    case Look::face: face(pen, p); break;
    case Look::needle: needle(pen, p, p.pivot_x, p.pivot_y); break;
    case Look::strip: strip(pen, p); break;
    case Look::card:
        if (p.control == Control::compass)
            compass_card(pen, p);
        else if (p.control == Control::disk)
            disk(pen, p);
        else if (p.control == Control::bar)
            pen.rect(p.width / 2.0 - 1.5, p.height * 0.2, 3, p.height * 0.6, tint_colour(p.tint));
        else
            card(pen, p);
        break;
    case Look::window: window(pen, p); break;
    case Look::slider: slider(pen, p); break;
    case Look::still: plain(pen, p); break;
    case Look::frame:
        switch (p.control) {
        case Control::toggle: toggle(pen, p); break;
        case Control::gang: gang(pen, p); break;
        case Control::guard: guard(pen, p); break;
        case Control::knob: knob(pen, p); break;
        case Control::lamp:
        case Control::button: lamp(pen, p); break;
        case Control::legends: legends(pen, p); break;
        case Control::dot: dot(pen, p); break;
        case Control::window: display_window(pen, p); break;
        case Control::arrow: arrow(pen, p); break;
        case Control::lever: lever(pen, p); break;
        case Control::flag: flag(pen, p); break;
        case Control::handle: fire_handle(pen, p); break;
        case Control::drum: drum(pen, p); break;
        case Control::aircraft: aircraft(pen, p); break;
        case Control::plain:
        case Control::start_screen:
        case Control::compass:
        case Control::disk:
        case Control::bar:
        case Control::bug:
        case Control::pole:
        case Control::scale:
        case Control::pointer: plain(pen, p); break;
        }
        break;
    }
}

// ---- the palette ------------------------------------------------------------------------------
// Index 0 is black, the colour that shows nothing; then a grey ramp and a colour cube, none of
// them black, so that a drawn pixel never turns transparent.
constexpr int GREYS = 40;

std::array<Rgb, 256> make_palette() {
    std::array<Rgb, 256> p{};
    int i = 1;
    for (int g = 0; g < GREYS; ++g) {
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

// Nearest palette entry for every colour of five bits a channel.
const std::vector<std::uint8_t>& nearest_table() {
    static const std::vector<std::uint8_t> table = [] {
        const auto& pal = palette();
        std::vector<std::uint8_t> t(32 * 32 * 32);
        for (int r = 0; r < 32; ++r)
            for (int g = 0; g < 32; ++g)
                for (int b = 0; b < 32; ++b) {
                    int cr = r * 255 / 31, cg = g * 255 / 31, cb = b * 255 / 31;
                    int best = 1, best_d = 1 << 30;
                    for (int i = 1; i < 256; ++i) {
                        int dr = cr - pal[i].r, dg = cg - pal[i].g, db = cb - pal[i].b;
                        int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                        if (d < best_d) best_d = d, best = i;
                    }
                    t[(r << 10) | (g << 5) | b] = std::uint8_t(best);
                }
        return t;
    }();
    return table;
}

// The 16 colours of a 4-bit picture: the first entries of the palette.
constexpr int FOUR_BIT_COLOURS = 16;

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
    static const std::array<Rgb, 256> colours = make_palette();
    return colours;
}

std::vector<DialWord> dial_words(const Dial& d) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    cairo_font_options_t* options = cairo_font_options_create();   // as `draw` measures
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr.get(), options);
    cairo_font_options_destroy(options);
    return lay_out_words(cr.get(), d);
}

Canvas draw(const Picture& p) {
    Canvas c;
    c.width = p.width;
    c.height = p.height;
    c.bits = p.bits;
    c.rgb.assign(std::size_t(p.width) * p.height * 3, 0);
    c.pixels.assign(std::size_t(p.width) * p.height, 0);
    if (p.black) return c;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr.get(), options);
    cairo_font_options_destroy(options);
    Pen pen{cr.get(), p.width, p.height};
    draw_on(pen, p);
    cairo_surface_flush(surface.get());
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("drawing picture " + std::to_string(p.id) + ": " + cairo_status_to_string(cairo_status(cr.get())));

    // Half-covered pixels are drawn; the rest stays black and shows nothing.
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    const auto& table = nearest_table();
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            std::uint32_t argb;
            std::memcpy(&argb, data + std::size_t(y) * stride + std::size_t(x) * 4, 4);
            unsigned a = argb >> 24;
            std::size_t at = std::size_t(y) * p.width + x;
            if (a < 128) continue;
            auto un = [a](unsigned v) { return std::min(255u, (v * 255 + a / 2) / a); };
            unsigned r = un((argb >> 16) & 0xFF), g = un((argb >> 8) & 0xFF), b = un(argb & 0xFF);
            std::uint8_t index = table[((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)];
            if (p.bits == 4) index = std::min<std::uint8_t>(index, FOUR_BIT_COLOURS - 1);
            c.pixels[at] = index;
            c.rgb[at * 3] = std::uint8_t(std::max(1u, r));
            c.rgb[at * 3 + 1] = std::uint8_t(g);
            c.rgb[at * 3 + 2] = std::uint8_t(b);
        }
    return c;
}

std::vector<std::uint8_t> encode_bmp(const Canvas& c) {
    const int bits = c.bits;
    const std::uint32_t colours = bits == 24 ? 0 : bits == 4 ? FOUR_BIT_COLOURS : 256;
    const std::uint32_t stride = ((std::uint32_t(c.width) * std::uint32_t(bits) + 31) / 32) * 4;
    const std::uint32_t image = stride * std::uint32_t(c.height);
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
                if (x % 2 == 0)
                    out.push_back(std::uint8_t(c.pixels[at] << 4));
                else
                    out.back() |= c.pixels[at] & 0x0F;
            } else {
                out.push_back(c.pixels[at]);
            }
        }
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
