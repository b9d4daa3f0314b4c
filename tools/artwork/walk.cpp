#include "walk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>
#include <utility>

#include "legends.h"
#include "resources/pictures.h"

namespace artwork {
namespace {
using cvt::ElementBase;
using cvt::GaugeHeader;

// Records that loop or run on are faults of the module; stop well past anything real.
constexpr int RECORD_LIMIT = 4096;
constexpr int MAX_FRAMES = 11;
constexpr s32 LOWEST_ID = 10;
constexpr s32 HIGHEST_ID = 65535;   // resource ids are 16-bit
constexpr int MAX_SIDE = 4096;

// Shared lamps whose lit picture is frame 0; their dark frame is the last one.
constexpr s32 lit_at_frame_0[] = {cvt::pictures::AMBER_LAMP, cvt::pictures::RED_LAMP};

// One element's claim on the bitmaps from its id on.
struct Use {
    const ElementBase* element;
    const GaugeHeader* gauge;
    std::string gauge_name;
    int depth;
    int count;        // bitmaps taken: id .. id + count - 1
    bool lamp;        // an icon that glows by itself in the unlit layer
    bool overlay;     // the instrument face's backlight, first of each layer
};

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

std::vector<std::string> split_words(std::string_view words) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t bar; (bar = words.find('|', from)) != std::string_view::npos; from = bar + 1)
        out.emplace_back(words.substr(from, bar - from));
    out.emplace_back(words.substr(from));
    return out;
}

// A dial's words from its sheet: "value=word" at a value, a plain word spaced in turn, "r:" before
// a word marks it red; "g:from..to" is an arc. Needles of one picture that read different scales
// take the groups between ';' in the order they stand in the gauge, the last group the rest.
std::string_view words_of_needle(std::string_view words, int needle) {
    for (int k = 0; k < needle; ++k) {
        std::size_t semi = words.find(';');
        if (semi == std::string_view::npos) break;
        words.remove_prefix(semi + 1);
    }
    return words.substr(0, words.find(';'));
}

// "g:200..600": green from 200 to 600; "a:" amber, "r:" red.
bool arc_of(const std::string& w, Arc& arc) {
    static const std::pair<char, Tint> tints[] = {{'g', Tint::green}, {'a', Tint::amber}, {'r', Tint::red}};
    std::size_t dots = w.find("..");
    if (w.size() < 5 || w[1] != ':' || w.find('=') != std::string::npos || dots == std::string::npos) return false;
    for (auto [c, t] : tints)
        if (w[0] == c) {
            arc = {std::strtod(w.substr(2, dots - 2).c_str(), nullptr), std::strtod(w.substr(dots + 2).c_str(), nullptr), t};
            return true;
        }
    return false;
}

std::vector<Label> dial_labels(std::string_view words, int needle) {
    std::vector<Label> labels;
    Arc arc;
    for (const std::string& w : split_words(words_of_needle(words, needle))) {
        if (arc_of(w, arc)) continue;
        std::size_t eq = w.find('=');
        Label l = eq == std::string::npos ? Label{0, w, true}
                                          : Label{std::strtod(w.substr(0, eq).c_str(), nullptr), w.substr(eq + 1), false};
        if (l.text.starts_with("r:")) l.text.erase(0, 2), l.red = true;
        labels.push_back(l);
    }
    return labels;
}

std::vector<Arc> dial_arcs(std::string_view words, int needle) {
    std::vector<Arc> arcs;
    Arc arc;
    for (const std::string& w : split_words(words_of_needle(words, needle)))
        if (arc_of(w, arc)) arcs.push_back(arc);
    return arcs;
}

