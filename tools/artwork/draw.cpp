// A picture drawn from its plan: each look to the pieces that draw it, then its pixels taken into
// the palette, half-covered pixels drawn and the rest left black, which shows nothing.
#include "draw.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include "pieces.h"

namespace artwork {
namespace {

using namespace paint;

// Paints one picture with cairo and reads the result back as palette indices and true colour. The
// dispatch goes by look first and, for cards, windows and frames, by control as well, and hands
// the pen to one piece. The canvas starts out all zero, so a pixel that is skipped on the way back
// shows nothing. Reading back relies on its order: the pieces draw, the surface is flushed, the
// status is checked, and only then are the bytes touched.
void draw_on(Pen& pen, const Picture& p) {
    switch (p.look) {
    case Look::background: background(pen, p); break;
    case Look::face: face(pen, p); break;
    case Look::needle: needle(pen, p); break;
    case Look::strip: strip(pen, p); break;
    case Look::card:
        if (p.control == Control::compass)
            compass_card(pen, p);
        else if (p.control == Control::disk)
            disk(pen, p);
        else if (p.control == Control::bar)
            deviation_bar(pen, p);
        else   // the attitude spheres, and any card without a look of its own
            sphere(pen, p);
        break;
    case Look::window:
        if (p.control == Control::sphere)
            sphere_window(pen, p);
        else
            window(pen, p);
        break;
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
        // The switch has no default, so a compiler that checks enum switches can report a control
        // added without a case; a control without a case would draw nothing.
        case Control::plain:
        case Control::start_screen:
        case Control::compass:
        case Control::disk:
        case Control::bar:
        case Control::sphere:
        case Control::bug:
        case Control::pole:
        case Control::bearing:
        case Control::course:
        case Control::bank:
        case Control::scale:
        case Control::pointer: plain(pen, p); break;
        }
        break;
    }
}

}  // namespace

Canvas draw(const Picture& p) {
    Canvas c;
    c.width = p.width;
    c.height = p.height;
    c.bits = p.bits;
    // The cast comes first so that the whole product is worked out in std::size_t and not in int.
    c.rgb.assign(std::size_t(p.width) * p.height * 3, 0);
    c.pixels.assign(std::size_t(p.width) * p.height, 0);
    if (p.black) return c;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height), cairo_surface_destroy);
    // Cairo's create functions return an object in an error state instead of null, and an error
    // sticks to the context, so the one status check after drawing covers all the steps before it.
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    set_font_options(cr.get());
    Pen pen{cr.get(), p.width, p.height};
    draw_on(pen, p);
    cairo_surface_flush(surface.get());
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("drawing picture " + std::to_string(p.id) + ": " + cairo_status_to_string(cairo_status(cr.get())));

    // Half-covered pixels are drawn; the rest stays black and shows nothing.
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // The stride is in bytes and cairo chooses it, so rows are stepped by it and not by width * 4.
    int stride = cairo_image_surface_get_stride(surface.get());
    const auto& table = nearest_table();
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            std::uint32_t argb;
            // Cairo keeps each pixel as a 32-bit number in the machine's own byte order; copied
            // whole, its alpha is in the top eight bits on any machine.
            std::memcpy(&argb, data + std::size_t(y) * stride + std::size_t(x) * 4, 4);
            unsigned a = argb >> 24;
            std::size_t at = std::size_t(y) * p.width + x;
            // This also keeps a zero alpha away from the division below.
            if (a < 128) continue;
            // Cairo stores colours multiplied by alpha; this divides it out again, rounded. With a
            // = 200, a stored 100 gives (25500 + 100) / 200 = 128.
            auto un = [a](unsigned v) { return std::min(255u, (v * 255 + a / 2) / a); };
            unsigned r = un((argb >> 16) & 0xFF), g = un((argb >> 8) & 0xFF), b = un(argb & 0xFF);
            // Five bits of each channel make an index from 0 to 32767: r 255, g 128, b 0 gives
            // 31744 + 512 + 0 = 32256.
            std::uint8_t index = table[((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)];
            if (p.bits == 4) index = std::min<std::uint8_t>(index, FOUR_BIT_COLOURS - 1);
            c.pixels[at] = index;
            // Red is at least 1, so a drawn black becomes (1, 0, 0) and stays distinct from the
            // all-zero pixels that show nothing.
            c.rgb[at * 3] = std::uint8_t(std::max(1u, r));
            c.rgb[at * 3 + 1] = std::uint8_t(g);
            c.rgb[at * 3 + 2] = std::uint8_t(b);
        }
    return c;
}

}  // namespace artwork
