// The pen the pictures are drawn with: the panel's colours, the font, and a cairo context with
// the few shapes every picture is made of.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "walk.h"

namespace artwork::paint {

constexpr double PI = std::numbers::pi;

// ---- colours ----------------------------------------------------------------------------------
struct Colour {
    // Channels run from 0 to 1, as cairo takes them.
    double r, g, b;
};
constexpr Colour PANEL{0.25, 0.27, 0.29}, PANEL_LIGHT{0.36, 0.38, 0.40}, PANEL_DARK{0.14, 0.15, 0.16};
constexpr Colour FACE{0.07, 0.07, 0.08}, INK{0.93, 0.93, 0.90}, ENGRAVED{0.62, 0.63, 0.62};
constexpr Colour METAL{0.78, 0.79, 0.80}, METAL_DARK{0.40, 0.41, 0.43}, LENS_DARK{0.12, 0.12, 0.13};
constexpr Colour PLACARD{0.86, 0.86, 0.82};
constexpr Colour BACKLIGHT_DIM{0.62, 0.55, 0.36}, BACKLIGHT_BRIGHT{1.0, 0.93, 0.70};

inline Colour tint_colour(Tint t) {
    switch (t) {
    case Tint::amber: return {1.0, 0.66, 0.10};
    case Tint::green: return {0.25, 0.90, 0.38};
    case Tint::red: return {0.90, 0.16, 0.12};
    case Tint::blue: return {0.35, 0.70, 1.0};
    case Tint::magenta: return {0.95, 0.30, 0.90};
    // White breaks out to the return below the switch, which also answers for a value that no case
    // names.
    case Tint::white: break;
    }
    return {0.97, 0.97, 0.92};
}

// A frame's words: "a:RDY" is RDY in amber.
inline std::pair<std::string, Tint> legend_of(const std::string& words, Tint tint) {
    // The two prefix characters are dropped only if something follows them, so "a:" alone stays as
    // its own words in the caller's tint.
    if (std::optional<Tint> own = tint_prefix(words); own && words.size() > 2) return {words.substr(2), *own};
    return {words, tint};
}

inline std::vector<std::string> lines_of(const std::string& words) { return split(words, '/'); }

// ---- fonts ------------------------------------------------------------------------------------
// The font is read from its file, not looked up: the same file gives the same pictures.
constexpr const char* FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

inline cairo_font_face_t* font() {
    // Built on the first call and shared from then on. If the lambda throws, the static stays
    // unset and the next call tries again.
    static cairo_font_face_t* face = [] {
        // Static because the face made from it must outlive this lambda: cairo goes on using the
        // FT_Face for as long as its own font face is in use.
        static FT_Library library;
        if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType does not start");
        FT_Face ft;
        if (FT_New_Face(library, FONT_FILE, 0, &ft) != 0)
            throw std::runtime_error(std::string("no font at ") + FONT_FILE + " (scripts/setup.sh build installs fonts-dejavu-extra)");
        return cairo_ft_font_face_create_for_ft_face(ft, 0);
    }();
    return face;
}

// Text drawn and measured alike: grey antialiasing, no hinting.
inline void set_font_options(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Without metric hinting, advances are not rounded to whole pixels, so a text's width shrinks
    // in step with its size, which the fitting in Pen::text relies on.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// ---- a pen over a cairo surface ---------------------------------------------------------------
struct Pen {
    // Borrowed: Pen neither creates nor destroys the context.
    cairo_t* cr;
    int width, height;

    void colour(Colour c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }
    void rect(double x, double y, double w, double h, Colour c) {
        colour(c);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    // Only lays the path; the caller sets the colour and then fills or strokes it.
    void rounded(double x, double y, double w, double h, double r) {
        // Keeps opposite corners from overlapping: a box 4 high asked for radius 3 gets 2.
        r = std::min({r, w / 2, h / 2});
        // Without this, cairo_arc would draw a line from any current point to the first corner.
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
        // Height sets the first size: two lines in a box 20 high start at 0.86 * 20 / 2 = 8.6, if
        // `most` allows it.
        double size = std::min(most, 0.86 * h / double(lines.size()));
        for (;;) {
            cairo_set_font_size(cr, size);
            double widest = 0;
            for (const std::string& l : lines) {
                cairo_text_extents_t ext;
                cairo_text_extents(cr, l.c_str(), &ext);
                widest = std::max(widest, ext.x_advance);
            }
            // One pixel is kept free on each side. At 5 or below the loop ends even if the words
            // are still too wide, so they may overrun the box.
            if (widest <= w - 2 || size <= 5) break;
            // Scales by the overshoot: size 10 measuring 50 in a box 42 wide becomes 10 * 40 / 50
            // = 8, which is then measured again.
            size = std::max(5.0, size * (w - 2) / widest);
        }
        // Read after the loop, so that ascent and descent belong to the final size.
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        double line_h = size * 1.02, top = y + (h - line_h * double(lines.size())) / 2;
        colour(c);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            cairo_text_extents_t ext;
            cairo_text_extents(cr, lines[i].c_str(), &ext);
            // cairo places text by its baseline, so the ascent and descent centre the letters
            // within their line. Rounding starts each line on whole units.
            cairo_move_to(cr, std::round(x + (w - ext.x_advance) / 2),
                          std::round(top + line_h * double(i) + (line_h + fe.ascent - fe.descent) / 2));
            cairo_show_text(cr, lines[i].c_str());
        }
    }
};

inline std::string number_text(double v) {
    char buf[32];
    // Six significant digits without trailing zeros: 2.50 gives "2.5", and 1000000 gives "1e+06".
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// ---- pieces -----------------------------------------------------------------------------------
inline void screws(Pen& pen) {
    // Small plates get no screws.
    if (pen.width < 60 || pen.height < 40) return;
    for (double x : {5.0, pen.width - 5.0})
        for (double y : {5.0, pen.height - 5.0}) {
            pen.circle(x, y, 2.5, PANEL_DARK);
            // Set up and to the left of the dark disc, leaving a shadow at the lower right.
            pen.circle(x - 0.4, y - 0.4, 2.0, METAL_DARK);
            pen.line(x - 1.6, y + 1.6, x + 1.6, y - 1.6, 0.8, PANEL_DARK);
        }
}

}  // namespace artwork::paint