// Two needles about one pivot read one scale when both turn full circles (a clock's hands) or
// every point of the shorter scale stands on a point of the longer (an altimeter's pointers, a
// bug on its needle's scale); otherwise each has a scale of its own.
bool reads_alike(const Dial& a, const Dial& b) {
    auto angles = [](const Dial& d) {
        std::vector<double> out;
        for (const Mark& m : d.marks) out.push_back(std::atan2(m.x - d.x, -(m.y - d.y)));
        return out;
    };
    auto apart = [](double u, double v) { return std::abs(std::remainder(u - v, 2 * std::numbers::pi)); };
    auto circles = [&](const std::vector<double>& an) {
        return an.size() >= 2 && std::all_of(an.begin(), an.end(), [&](double t) { return apart(t, an.front()) < std::numbers::pi / 4; });
    };
    std::vector<double> shorter = angles(a), longer = angles(b);
    if (shorter.size() > longer.size()) std::swap(shorter, longer);
    if (circles(shorter) && circles(longer)) return true;
    return std::all_of(shorter.begin(), shorter.end(), [&](double t) {
        return std::any_of(longer.begin(), longer.end(), [&](double u) { return apart(t, u) < 0.05; });
    });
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

// ---- sizes ----------------------------------------------------------------------------------

constexpr int BAND_WIDTH = 14, BAND_HEIGHT = 20;
// How much further than its dial's radius a bug reaches: its block stands clear outside the ticks.
constexpr int BUG_BEYOND_TICKS = 13;

int side(int v) { return std::clamp(v, 1, MAX_SIDE); }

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

// The mouse area that starts where a button's legend stands and reaches past it: the button's
// cap, when a shared legend is smaller than this panel's button.
const Box* cap_of(const ElementBase& e, const Picture& legend, const std::vector<Box>& areas) {
    for (const Box& a : areas)
        if (a.x == e.x && a.y == e.y && (a.width > legend.width || a.height > legend.height)) return &a;
    return nullptr;
}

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
    // A drum whose numbers are spelled out, as wide as its longest.
    if (art && art->control == Control::drum) {
        std::size_t longest = 1;
        for (const std::string& w : p.words) longest = std::max(longest, w.size() - (w.starts_with('.') ? 1 : 0));
        p.width = BAND_WIDTH * static_cast<int>(longest);
    }
    if (art && art->width > 0) p.width = art->width;   // as wide as its window
    p.height = BAND_HEIGHT + int(std::lround(BAND_HEIGHT * p.span / step));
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

struct Claim {
    Use first;
    bool lamp = false;
    bool overlay = false;
};

}  // namespace

Plan plan_pictures(const cvt::LinkageRecord& linkage) {
    std::vector<GaugeHeader*> gauges;
    for (u32 i = 0; i < cvt::GAUGE_COUNT && linkage.gauges[i]; ++i) gauges.push_back(linkage.gauges[i]);
    return plan_pictures(gauges);
}

