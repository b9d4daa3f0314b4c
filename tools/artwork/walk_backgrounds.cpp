// The backgrounds: each gauge's root picture, as large as what lies on it, with the dials under
// its needles, the unlit faces of its lamps and buttons, and the words engraved beside them; and
// the backlight overlays of the instrument faces, as large as their backgrounds.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "resources/pictures.h"
#include "walk_steps.h"

namespace artwork::planning {
namespace {

// The mouse area that starts where a button's legend stands and reaches past it: the button's
// cap, when a shared legend is smaller than this panel's button.
const Box* cap_of(const ElementBase& e, const Picture& legend, const std::vector<Box>& areas) {
    for (const Box& a : areas)
        if (a.x == e.x && a.y == e.y && (a.width > legend.width || a.height > legend.height)) return &a;
    return nullptr;
}

// How far down the gauge an element reaches, for the height of its background.
int bottom_of(const ElementBase& e, const Picture* p) {
    if (e.kind == cvt::ELEMENT_STRING) return e.y + static_cast<int>(reinterpret_cast<const cvt::ElementString&>(e).box_height);
    if (!p) return e.y;
    switch (e.kind) {
    case cvt::ELEMENT_NEEDLE: {   // turns about its pivot
        int length = std::max(e.pivot_x, e.pivot_y);
        return e.y + length + std::max(6, length / 5);
    }
    case cvt::ELEMENT_MOVING_IMAGE: return e.y + BAND_HEIGHT;                // the window
    case cvt::ELEMENT_SPRITE: return e.y + (e.pivot_x > 0 ? 2 * e.pivot_x : p->height);   // its window
    default: return e.y + p->height;
    }
}

// A lamp's picture shows nothing when dark, also where this gauge's copy of it does not glow:
// its unlit face lies on the background.
void add_sockets(std::vector<Socket>& sockets, const ElementBase* e, const Picture* p, const std::vector<Box>& areas) {
    const Art* a = art_of(e->bitmap_id);
    if (!p || !a) return;
    if (a->control == Control::legends) {
        std::vector<std::string> words = split_words(a->words);
        int row = 1 + int(std::count_if(sockets.begin(), sockets.end(), [](const Socket& s) { return s.row > 0; }));
        for (std::size_t k = 0; k < p->parts.size(); ++k) {
            const Box& b = p->parts[k];
            sockets.push_back({{e->x + b.x, e->y + b.y, b.width, b.height}, Control::button,
                               k < words.size() ? words[k] : "", a->tint, row});
        }
    } else if (a->control == Control::arrow) {
        sockets.push_back({{e->x, e->y, p->width, p->height}, Control::lamp, "", a->tint});
    } else if (a->control == Control::dot) {
        sockets.push_back({{e->x, e->y, p->width, p->height}, Control::dot, "", a->tint});
    } else if (a->control == Control::lamp || a->control == Control::button) {
        // A button larger than its legend: its cap, with the legend's window on it.
        if (a->control == Control::button)
            if (const Box* cap = cap_of(*e, *p, areas)) sockets.push_back({*cap, Control::button, "", a->tint});
        sockets.push_back({{e->x, e->y, p->width, p->height}, a->control, std::string(a->words), a->tint});
    }
}

// Where an element of the gauge can draw over its panel: a picture that shows something in some
// frame, a drum's window, a card's round window, a text's box. Needles and sliders sweep over it.
std::optional<Cover> cover_of(const ElementBase& e, const Picture* p) {
    const Art* art = art_of(e.bitmap_id);
    switch (e.kind) {
    case cvt::ELEMENT_STATIC_IMAGE:
    case cvt::ELEMENT_ICON: {
        std::vector<std::string> words = art ? split_words(art->words) : std::vector<std::string>{};
        auto empty = [](const std::string& w) { return w.empty(); };
        bool blank = e.bitmap_id == cvt::pictures::BLANK ||
                     (art && art->control == Control::flag && std::all_of(words.begin(), words.end(), empty));
        if (!p || blank) return std::nullopt;
        return Cover{{e.x, e.y, p->width, p->height}};
    }
    case cvt::ELEMENT_MOVING_IMAGE: return Cover{{e.x, e.y, strip_window_width(art), BAND_HEIGHT}};
    case cvt::ELEMENT_SPRITE: {
        if (e.pivot_x > 0) return Cover{{e.x, e.y, side(2 * e.pivot_x), side(2 * e.pivot_x)}, true};
        if (!p) return std::nullopt;
        return Cover{{e.x, e.y, p->width, p->height}, true};
    }
    case cvt::ELEMENT_STRING: {
        const auto& s = reinterpret_cast<const cvt::ElementString&>(e);
        return Cover{{e.x, e.y, static_cast<int>(s.box_width), static_cast<int>(s.box_height)}};
    }
    default: return std::nullopt;
    }
}

}  // namespace

Backgrounds plan_backgrounds(const std::vector<GaugeWalk>& walks, const Claims& claims, Sized& sized) {
    auto is_pointer = [](const ElementBase* e) {
        const Art* a = art_of(e->bitmap_id);
        return a && a->control == Control::pointer;
    };
    auto is_lamp = [&](const ElementBase* e) {
        auto it = claims.find(e->bitmap_id);
        return it != claims.end() && it->second.lamp;
    };

    Backgrounds bg;
    for (const GaugeWalk& w : walks) {
        if (w.chain.empty()) continue;
        s32 id = w.chain[0]->bitmap_id;
        const Art* art = art_of(id);
        bool drawn_over = std::any_of(w.chain.begin() + 1, w.chain.end(), [id](const ElementBase* e) {
            return e->kind != cvt::ELEMENT_STRING && e->bitmap_id != id;
        }) || (art && art->control == Control::start_screen);
        bg.shows[id] = bg.shows[id] || drawn_over;
        int bottom = 0;
        for (std::size_t d = 1; d < w.chain.size(); ++d) bottom = std::max(bottom, bottom_of(*w.chain[d], picture_of(claims, sized, w.chain[d])));
        for (const Box& b : w.areas) bottom = std::max(bottom, b.y + b.height);
        for (const Box& b : w.parents) bottom = std::max(bottom, b.y + b.height);
        int width = side(static_cast<int>(w.gauge->width));
        // A picture that shows nothing is as large as what lies on it, and no smaller than
        // the width of a small gauge.
        int height = !drawn_over ? std::max(bottom, std::min(width, 20))
                     : bottom > 0 ? bottom + 6
                                  : width * 3 / 4;
        bg.size.try_emplace(id, width, side(std::max(20, height)));
        bg.areas.try_emplace(id, w.areas);

        // The unlit layer's needles get their dials, its lamps and buttons their faces.
        std::map<s32, int> needles_of;   // needles of each picture so far
        for (int d = 1; d <= w.unlit_end && d < static_cast<int>(w.chain.size()); ++d) {
            const ElementBase* e = w.chain[d];
            if (e->kind == cvt::ELEMENT_ICON || e->kind == cvt::ELEMENT_STATIC_IMAGE)
                if (const Picture* p = picture_of(claims, sized, e); p && e->bitmap_id != id)
                    bg.covers[id].push_back({e->x, e->y, p->width, p->height});
            if (e->kind == cvt::ELEMENT_NEEDLE && is_pointer(e)) continue;   // a knob's line, on no dial
            if (e->kind == cvt::ELEMENT_NEEDLE)
                add_dial(bg.dials[id], *e, needles_of[e->bitmap_id]++);
            else if (e->kind == cvt::ELEMENT_ICON && ((e->image_flags & cvt::IMAGE_BRIGHT) || is_lamp(e)))
                add_sockets(bg.sockets[id], e, picture_of(claims, sized, e), w.areas);
        }
        // The dials' words keep clear of what either layer draws over the face, and of the
        // control faces painted on the panel.
        std::vector<Cover> covers;
        for (std::size_t d = 1; d < w.chain.size(); ++d) {
            const ElementBase* e = w.chain[d];
            auto claim = claims.find(e->bitmap_id);
            if (e->bitmap_id == id || (claim != claims.end() && claim->second.overlay)) continue;
            if (std::optional<Cover> c = cover_of(*e, picture_of(claims, sized, e))) covers.push_back(*c);
        }
        for (const Placard& pl : placards_of(id))
            if (pl.face != Control::plain) covers.push_back({pl.box});
        for (Dial& dial : bg.dials[id]) dial.covers = covers;
    }
    return bg;
}

void plan_background(Picture p, Backgrounds& bg, std::vector<Picture>& out) {
    const s32 id = p.id;
    p.look = Look::background;
    std::tie(p.width, p.height) = bg.size[id];
    p.black = !bg.shows[id];
    p.dials = bg.dials[id];
    p.sockets = bg.sockets[id];
    p.covers = bg.covers[id];
    for (const Placard& pl : placards_of(id)) p.placards.push_back({pl.box, std::string(pl.words), pl.face});
    if (p.control == Control::start_screen) p.parts = bg.areas[id];
    // The start screen's picture is true colour.
    if (p.control == Control::start_screen) p.bits = 24;
    out.push_back(p);
}

void plan_face(Picture p, const Use& first, Backgrounds& bg, std::vector<Picture>& out) {
    const s32 background = first.gauge->elements[0]->bitmap_id;
    p.look = Look::face;
    p.frames = first.count;
    std::tie(p.width, p.height) = bg.size[background];
    p.dials = bg.dials[background];
    // The backlight lights the words engraved round the face too.
    for (const Placard& pl : placards_of(background))
        if (pl.face == Control::plain) p.placards.push_back({pl.box, std::string(pl.words), pl.face});
    for (int k = 0; k < p.frames; ++k) {
        Picture f = p;
        f.id = p.id + k;
        f.frame = k;
        f.black = k == 0;
        out.push_back(f);
    }
}

}  // namespace artwork::planning
