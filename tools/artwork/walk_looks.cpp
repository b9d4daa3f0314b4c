// The look of each claimed picture: an icon's frames, which of them show nothing, a strip's
// numbers and a card's, with the windows they show through, a needle's pivot, a slider.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "resources/pictures.h"
#include "walk_steps.h"

namespace artwork::planning {
namespace {

// Shared lamps whose lit picture is frame 0; their dark frame is the last one.
constexpr s32 lit_at_frame_0[] = {cvt::pictures::AMBER_LAMP, cvt::pictures::RED_LAMP};

// A strip's numbers, from its minimum at the top: the host shows the strip's top edge in the
// window at the minimum and its bottom edge at the maximum, so the number for value v stands
// at window / 2 + (v - minimum) / span x (height - window). A digit drum's numbers are a power
// of ten apart (1 on 0 to 9.9, 10 on 0 to 99, 100 on 0 to 999); one that rolls past its last
// digit carries the first again beyond its maximum. Words given stand one a number, as far apart
// as fills the span unless they are its digits.
void lay_out_strip(const cvt::ElementMovingImage& m, const Art* art, Picture& p) {
    p.span = std::abs(m.max_y - m.min_y) > 0 ? std::abs(m.max_y - m.min_y) : 9;
    double step = std::pow(10.0, std::ceil(std::log10(p.span) - 1e-9) - 1);
    int numbers = int(std::floor(p.span / step + 1e-9)) + 1;
    if (p.span / step > 9.5 && numbers < 11) numbers = 11;   // the first digit again
    if (art && p.words.size() > 1) {
        int given = int(p.words.size());
        bool digits = std::abs((given - 1) * step - std::ceil(p.span / step - 1e-9) * step) < 1e-9;
        if (!digits) step = p.span / (given - 1);
        numbers = given;
    }
    p.step = step;
    p.bands_y = numbers;
    p.window = BAND_HEIGHT;
    if (art && (art->control == Control::drum || art->width > 0)) p.width = strip_window_width(art);   // as wide as its window
    p.height = BAND_HEIGHT + int(std::lround(BAND_HEIGHT * p.span / step));
}

}  // namespace

int strip_window_width(const Art* art) {
    if (art && art->control == Control::compass) return COMPASS_WINDOW;
    if (art && art->width > 0) return art->width;
    if (art && art->control == Control::drum) {   // numbers spelled out: as wide as the longest
        std::size_t longest = 1;
        for (const std::string& w : split_words(art->words)) longest = std::max(longest, w.size() - (w.starts_with('.') ? 1 : 0));
        return BAND_WIDTH * static_cast<int>(longest);
    }
    return BAND_WIDTH;
}

void plan_looks(const Claims& claims, Sized& sized, Backgrounds& backgrounds, std::vector<Picture>& out) {
    for (const auto& [id, c] : claims) {
        const ElementBase& e = *c.first.element;
        Picture p;
        p.id = id;
        p.gauge = c.first.gauge_name;
        p.lamp = c.lamp;
        const Art* art = art_of(id);
        if (art) {
            p.control = art->control;
            p.tint = art->tint;
            p.words = split_words(art->words);
        }
        if (e.kind == cvt::ELEMENT_STATIC_IMAGE && c.first.depth == 0) {
            plan_background(p, backgrounds, out);
            continue;
        }
        if (c.overlay) {
            plan_face(p, c.first, backgrounds, out);
            continue;
        }
        if (sized.count(&e)) {
            Picture s = sized[&e];
            p.width = s.width, p.height = s.height, p.parts = s.parts;
            p.bands_y = s.bands_y;
        }
        if (!art && e.kind == cvt::ELEMENT_ICON) {
            // Drawn from the records alone: a lamp, a switch of two positions or a selector.
            int n = c.first.count;
            p.control = c.lamp ? Control::lamp : n == 2 ? Control::toggle : n > 2 ? Control::knob : Control::plain;
            if (p.control == Control::toggle) p.words = {"down", "up"};
        }
        switch (e.kind) {
        case cvt::ELEMENT_ICON: {
            int dark = std::find(std::begin(lit_at_frame_0), std::end(lit_at_frame_0), id) != std::end(lit_at_frame_0)
                           ? c.first.count - 1
                           : 0;
            p.look = Look::frame;
            p.frames = c.first.count;
            for (int k = 0; k < p.frames; ++k) {
                Picture f = p;
                f.id = id + k;
                f.frame = k;
                f.black = (c.lamp && k == dark) || id == cvt::pictures::BLANK ||
                          (p.control == Control::flag && (k >= int(p.words.size()) || p.words[k].empty()));
                out.push_back(f);
            }
            continue;
        }
        case cvt::ELEMENT_MOVING_IMAGE:
        case cvt::ELEMENT_SPRITE: {
            p.look = e.kind == cvt::ELEMENT_SPRITE ? Look::card : Look::strip;
            if (e.kind == cvt::ELEMENT_MOVING_IMAGE) {
                const auto& m = reinterpret_cast<const cvt::ElementMovingImage&>(e);
                lay_out_strip(m, art, p);
            }
            // A compass strip: a degree a pixel, seen through a window of a quarter turn's width.
            bool compass_strip = e.kind == cvt::ELEMENT_MOVING_IMAGE && p.control == Control::compass;
            if (compass_strip) {
                p.width = 360 + COMPASS_WINDOW;
                p.height = BAND_HEIGHT;
                p.bands_y = 1;
            }
            if (e.kind == cvt::ELEMENT_SPRITE) p.step = std::abs(reinterpret_cast<const cvt::ElementSprite&>(e).scale_y);
            out.push_back(p);
            Picture window = p;
            window.id = id + 1;
            window.look = Look::window;
            if (e.kind == cvt::ELEMENT_SPRITE) {
                // The window is round the point the picture turns about, and a card or a bar
                // needs none: they show whole, over what lies under them.
                if (e.pivot_x > 0) window.width = window.height = side(2 * e.pivot_x);
                window.black = p.control == Control::compass || p.control == Control::bar;
            }
            if (e.kind == cvt::ELEMENT_MOVING_IMAGE) {
                window.width = strip_window_width(art);
                window.height = BAND_HEIGHT;
            }
            out.push_back(window);
            continue;
        }
        case cvt::ELEMENT_NEEDLE:
            p.look = Look::needle;
            p.pivot_x = e.pivot_x, p.pivot_y = e.pivot_y;
            break;
        case cvt::ELEMENT_SLIDER: p.look = Look::slider; break;
        default: p.look = Look::still;
        }
        out.push_back(p);
    }
}

}  // namespace artwork::planning
