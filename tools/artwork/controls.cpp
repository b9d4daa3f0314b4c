// Controls: toggles, guards, knobs, levers, lamps, buttons, legends, flags and fire handles.
#include <cstdlib>

#include "pieces.h"

namespace artwork::paint {
namespace {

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

}  // namespace

void toggle(Pen& pen, const Picture& p) {
    std::string where = p.frame < int(p.words.size()) ? p.words[p.frame] : "down";
    double w = p.width, h = p.height, cx = w / 2, cy = h / 2;
    double nut = std::min(w, h) * 0.34;
    pen.circle(cx, cy, nut + 1, PANEL_DARK);
    pen.circle(cx, cy, nut, METAL_DARK);
    pen.circle(cx - nut * 0.2, cy - nut * 0.2, nut * 0.55, METAL);
    double reach = where == "up" ? -1 : where == "down" ? 1 : 0;
    double sideways = where == "left" ? -1 : where == "right" ? 1 : 0;   // a switch thrown across
    double tip_y = cy + reach * (h / 2 - std::min(w, h) * 0.22);
    double tip_x = cx + sideways * (w / 2 - std::min(w, h) * 0.22);
    // A lever thrown sideways ("left", "right") takes its thickness from the picture's height.
    double thick = std::max(3.0, (sideways != 0 ? h : std::min(w, h)) * 0.26);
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
// A guard hinged at its top over the switch below it: closed, a red cage round the switch with
// its cover bar across the top; open, swung up, the cover seen edge on at the hinge.
void guard(Pen& pen, const Picture& p) {
    bool open = p.frame < int(p.words.size()) && p.words[p.frame] == "open";
    Colour red = tint_colour(p.tint), dark{red.r * 0.55, red.g * 0.55, red.b * 0.55};
    // The guard's own part: the area that opens it, at the top.
    double top = p.parts.empty() ? p.height : std::min<double>(p.height, p.parts.front().y + p.parts.front().height);
    double bar = std::clamp(top, 4.0, 8.0);
    pen.rect(1, 0.5, p.width - 2, 3, METAL_DARK);   // the hinge
    if (open) {
        pen.colour(dark);
        pen.rounded(0.5, 2, p.width - 1, std::min(bar, p.height / 3.0), 2);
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
    pen.colour(dark);
    pen.rounded(1, 1, p.width - 2, bar, 2);
    cairo_fill(pen.cr);
    pen.rect(2, 2, p.width - 4, bar - 3, red);
    if (top >= p.height) pen.line(3, p.height * 0.5, p.width - 3, p.height * 0.5, 2, red);   // a cover alone
}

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

constexpr int SMALL_LENS = 26, SMALL_LEGEND = 8;
constexpr double SHARP_LEAST = 7;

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
    // On a small lens words that fit at a legible size are drawn whole pixels only: the soft
    // edges of letters a few pixels high, taken into the palette, would blur them into the lens.
    auto fits_sharp = [&] {
        cairo_set_font_face(pen.cr, font());
        cairo_set_font_size(pen.cr, SHARP_LEAST);
        std::vector<std::string> lines = lines_of(legend);
        for (const std::string& l : lines) {
            cairo_text_extents_t ext;
            cairo_text_extents(pen.cr, l.c_str(), &ext);
            if (ext.x_advance > p.width - 2) return false;
        }
        return SHARP_LEAST * 1.02 * double(lines.size()) <= p.height - 4;
    };
    if (p.width <= SMALL_LENS && p.height <= SMALL_LENS && !legend.empty() && fits_sharp()) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_get_font_options(pen.cr, options);
        cairo_font_options_t* sharp = cairo_font_options_copy(options);
        cairo_font_options_set_antialias(sharp, CAIRO_ANTIALIAS_NONE);
        cairo_font_options_set_hint_style(sharp, CAIRO_HINT_STYLE_FULL);
        cairo_set_font_options(pen.cr, sharp);
        pen.text(legend, 0, 2, p.width, p.height - 4, ink, SMALL_LEGEND);
        cairo_set_font_options(pen.cr, options);
        cairo_font_options_destroy(sharp);
        cairo_font_options_destroy(options);
        return;
    }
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
double legend_size(Pen& pen, const std::vector<Box>& caps, const std::vector<std::string>& words) {
    double most = 14;
    cairo_set_font_face(pen.cr, font());
    cairo_set_font_size(pen.cr, 14);
    for (std::size_t k = 0; k < caps.size() && k < words.size(); ++k) {
        const Box& b = caps[k];
        std::vector<std::string> lines = lines_of(words[k]);
        double widest = 0;
        for (const std::string& l : lines) {
            cairo_text_extents_t ext;
            cairo_text_extents(pen.cr, l.c_str(), &ext);
            widest = std::max(widest, ext.x_advance);
        }
        most = std::min(most, 0.86 * (b.height - 4) / double(lines.size()));
        if (widest > 0) most = std::min(most, 14 * (b.width - 6) / widest);
    }
    return std::max(5.0, most);
}

void legends(Pen& pen, const Picture& p) {
    const double most = legend_size(pen, p.parts, p.words);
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
    // ".N": nothing but a decimal point N pixels from the left, low in the window.
    if (words[0] == '.' && words.size() > 1) return pen.circle(std::atof(words.c_str() + 1), h - 4.5, 1.3, ink);
    // An inclinometer's glass: its tube's outline and the two lines the ball keeps between;
    // "tube:lit" the outline lit from within.
    if (words.rfind("tube", 0) == 0) {
        Colour c = words == "tube:lit" ? BACKLIGHT_BRIGHT : ink;
        cairo_set_line_width(pen.cr, 1);
        pen.colour(c, 0.9);
        pen.rounded(0.5, 2.5, w - 1, h - 3, (h - 3) / 2);
        cairo_stroke(pen.cr);
        if (words == "tube")
            for (double x : {w / 2 - 6, w / 2 + 6}) pen.line(x, 2, x, h - 0.5, 1, c);
        return;
    }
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

}  // namespace artwork::paint
