// The pictures the module's records name: walked from the gauge table, checked against the
// numbering rules, each with the size and look of the picture generated for it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "frame/records.h"

namespace artwork {

using cvt::s32;
using cvt::u32;

enum class Look {
    background,   // a gauge's root picture
    frame,        // frame `frame` of an icon of `frames`
    face,         // frame `frame` of an instrument face's backlight overlay: off, dim, bright
    needle,
    strip,        // a moving image's strip: `bands_x` by `bands_y` digit bands
    card,         // the picture a sprite moves and turns
    window,       // the window a strip or card shows through
    slider,
    still,        // a static image that is not a root
};

struct Picture {
    s32 id = 0;
    Look look = Look::still;
    int frame = 0, frames = 1;
    int bands_x = 1, bands_y = 1;
    int width = 0, height = 0;
    bool black = false;       // wholly black: nothing shown
    bool lamp = false;        // glows by itself (an icon bright in the unlit layer)
    std::string gauge;        // the first gauge that names it
};

struct Plan {
    std::vector<Picture> pictures;          // one per bitmap id, ascending
    std::vector<std::string> violations;    // numbering rules broken by the records
    int gauges = 0;
    int elements = 0;
};

// Walks the gauges in order, stopping at the first null.
Plan plan_pictures(std::span<cvt::GaugeHeader* const> gauges);
// The gauge table of Linkage: its 120 entries, or fewer where a null comes first.
Plan plan_pictures(const cvt::LinkageRecord& linkage);

}  // namespace artwork
