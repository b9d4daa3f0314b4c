// The steps of the walk and what they share: the walk over the gauge table claims each picture
// id for the first element that names it; the sizes come from the elements and the mouse areas,
// the backgrounds take theirs from what lies on them, and every claim then gets its pictures.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "legends.h"
#include "walk.h"

namespace artwork::planning {
using cvt::ElementBase;
using cvt::GaugeHeader;

constexpr int MAX_SIDE = 4096;
constexpr int BAND_WIDTH = 14, BAND_HEIGHT = 20;
constexpr int COMPASS_WINDOW = 51;   // a compass strip's window: a quarter turn, a degree a pixel
// How much further than its dial's radius a bug reaches: its block stands clear outside the ticks.
constexpr int BUG_BEYOND_TICKS = 13;

inline int side(int v) { return std::clamp(v, 1, MAX_SIDE); }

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

struct Claim {
    Use first;
    bool lamp = false;
    bool overlay = false;
};
using Claims = std::map<s32, Claim>;   // by id, multiples of 10

// A gauge as the walk found it: its element chain, its mouse areas in gauge pixels (and its
// parent areas' boxes), and where its unlit layer ends.
struct GaugeWalk {
    const GaugeHeader* gauge;
    std::string name;
    std::vector<const ElementBase*> chain;
    std::vector<Box> areas, parents;
    int unlit_end = 0;
};

// The pictures of the elements that claim them, sized.
using Sized = std::map<const ElementBase*, Picture>;
// The sized picture an element shows: that of the element that claims its id.
Picture* picture_of(const Claims& claims, Sized& sized, const ElementBase* e);

// What each background holds, by its id.
struct Backgrounds {
    std::map<s32, std::pair<int, int>> size;   // width, height
    std::map<s32, bool> shows;                  // some gauge draws a picture over it
    std::map<s32, std::vector<Dial>> dials;
    std::map<s32, std::vector<Socket>> sockets;
    std::map<s32, std::vector<Box>> areas;
    std::map<s32, std::vector<Box>> covers;
};

// A sheet's words, frame by frame: "a|b|c".
inline std::vector<std::string> split_words(std::string_view words) { return split(words, '|'); }

// walk_sizes.cpp: the elements' pictures, from their records and the mouse areas.
Sized size_pictures(const std::vector<GaugeWalk>& walks, const Claims& claims);
// walk_dials.cpp: a needle's dial on its background's list, or its share of one there. `needle`
// counts the needles of its picture before it in the gauge, which read the sheet's first scales.
void add_dial(std::vector<Dial>& dials, const ElementBase& e, int needle);
// walk_backgrounds.cpp: the backgrounds' sizes and what lies on them, then their pictures and
// the face overlays' frames.
Backgrounds plan_backgrounds(const std::vector<GaugeWalk>& walks, const Claims& claims, Sized& sized);
void plan_background(Picture p, Backgrounds& backgrounds, std::vector<Picture>& out);
void plan_face(Picture p, const Use& first, Backgrounds& backgrounds, std::vector<Picture>& out);
// walk_looks.cpp: the width of the window a moving image's strip shows through, by its sheet's
// row (none: a band's); every claim's pictures, in the order of their ids.
int strip_window_width(const Art* art);
void plan_looks(const Claims& claims, Sized& sized, Backgrounds& backgrounds, std::vector<Picture>& out);

}  // namespace artwork::planning
