// The walk over the gauge table: each element's claim on the bitmaps it names, checked against
// the numbering rules; the steps that plan the pictures from the claims follow in walk_*.cpp.
#include "walk.h"

#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "walk_steps.h"

namespace artwork::planning {
namespace {

// Records that loop or run on are faults of the module; stop well past anything real.
constexpr int RECORD_LIMIT = 4096;
constexpr int MAX_FRAMES = 11;
constexpr s32 LOWEST_ID = 10;
constexpr s32 HIGHEST_ID = 65535;   // resource ids are 16-bit

std::string name_of(const GaugeHeader& g, int entry) {
    return g.name ? std::string(g.name) : "gauge entry " + std::to_string(entry + 1);
}

std::string kind_words(u32 kind, int count) {
    switch (kind) {
    case cvt::ELEMENT_STATIC_IMAGE: return "a static image";
    case cvt::ELEMENT_NEEDLE: return "a needle";
    case cvt::ELEMENT_STRING: return "a string";
    case cvt::ELEMENT_SLIDER: return "a slider";
    case cvt::ELEMENT_ICON: return (count == 8 || count == 11 ? "an " : "a ") + std::to_string(count) + "-frame icon";
    case cvt::ELEMENT_MOVING_IMAGE: return "a moving image";
    case cvt::ELEMENT_SPRITE: return "a sprite";
    }
    return "an element of kind " + std::to_string(kind);
}

std::string where(const Use& u) {
    return kind_words(u.element->kind, u.count) + " of " + u.gauge_name + " (depth " + std::to_string(u.depth) + ")";
}

// Child areas in gauge pixels: a child's box is relative to its enclosing parent, a nested
// parent's box is already in gauge pixels. Parent boxes count too, for the gauge's height.
std::vector<Box> area_boxes(const GaugeHeader& g, std::vector<Box>& children) {
    std::vector<Box> parents;
    std::vector<std::pair<int, int>> origin;
    const cvt::MouseArea* a = g.mouse;
    for (int n = 0; a && n < RECORD_LIMIT; ++n, ++a) {
        if (a->kind == cvt::MOUSE_AREA_END) break;
        if (a->kind == cvt::MOUSE_AREA_PARENT) {
            origin.emplace_back(a->x, a->y);
            parents.push_back({a->x, a->y, a->width, a->height});
        } else if (a->kind == cvt::MOUSE_AREA_END_PARENT) {
            if (!origin.empty()) origin.pop_back();
        } else if (a->kind == cvt::MOUSE_AREA_CHILD) {
            auto [ox, oy] = origin.empty() ? std::pair{0, 0} : origin.back();
            children.push_back({ox + a->x, oy + a->y, a->width, a->height});
        }
    }
    return parents;
}

std::vector<const ElementBase*> chain_of(const GaugeHeader& g, const std::string& name,
                                         std::vector<std::string>& violations) {
    std::vector<const ElementBase*> chain;
    const ElementBase* e = g.elements ? g.elements[0] : nullptr;
    if (!e) violations.push_back(name + " has no root element");
    while (e) {
        if (chain.size() == RECORD_LIMIT) {
            violations.push_back(name + "'s element chain does not end");
            break;
        }
        chain.push_back(e);
        e = e->children ? e->children[0] : nullptr;
    }
    return chain;
}

// A lit chain is the root and one layer twice over, element by element of the same kind and
// picture (one drum may show another strip when lit); otherwise every element after the root is
// of the unlit layer.
int unlit_layer_end(const std::vector<const ElementBase*>& chain) {
    int n = static_cast<int>(chain.size());
    if (n < 3 || n % 2 == 0) return n - 1;
    int half = (n - 1) / 2;
    int other_pictures = 0;
    for (int i = 1; i <= half; ++i) {
        const ElementBase* a = chain[i];
        const ElementBase* b = chain[half + i];
        if (a->kind != b->kind) return n - 1;
        if (a->bitmap_id != b->bitmap_id && ++other_pictures > 1) return n - 1;
        if (a->kind == cvt::ELEMENT_ICON &&
            reinterpret_cast<const cvt::ElementIcon*>(a)->frame_count !=
                reinterpret_cast<const cvt::ElementIcon*>(b)->frame_count)
            return n - 1;
    }
    return half;
}

int bitmaps_taken(const ElementBase& e) {
    switch (e.kind) {
    case cvt::ELEMENT_ICON: return static_cast<int>(reinterpret_cast<const cvt::ElementIcon&>(e).frame_count);
    case cvt::ELEMENT_MOVING_IMAGE:
    case cvt::ELEMENT_SPRITE: return 2;
    case cvt::ELEMENT_STRING: return 0;
    default: return 1;
    }
}

// Two elements naming one id must mean the same bitmaps by it. A one-frame icon may show a
// static image's picture: an invisible gauge's trigger icon shows its black background.
bool same_picture(const ElementBase& a, int a_count, const ElementBase& b, int b_count) {
    if (a.kind == b.kind) return a_count == b_count;
    auto still = [](const ElementBase& e, int count) {
        return e.kind == cvt::ELEMENT_STATIC_IMAGE || (e.kind == cvt::ELEMENT_ICON && count == 1);
    };
    return still(a, a_count) && still(b, b_count);
}

// The backlight overlay of an instrument face: a three-frame icon over the whole face, first
// in each layer of a lit chain; frame 0 is the light off.
bool face_overlay(const ElementBase& e, int depth, int unlit_end, int chain_length) {
    bool lit_chain = unlit_end < chain_length - 1;
    return lit_chain && e.kind == cvt::ELEMENT_ICON && reinterpret_cast<const cvt::ElementIcon&>(e).frame_count == 3 &&
           e.x == 0 && e.y == 0 && (depth == 1 || depth == unlit_end + 1);
}

// Walks the gauges in order, stopping at the first null: each element's claim on its bitmaps,
// and the numbering rules the records break.
std::vector<GaugeWalk> walk_gauges(std::span<GaugeHeader* const> gauges, Claims& claims, Plan& plan) {
    std::vector<Use> off_grid;       // ids that are not multiples of 10
    std::vector<GaugeWalk> walks;

    for (std::size_t gi = 0; gi < gauges.size() && gauges[gi]; ++gi) {
        const GaugeHeader& g = *gauges[gi];
        GaugeWalk w{&g, name_of(g, static_cast<int>(gi)), {}, {}, {}, 0};
        w.chain = chain_of(g, w.name, plan.violations);
        w.parents = area_boxes(g, w.areas);
        int unlit_end = w.unlit_end = unlit_layer_end(w.chain);
        for (int depth = 0; depth < static_cast<int>(w.chain.size()); ++depth) {
            const ElementBase& e = *w.chain[depth];
            ++plan.elements;
            Use u{&e, &g, w.name, depth, bitmaps_taken(e), false, false};
            std::string at = w.name + " (depth " + std::to_string(depth) + ")";
            if (e.kind > cvt::ELEMENT_SPRITE) {
                plan.violations.push_back(at + " has an element of unknown kind " + std::to_string(e.kind));
                continue;
            }
            if (e.kind == cvt::ELEMENT_STRING) {
                if (e.bitmap_id != -1)
                    plan.violations.push_back(at + ": a string names bitmap " + std::to_string(e.bitmap_id) + ", not -1");
                continue;
            }
            if (depth == 0 && e.kind != cvt::ELEMENT_STATIC_IMAGE)
                plan.violations.push_back(at + ": the root is " + kind_words(e.kind, u.count) + ", not a static image");
            if (e.kind == cvt::ELEMENT_ICON && (u.count < 1 || u.count > MAX_FRAMES)) {
                plan.violations.push_back(at + ": an icon of " + std::to_string(u.count) + " frames (1 to 11)");
                continue;
            }
            if (e.bitmap_id < LOWEST_ID || e.bitmap_id + u.count - 1 > HIGHEST_ID) {
                plan.violations.push_back(where(u) + " names bitmap " + std::to_string(e.bitmap_id) +
                                          ", outside 10 to 65535");
                continue;
            }
            // A lamp or legend with an off frame: at least two frames. One of switch type 0 shows
            // no frame when off (the marker lamp's three frames are three lit lamps).
            u.lamp = e.kind == cvt::ELEMENT_ICON && (e.image_flags & cvt::IMAGE_BRIGHT) && depth >= 1 &&
                     depth <= unlit_end && u.count >= 2 &&
                     reinterpret_cast<const cvt::ElementIcon&>(e).switch_type != 0;
            u.overlay = face_overlay(e, depth, unlit_end, int(w.chain.size()));
            // The host aims a needle's east at its scale table's points.
            if (e.kind == cvt::ELEMENT_NEEDLE && reinterpret_cast<const cvt::ElementNeedle&>(e).scale &&
                e.pivot_x <= e.pivot_y)
                plan.violations.push_back(where(u) + " reads a scale table, but its pivot (" + std::to_string(e.pivot_x) +
                                          ", " + std::to_string(e.pivot_y) + ") does not point its picture east");
            if (e.bitmap_id % 10 != 0) {
                off_grid.push_back(u);
                continue;
            }
            auto [it, fresh] = claims.try_emplace(e.bitmap_id, Claim{u, u.lamp, u.overlay});
            if (fresh) continue;
            Claim& c = it->second;
            if (!same_picture(*c.first.element, c.first.count, e, u.count)) {
                plan.violations.push_back("bitmap " + std::to_string(e.bitmap_id) + " is " + where(c.first) +
                                          " and " + where(u));
                continue;
            }
            c.lamp = c.lamp || u.lamp;
            c.overlay = c.overlay || u.overlay;
        }
        walks.push_back(std::move(w));
    }

    // Distinct pictures never share a bitmap.
    const Claim* previous = nullptr;
    for (const auto& [id, c] : claims) {
        if (previous && previous->first.element->bitmap_id + previous->first.count > id)
            plan.violations.push_back("bitmaps of " + where(previous->first) + " from " +
                                      std::to_string(previous->first.element->bitmap_id) + " overlap " +
                                      where(c.first) + " from " + std::to_string(id));
        previous = &c;
    }
    // An id off the grid of tens only shows frames that another icon's pictures already hold.
    for (const Use& u : off_grid) {
        s32 id = u.element->bitmap_id;
        bool inside = false;
        if (u.element->kind == cvt::ELEMENT_ICON) {
            auto it = claims.upper_bound(id);
            if (it != claims.begin()) {
                const Claim& c = std::prev(it)->second;
                inside = c.first.element->kind == cvt::ELEMENT_ICON && id + u.count <= std::prev(it)->first + c.first.count;
            }
        }
        if (!inside)
            plan.violations.push_back(where(u) + " names bitmap " + std::to_string(id) +
                                      ", not a multiple of 10 nor frames of another icon");
    }
    return walks;
}

}  // namespace
}  // namespace artwork::planning

