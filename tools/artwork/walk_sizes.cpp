// The pictures' sizes: from an element's record and, for an icon, from the mouse areas of the
// control it shows, fitted to the gauge it stands on.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <vector>

#include "walk_steps.h"

namespace artwork::planning {
namespace {

// The mouse areas each icon's control covers: the area that starts where the icon stands, and
// the areas that start nowhere else and continue it: the other half of a switch or knob, the next
// button of a strip (a neighbour in line with a covered area, a few pixels apart at most). A
// switch with no area of its own takes the one below it in its column.
constexpr int JOIN_GAP = 8;

int gap_between(const Box& a, const Box& b) {
    int dx = std::max({0, b.x - (a.x + a.width), a.x - (b.x + b.width)});
    int dy = std::max({0, b.y - (a.y + a.height), a.y - (b.y + b.height)});
    return std::max(dx, dy);
}

bool in_line(const Box& a, const Box& b) {
    return (a.y == b.y && a.height == b.height) || (a.x == b.x && a.width == b.width);
}

std::map<const ElementBase*, std::vector<Box>> covered_areas(const std::vector<const ElementBase*>& chain,
                                                             int unlit_end, const std::vector<Box>& areas) {
    std::map<const ElementBase*, std::vector<Box>> covered;
    std::map<const ElementBase*, Box> extent;
    std::vector<bool> taken(areas.size(), false);
    auto starts_at_element = [&](const Box& b) {
        return std::any_of(chain.begin() + 1, chain.end(), [&](const ElementBase* e) {
            return e->kind == cvt::ELEMENT_ICON && e->x == b.x && e->y == b.y;
        });
    };
    // The lit copy stands where the unlit one does: the unlit layer's icons cover the areas.
    for (std::size_t d = 1; d < chain.size() && int(d) <= unlit_end; ++d) {
        const ElementBase* e = chain[d];
        if (e->kind != cvt::ELEMENT_ICON || extent.count(e)) continue;
        for (std::size_t i = 0; i < areas.size(); ++i)
            if (!taken[i] && areas[i].x == e->x && areas[i].y == e->y && areas[i].width > 0 && areas[i].height > 0) {
                taken[i] = true;
                covered[e].push_back(areas[i]);
                extent[e] = areas[i];
                break;
            }
        if (!extent.count(e)) extent[e] = {e->x, e->y, 24, 24};
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const Box& a = areas[i];
            if (taken[i] || a.width <= 0 || a.height <= 0 || starts_at_element(a)) continue;
            const ElementBase* nearest = nullptr;
            int best = JOIN_GAP + 1;
            for (auto& [e, box] : extent) {
                if (a.x < e->x || a.y < e->y) continue;
                const std::vector<Box>& mine = covered[e];
                // A flag or a drum only shows: it takes no area below it.
                const Art* art = art_of(e->bitmap_id);
                bool shows_only = art && (art->control == Control::flag || art->control == Control::drum);
                bool continues = mine.empty() ? !(e->image_flags & cvt::IMAGE_BRIGHT) && a.x == e->x && !shows_only
                                              : std::any_of(mine.begin(), mine.end(), [&](const Box& c) {
                                                    return in_line(c, a) && gap_between(c, a) <= JOIN_GAP;
                                                });
                int g = gap_between(box, a);
                if (continues && g < best) best = g, nearest = e;
            }
            if (!nearest) continue;
            Box& box = extent[nearest];
            int right = std::max(box.x + box.width, a.x + a.width), bottom = std::max(box.y + box.height, a.y + a.height);
            box = {box.x, box.y, right - box.x, bottom - box.y};
            covered[nearest].push_back(a);
            taken[i] = grew = true;
        }
    }
    return covered;
}

// The picture an element names, sized from the element and, for an icon, from the mouse areas
// of the control it shows.
void size_for(const Use& u, const std::vector<Box>& covered, Picture& p) {
    const ElementBase& e = *u.element;
    switch (e.kind) {
    case cvt::ELEMENT_ICON: {
        p.width = u.lamp ? 36 : 24;
        p.height = u.lamp ? 20 : 24;
        if (!covered.empty()) {
            int right = e.x, bottom = e.y;
            for (const Box& b : covered) {
                right = std::max(right, b.x + b.width);
                bottom = std::max(bottom, b.y + b.height);
            }
            p.width = right - e.x;
            p.height = bottom - e.y;
            for (const Box& b : covered) p.parts.push_back({b.x - e.x, b.y - e.y, b.width, b.height});
        }
        break;
    }
    case cvt::ELEMENT_NEEDLE:
        // A bar through its pivot, which stands at the picture's middle: as long as the pivot's
        // greater coordinate, pointing east when that is x, else up.
        if (e.pivot_x == 0 && e.pivot_y == 0) {
            p.width = 5;
            p.height = 40;
        } else {
            p.width = 2 * e.pivot_x + 1;
            p.height = 2 * e.pivot_y + 1;
        }
        break;
    case cvt::ELEMENT_SLIDER:
        p.width = 24;
        p.height = 12;
        break;
    case cvt::ELEMENT_MOVING_IMAGE:
        p.bands_y = 10;
        p.width = BAND_WIDTH;
        p.height = BAND_HEIGHT * p.bands_y;
        break;
    case cvt::ELEMENT_SPRITE:
        p.width = e.pivot_x > 0 ? 2 * e.pivot_x : 64;
        p.height = e.pivot_y > 0 ? 2 * e.pivot_y : 64;
        break;
    default:
        p.width = 32;
        p.height = 32;
    }
    p.width = side(p.width);
    p.height = side(p.height);
}

// A lamp with no area of its own: as large as a clickable spot over it lets it be (a spot that
// starts a few pixels above and left of it), and short of the controls beside it and of the
// panel's edge.
constexpr int SPOT_MARGIN = 4, MIN_LAMP_WIDTH = 20;

void fit_lamp(const ElementBase& e, const std::vector<const ElementBase*>& chain, int unlit_end,
              const std::vector<Box>& areas, const std::map<const ElementBase*, std::vector<Box>>& covered,
              int gauge_width, Picture& p) {
    for (const Box& a : areas)
        if (a.x <= e.x && e.x - a.x <= SPOT_MARGIN && a.y <= e.y && e.y - a.y <= SPOT_MARGIN && (a.x != e.x || a.y != e.y)) {
            p.width = std::min(p.width, a.x + a.width - e.x);
            p.height = std::min(p.height, a.y + a.height - e.y);
        }
    for (int d = 1; d <= unlit_end && d < int(chain.size()); ++d) {
        const ElementBase* o = chain[d];
        if (o == &e || o->kind != cvt::ELEMENT_ICON || o->x <= e.x) continue;
        Box box{o->x, o->y, 24, 24};
        if (auto it = covered.find(o); it != covered.end() && !it->second.empty()) {
            int bottom = o->y;
            for (const Box& b : it->second) bottom = std::max(bottom, b.y + b.height);
            box.height = bottom - o->y;
        }
        // Narrower than a word, the lamp is left for its panel's layout to place.
        if (box.y < e.y + p.height && e.y < box.y + box.height && o->x - e.x - 2 >= MIN_LAMP_WIDTH)
            p.width = std::min(p.width, o->x - e.x - 2);
    }
    if (gauge_width > e.x) p.width = std::min(p.width, gauge_width - e.x - 1);
    p.width = std::max(p.width, 8);   // a spot's own lamp may be smaller than a word
}

// What a gauge asks of the pictures it shows, beyond their own records: a lamp or a pointer
// stays inside the gauge, a guard covers the switch it guards, and a selector knob with no area
// of its own stands under the areas that turn it. A picture several gauges share fits each.
constexpr int EDGE_MARGIN = 4;

template <typename PictureOf>
void fit_to_gauge(const std::vector<const ElementBase*>& chain, int unlit_end, const std::vector<Box>& areas,
                  std::map<const ElementBase*, std::vector<Box>>& covered, int gauge_width, PictureOf picture_of) {
    auto overlaps = [](const Box& a, const Box& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (int d = 1; d <= unlit_end && d < int(chain.size()); ++d) {
        const ElementBase* e = chain[d];
        Picture* p = picture_of(e);
        if (!p) continue;
        const Art* art = art_of(e->bitmap_id);
        const int room = gauge_width - e->x - std::min(e->x, EDGE_MARGIN);
        bool glows = e->kind == cvt::ELEMENT_ICON && (e->image_flags & cvt::IMAGE_BRIGHT) && covered[e].empty();
        // A pointer that slides up and down keeps to its column.
        bool stays_in_column = e->kind == cvt::ELEMENT_SLIDER && reinterpret_cast<const cvt::ElementSlider*>(e)->scale_x == 0;
        if ((glows || stays_in_column) && room >= 8 && p->width > room) p->width = room;

        if (art && art->control == Control::guard && e->kind == cvt::ELEMENT_ICON) {
            // The switch under the guard: the icon that stands in the guard's column, from the
            // guard's top to just below it.
            for (int o = 1; o <= unlit_end && o < int(chain.size()); ++o) {
                const ElementBase* s = chain[o];
                if (s == e || s->kind != cvt::ELEMENT_ICON || s->x < e->x || s->x >= e->x + p->width || s->y < e->y ||
                    s->y > e->y + p->height + JOIN_GAP)
                    continue;
                int right = e->x + p->width, bottom = e->y + p->height;
                for (const Box& b : covered[s]) right = std::max(right, b.x + b.width), bottom = std::max(bottom, b.y + b.height);
                p->width = right - e->x;
                p->height = bottom - e->y;
                break;
            }
        }

        if (art && art->control == Control::knob && e->kind == cvt::ELEMENT_ICON && covered[e].empty()) {
            // The areas across the knob that no control has taken; the knob stands at their middle.
            // Those over its spot, and those in line with them beside them.
            std::vector<Box> across;
            for (bool grew = true; grew;) {
                grew = false;
                for (const Box& a : areas) {
                    auto same = [&](const Box& b) { return b.x == a.x && b.y == a.y && b.width == a.width && b.height == a.height; };
                    bool taken = std::any_of(covered.begin(), covered.end(), [&](const auto& c) {
                        return std::any_of(c.second.begin(), c.second.end(), same);
                    });
                    if (taken || std::any_of(across.begin(), across.end(), same)) continue;
                    bool joins = across.empty() ? overlaps(a, {e->x, e->y, p->width, p->height})
                                                : std::any_of(across.begin(), across.end(), [&](const Box& b) {
                                                      return in_line(a, b) && gap_between(a, b) <= JOIN_GAP;
                                                  });
                    if (joins) across.push_back(a), grew = true;
                }
            }
            int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
            for (const Box& a : across)
                x0 = std::min(x0, a.x), y0 = std::min(y0, a.y), x1 = std::max(x1, a.x + a.width), y1 = std::max(y1, a.y + a.height);
            if (x1 > x0 && (x0 + x1) / 2 > e->x && (y0 + y1) / 2 > e->y) {
                p->width = 2 * ((x0 + x1) / 2 - e->x);
                p->height = 2 * ((y0 + y1) / 2 - e->y);
            }
        }
    }
}

}  // namespace

Picture* picture_of(const Claims& claims, Sized& sized, const ElementBase* e) {
    auto it = claims.find(e->bitmap_id);
    if (it == claims.end()) return nullptr;
    auto s = sized.find(it->second.first.element);
    return s == sized.end() ? nullptr : &s->second;
}

Sized size_pictures(const std::vector<GaugeWalk>& walks, const Claims& claims) {
    Sized sized;
    for (const GaugeWalk& w : walks) {
        auto covered = covered_areas(w.chain, w.unlit_end, w.areas);
        for (std::size_t d = 1; d < w.chain.size(); ++d) {
            const ElementBase* e = w.chain[d];
            auto it = claims.find(e->bitmap_id);
            if (it == claims.end() || it->second.first.element != e || it->second.overlay) continue;
            Picture p;
            Use u = it->second.first;
            u.lamp = it->second.lamp;
            size_for(u, covered[e], p);
            if (u.lamp && covered[e].empty())
                fit_lamp(*e, w.chain, w.unlit_end, w.areas, covered, int(w.gauge->width), p);
            // A display window is as wide as its longest words.
            const Art* art = art_of(e->bitmap_id);
            if (art && art->control == Control::window && covered[e].empty()) p.width = 96, p.height = 28;
            if (art && art->width > 0 && art->height > 0 && covered[e].empty()) p.width = art->width, p.height = art->height;
            sized[e] = p;
        }
        fit_to_gauge(w.chain, w.unlit_end, w.areas, covered, int(w.gauge->width),
                     [&](const ElementBase* e) { return picture_of(claims, sized, e); });
    }
    return sized;
}

}  // namespace artwork::planning
