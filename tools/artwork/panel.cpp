// A gauge's panel: its plate, screws and dials, the faces of its unlit lamps and buttons, its
// engraved words; and the start screen.
#include "pieces.h"

namespace artwork::paint {
namespace {

// The face of a lamp or button as it looks unlit: its legend readable in daylight.
void socket(Pen& pen, const Socket& s, double most = 14) {
    const Box& b = s.box;
    std::string legend;
    for (const std::string& f : split(s.words, '|'))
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
        pen.text(legend, b.x + 2, b.y + 2, b.width - 4, b.height - 4, ENGRAVED, most);
    }
}

// A control with no picture of its own, painted on the panel: a fluted knob round the middle of
// its box, or a push button's cap with its words.
void painted_face(Pen& pen, const Engraving& e) {
    const Box& b = e.box;
    if (e.face == Control::window) {   // a display's dark glass in its bezel, behind the host's text
        pen.rect(b.x, b.y, b.width, b.height, PANEL_DARK);
        pen.rect(b.x + 1, b.y + 1, b.width - 2, b.height - 2, METAL_DARK);
        pen.rect(b.x + 2, b.y + 2, b.width - 4, b.height - 4, {0.05, 0.05, 0.06});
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

}  // namespace

void background(Pen& pen, const Picture& p) {
    if (p.control == Control::start_screen) return start_screen(pen, p);
    pen.rect(0, 0, p.width, p.height, PANEL);
    pen.rect(0, 0, p.width, 1, PANEL_LIGHT);
    pen.rect(0, 0, 1, p.height, PANEL_LIGHT);
    pen.rect(0, p.height - 1, p.width, 1, PANEL_DARK);
    pen.rect(p.width - 1, 0, 1, p.height, PANEL_DARK);
    screws(pen);
    dial_face(pen, p.dials);
    for (const Socket& s : p.sockets) {
        // A row's legends in the one size its lit picture gives them.
        std::vector<Box> caps;
        std::vector<std::string> words;
        for (const Socket& o : p.sockets)
            if (s.row > 0 && o.row == s.row) caps.push_back(o.box), words.push_back(o.words);
        socket(pen, s, caps.empty() ? 14 : legend_size(pen, caps, words));
    }
    for (const Engraving& e : p.placards) {
        if (e.face == Control::knob || e.face == Control::button || e.face == Control::window)
            painted_face(pen, e);
        else
            pen.text(e.words, e.box.x, e.box.y, e.box.width, e.box.height, PLACARD, 9);
    }
}

}  // namespace artwork::paint