namespace artwork {

Plan plan_pictures(const cvt::LinkageRecord& linkage) {
    std::vector<cvt::GaugeHeader*> gauges;
    for (u32 i = 0; i < cvt::GAUGE_COUNT && linkage.gauges[i]; ++i) gauges.push_back(linkage.gauges[i]);
    return plan_pictures(gauges);
}

Plan plan_pictures(std::span<cvt::GaugeHeader* const> gauges) {
    Plan plan;
    planning::Claims claims;
    std::vector<planning::GaugeWalk> walks = planning::walk_gauges(gauges, claims, plan);

    // Pictures of the elements first; the backgrounds take their heights from them, and the
    // face overlays their sizes from the backgrounds.
    planning::Sized sized = planning::size_pictures(walks, claims);
    planning::Backgrounds backgrounds = planning::plan_backgrounds(walks, claims, sized);
    planning::plan_looks(claims, sized, backgrounds, plan.pictures);
    // One picture needs but sixteen colours: the smallest black background.
    Picture* smallest = nullptr;
    for (Picture& p : plan.pictures)
        if (p.look == Look::background && p.black && (!smallest || p.width * p.height < smallest->width * smallest->height))
            smallest = &p;
    if (smallest) smallest->bits = 4;
    plan.gauges = static_cast<int>(walks.size());
    return plan;
}

}  // namespace artwork