Plan plan_pictures(std::span<GaugeHeader* const> gauges) {
    Plan plan;
    std::map<s32, Claim> claims;     // by id, multiples of 10
    std::vector<Use> off_grid;       // ids that are not
    struct GaugeWalk {
        const GaugeHeader* gauge;
        std::string name;
        std::vector<const ElementBase*> chain;
        std::vector<Box> areas, parents;
        int unlit_end = 0;
    };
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

    // Pictures of the elements first; the backgrounds take their heights from them, and the
    // face overlays their sizes from the backgrounds.
    std::map<const ElementBase*, Picture> sized;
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
    }
    auto picture_of = [&](const ElementBase* e) -> const Picture* {
        auto it = claims.find(e->bitmap_id);
        if (it == claims.end()) return nullptr;
        auto s = sized.find(it->second.first.element);
        return s == sized.end() ? nullptr : &s->second;
    };

    auto is_pointer = [](const ElementBase* e) {
        const Art* a = art_of(e->bitmap_id);
        return a && a->control == Control::pointer;
    };
    auto is_lamp = [&](const ElementBase* e) {
        auto it = claims.find(e->bitmap_id);
        return it != claims.end() && it->second.lamp;
    };

    std::map<s32, std::pair<int, int>> background_size;   // width, height
    std::map<s32, bool> background_shows;                  // some gauge draws a picture over it
    std::map<s32, std::vector<Dial>> dials_of;             // by background
    std::map<s32, std::vector<Socket>> sockets_of;
    std::map<s32, std::vector<Box>> areas_of;
    std::map<s32, std::vector<Box>> covers_of;
    for (const GaugeWalk& w : walks) {
        if (w.chain.empty()) continue;
        s32 id = w.chain[0]->bitmap_id;
        const Art* art = art_of(id);
        bool drawn_over = std::any_of(w.chain.begin() + 1, w.chain.end(), [id](const ElementBase* e) {
            return e->kind != cvt::ELEMENT_STRING && e->bitmap_id != id;
        }) || (art && art->control == Control::start_screen);
        background_shows[id] = background_shows[id] || drawn_over;
        int bottom = 0;
        for (std::size_t d = 1; d < w.chain.size(); ++d) bottom = std::max(bottom, bottom_of(*w.chain[d], picture_of(w.chain[d])));
        for (const Box& b : w.areas) bottom = std::max(bottom, b.y + b.height);
        for (const Box& b : w.parents) bottom = std::max(bottom, b.y + b.height);
        int width = side(static_cast<int>(w.gauge->width));
        // A picture that shows nothing is as large as what lies on it, and no smaller than
        // the width of a small gauge.
        int height = !drawn_over ? std::max(bottom, std::min(width, 20))
                     : bottom > 0 ? bottom + 6
                                  : width * 3 / 4;
        background_size.try_emplace(id, width, side(std::max(20, height)));
        areas_of.try_emplace(id, w.areas);

        // The unlit layer's needles get their dials, its lamps and buttons their faces.
        std::map<s32, int> needles_of;   // needles of each picture so far
        for (int d = 1; d <= w.unlit_end && d < static_cast<int>(w.chain.size()); ++d) {
            const ElementBase* e = w.chain[d];
            if (e->kind == cvt::ELEMENT_ICON || e->kind == cvt::ELEMENT_STATIC_IMAGE)
                if (const Picture* p = picture_of(e); p && e->bitmap_id != id)
                    covers_of[id].push_back({e->x, e->y, p->width, p->height});
            if (e->kind == cvt::ELEMENT_NEEDLE && is_pointer(e)) continue;   // a knob's line, on no dial
            if (e->kind == cvt::ELEMENT_NEEDLE) {
                const auto& n = reinterpret_cast<const cvt::ElementNeedle&>(*e);
                // The dial reaches as far as its needle; a bug stands on the bezel beyond the ticks.
                const Art* art = art_of(e->bitmap_id);
                int reach = std::max(e->pivot_x, e->pivot_y) - (art && art->control == Control::bug ? BUG_BEYOND_TICKS : 0);
                Dial dial{double(e->x), double(e->y), double(reach), {}, {}, {}, art && art->control == Control::bank};
                for (u32 k = 0; n.scale && k < n.scale_points && k < 29; ++k) {
                    const cvt::NeedleScalePoint& pt = n.scale[k];
                    dial.marks.push_back({double(pt.x), double(pt.y), pt.value});
                }
                if (art && art->control == Control::scale) {
                    dial.labels = dial_labels(art->words, needles_of[e->bitmap_id]);
                    dial.arcs = dial_arcs(art->words, needles_of[e->bitmap_id]);
                }
                ++needles_of[e->bitmap_id];
                auto& list = dials_of[id];
                Dial* same = nullptr;
                for (Dial& o : list)
                    if (!same && o.x == dial.x && o.y == dial.y && reads_alike(o, dial)) same = &o;
                if (!same) {
                    for (Dial& o : list)
                        if (o.x == dial.x && o.y == dial.y) o.shared_face = dial.shared_face = true;
                    list.push_back(dial);
                } else {
                    // Needles about one pivot that read one scale share its dial: it takes the
                    // longest scale and the words given.
                    if (dial.marks.size() > same->marks.size()) same->marks = dial.marks;
                    same->radius = std::max(same->radius, dial.radius);
                    if (same->labels.empty()) same->labels = dial.labels;
                    if (same->arcs.empty()) same->arcs = dial.arcs;
                }
            } else if (e->kind == cvt::ELEMENT_ICON && ((e->image_flags & cvt::IMAGE_BRIGHT) || is_lamp(e))) {
                // A lamp's picture shows nothing when dark, also where this gauge's copy of it
                // does not glow.
                const Picture* p = picture_of(e);
                const Art* a = art_of(e->bitmap_id);
                if (!p || !a) continue;
                if (a->control == Control::legends) {
                    std::vector<std::string> words = split_words(a->words);
                    for (std::size_t k = 0; k < p->parts.size(); ++k) {
                        const Box& b = p->parts[k];
                        sockets_of[id].push_back({{e->x + b.x, e->y + b.y, b.width, b.height}, Control::button,
                                                  k < words.size() ? words[k] : "", a->tint});
                    }
                } else if (a->control == Control::arrow) {
                    sockets_of[id].push_back({{e->x, e->y, p->width, p->height}, Control::lamp, "", a->tint});
                } else if (a->control == Control::dot) {
                    sockets_of[id].push_back({{e->x, e->y, p->width, p->height}, Control::dot, "", a->tint});
                } else if (a->control == Control::lamp || a->control == Control::button) {
                    // A button larger than its legend: its cap, with the legend's window on it.
                    if (a->control == Control::button)
                        if (const Box* cap = cap_of(*e, *p, w.areas))
                            sockets_of[id].push_back({*cap, Control::button, "", a->tint});
                    sockets_of[id].push_back({{e->x, e->y, p->width, p->height}, a->control, std::string(a->words), a->tint});
                }
            }
        }
    }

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
            p.look = Look::background;
            std::tie(p.width, p.height) = background_size[id];
            p.black = !background_shows[id];
            p.dials = dials_of[id];
            p.sockets = sockets_of[id];
            p.covers = covers_of[id];
            for (const Placard& pl : placards_of(id)) p.placards.push_back({pl.box, std::string(pl.words), pl.face});
            if (p.control == Control::start_screen) p.parts = areas_of[id];
            // The start screen's picture is true colour.
            if (p.control == Control::start_screen) p.bits = 24;
            plan.pictures.push_back(p);
            continue;
        }
        if (c.overlay) {
            p.look = Look::face;
            p.frames = c.first.count;
            std::tie(p.width, p.height) = background_size[c.first.gauge->elements[0]->bitmap_id];
            p.dials = dials_of[c.first.gauge->elements[0]->bitmap_id];
            for (int k = 0; k < p.frames; ++k) {
                Picture f = p;
                f.id = id + k;
                f.frame = k;
                f.black = k == 0;
                plan.pictures.push_back(f);
            }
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
                plan.pictures.push_back(f);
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
            constexpr int COMPASS_WINDOW = 51;
            bool compass_strip = e.kind == cvt::ELEMENT_MOVING_IMAGE && p.control == Control::compass;
            if (compass_strip) {
                p.width = 360 + COMPASS_WINDOW;
                p.height = BAND_HEIGHT;
                p.bands_y = 1;
            }
            if (e.kind == cvt::ELEMENT_SPRITE) p.step = std::abs(reinterpret_cast<const cvt::ElementSprite&>(e).scale_y);
            plan.pictures.push_back(p);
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
                // A strip of several digits a band is seen through a window as wide as it.
                window.width = compass_strip                              ? COMPASS_WINDOW
                               : art && art->width > 0                    ? art->width
                               : art && art->control == Control::drum ? p.width
                                                                      : BAND_WIDTH;
                window.height = BAND_HEIGHT;
            }
            plan.pictures.push_back(window);
            continue;
        }
        case cvt::ELEMENT_NEEDLE:
            p.look = Look::needle;
            p.pivot_x = e.pivot_x, p.pivot_y = e.pivot_y;
            p.east = e.pivot_x > e.pivot_y;
            break;
        case cvt::ELEMENT_SLIDER: p.look = Look::slider; break;
        default: p.look = Look::still;
        }
        plan.pictures.push_back(p);
    }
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
