// The dials under the needles: the scale table's points, the words and coloured arcs a sheet
// gives them, and the needles about one pivot that share a dial.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>

#include "walk_steps.h"

namespace artwork::planning {
namespace {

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
    std::size_t dots = w.find("..");
    std::optional<Tint> tint = tint_prefix(w);
    if (w.size() < 5 || !tint || w.find('=') != std::string::npos || dots == std::string::npos) return false;
    arc = {std::strtod(w.substr(2, dots - 2).c_str(), nullptr), std::strtod(w.substr(dots + 2).c_str(), nullptr), *tint};
    return true;
}

std::vector<Label> dial_labels(std::string_view words, int needle) {
    std::vector<Label> labels;
    Arc arc;
    for (const std::string& w : split_words(words_of_needle(words, needle))) {
        if (arc_of(w, arc)) continue;
        std::size_t eq = w.find('=');
        Label l = eq == std::string::npos ? Label{0, w, true}
                                          : Label{std::strtod(w.substr(0, eq).c_str(), nullptr), w.substr(eq + 1), false};
        if (tint_prefix(l.text) == Tint::red) l.text.erase(0, 2), l.red = true;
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

}  // namespace

void add_dial(std::vector<Dial>& dials, const ElementBase& e, int needle) {
    const auto& n = reinterpret_cast<const cvt::ElementNeedle&>(e);
    // The dial reaches as far as its needle; a bug stands on the bezel beyond the ticks.
    const Art* art = art_of(e.bitmap_id);
    if (art && art->control == Control::bank) return;   // its scale is the sphere window's
    int reach = std::max(e.pivot_x, e.pivot_y) - (art && art->control == Control::bug ? BUG_BEYOND_TICKS : 0);
    Dial dial{double(e.x), double(e.y), double(reach), {}, {}, {}, false, {}};
    for (u32 k = 0; n.scale && k < n.scale_points && k < 29; ++k) {
        const cvt::NeedleScalePoint& pt = n.scale[k];
        dial.marks.push_back({double(pt.x), double(pt.y), pt.value});
    }
    if (art && art->control == Control::scale) {
        dial.labels = dial_labels(art->words, needle);
        dial.arcs = dial_arcs(art->words, needle);
    }
    Dial* same = nullptr;
    for (Dial& o : dials)
        if (!same && o.x == dial.x && o.y == dial.y && reads_alike(o, dial)) same = &o;
    if (!same) {
        for (Dial& o : dials)
            if (o.x == dial.x && o.y == dial.y) o.shared_face = dial.shared_face = true;
        dials.push_back(dial);
    } else {
        // Needles about one pivot that read one scale share its dial: it takes the
        // longest scale and the words given.
        if (dial.marks.size() > same->marks.size()) same->marks = dial.marks;
        same->radius = std::max(same->radius, dial.radius);
        if (same->labels.empty()) same->labels = dial.labels;
        if (same->arcs.empty()) same->arcs = dial.arcs;
    }
}

}  // namespace artwork::planning
