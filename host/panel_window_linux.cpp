/*
 * Paints a panel window from back to front with cairo: what lies behind, then the backdrop picture
 * or background colour, then the gauges in the order of their lines. Every picture goes through
 * one scaling routine that confines it to its box. A missing backdrop, a window without a size or
 * a cairo error ends in an exception, not a partial image.
 */
#include "panel_window.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <cairo.h>

#include "cairo_image_linux.h"
#include "text.h"

namespace host {
namespace {

// A picture stretched over a box of the window, and nothing drawn outside it.
void draw_scaled(cairo_t* cr, const Image& picture, double x, double y, double w, double h) {
    if (picture.width <= 0 || picture.height <= 0 || w <= 0 || h <= 0) return;
    ImageSurface src(picture);
    cairo_save(cr);
    // The clip is what bounds the picture: cairo_paint fills the whole clip, and the padded edges
    // would otherwise run on over the rest of the window.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / picture.width, h / picture.height);
    cairo_set_source_surface(cr, src.s, 0, 0);
    // A picture at its own size is copied pixel for pixel; only a real change of size is smoothed.
    const bool same = std::abs(w - picture.width) < 0.5 && std::abs(h - picture.height) < 0.5;
    cairo_pattern_set_filter(cairo_get_source(cr), same ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);   // no edge fading into what lies behind
    cairo_paint(cr);
    cairo_restore(cr);
}

Image read_backdrop(const std::filesystem::path& file) {
    std::optional<Image> picture = read_bmp(file);
    if (!picture) throw std::runtime_error("the window's backdrop " + file.string() + " is missing");
    return std::move(*picture);
}

}  // namespace

PanelBox gauge_box(const PanelGauge& g, int picture_width, int picture_height) {
    PanelBox b{g.x, g.y, g.width, 0};
    // A given height wins. Otherwise a width of 100 with a 200 by 150 picture gives 75; a picture
    // without width leaves 0, which draw_scaled skips.
    if (g.height)
        b.height = *g.height;
    else if (picture_width > 0)
        b.height = int(std::lround(double(g.width) * picture_height / picture_width));
    return b;
}

Image compose_window(const PanelWindow& window, const Cockpit& c, Bitmaps& bitmaps,
                     const std::filesystem::path& panel_folder, const Image* behind, const std::string& module) {
    if (window.width <= 0 || window.height <= 0) throw std::runtime_error("window " + window.title + " has no size_mm");
    Image out = blank(window.width, window.height);
    ImageSurface target(out);
    Context context(target.s);
    cairo_t* cr = context.cr;
    if (behind) draw_scaled(cr, *behind, 0, 0, out.width, out.height);
    // Black is the colour that shows what lies behind, in a backdrop as in a background colour.
    if (!window.file.empty()) {
        draw_scaled(cr, read_backdrop(panel_folder / window.file), 0, 0, out.width, out.height);
    } else if (window.background_color) {
        const auto& rgb = *window.background_color;
        if (rgb[0] || rgb[1] || rgb[2]) {
            cairo_set_source_rgb(cr, rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0);
            cairo_paint(cr);
        }
    }
    for (const PanelGauge& g : window.gauges) {
        // Module names are compared without regard to case.
        if (lower(g.module) != lower(module) || !c.placed(g.gauge) || !c.updated(g.gauge)) continue;
        const Image picture = render_gauge(c, g.gauge, bitmaps);
        const PanelBox b = gauge_box(g, picture.width, picture.height);
        draw_scaled(cr, picture, b.x, b.y, b.width, b.height);
    }
    // A cairo context keeps its first error, so one check here covers all the drawing above.
    const cairo_status_t status = cairo_status(cr);
    cairo_surface_flush(target.s);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("composing " + window.title + ": " + cairo_status_to_string(status));
    return out;
}

}  // namespace host
