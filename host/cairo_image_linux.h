// Cairo over the host's images: a surface on an image's own pixels, to draw into it or from it,
// and a drawing context that is given back however the drawing ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <cairo.h>

#include "render.h"

namespace host {

// On the image's own pixels, premultiplied ARGB as cairo keeps them: the image outlives it.
struct ImageSurface {
    cairo_surface_t* s;
    explicit ImageSurface(const Image& image)
        : s(cairo_image_surface_create_for_data(
              reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.argb.data())), CAIRO_FORMAT_ARGB32,
              image.width, image.height, image.width * 4)) {}
    ~ImageSurface() { cairo_surface_destroy(s); }
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;
};

struct Context {
    cairo_t* cr;
    explicit Context(cairo_surface_t* s) : cr(cairo_create(s)) {}
    ~Context() { cairo_destroy(cr); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
};

// A clear image, at least a pixel each way.
inline Image blank(int width, int height) {
    Image im;
    im.width = std::max(1, width);
    im.height = std::max(1, height);
    im.argb.assign(std::size_t(im.width) * im.height, 0);
    return im;
}

}  // namespace host
