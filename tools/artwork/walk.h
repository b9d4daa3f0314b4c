// The pictures the module's records name: walked from the gauge table, checked against the
// numbering rules, each with the size and look of the picture generated for it.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "frame/records.h"

namespace artwork {

using cvt::s32;
using cvt::u32;

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

// What an icon's frames show: the control a pilot sees.
enum class Control {
    plain,        // a plate, frame by frame
    toggle,       // a bat-handle toggle; `words` gives each frame's position: up, centre, down
    guard,        // a hinged cover over a switch: closed, open
    knob,         // a rotary knob; `words` names each frame's position around it, or only turns
                  // it: "left", "centre", "right"
    lamp,         // a lamp or lit legend; `words` gives each frame's legend ("" dark)
    button,       // a push button's cap; `words` as for a lamp
    dot,          // a small round lamp, alone or in a push button's cap; `words` "" dark, else lit
    legends,      // lit legends of the buttons in `parts`, one word each
    window,       // a display window; `words` gives each frame's text
    arrow,        // a lit arrow; `words` its direction: up, left, right
    start_screen, // the start screen; `words` the rows of presets
    lever,        // a lever in its slot, frame 0 at the bottom; `words` names each frame's detent
    gang,         // toggles side by side on one bar, moving as one; `words` as for a toggle
    flag,         // a flag or cover over a window; each frame's `words`: "" nothing shown, "X" the
                  // window crossed out, "X:words" the words struck through, else lettered on the flag
    handle,       // a fire handle; `words` gives each frame's look: stowed, lit, turned
    drum,         // digits on a drum: an icon's frames or a strip's bands, `words` one number each
    compass,      // a compass card turned by a sprite, or a compass strip moved along
    disk,         // a plain disk turned by a sprite
    bar,          // a course deviation bar turned and moved by a sprite
    sphere,       // an attitude sphere moved and turned by a sprite: sky over ground, a pitch
                  // ladder; its window the round opening, the bank scale and the miniature aircraft
    bug,          // a bug on a dial's rim, turned as a needle
    pole,         // a barber pole: a red and white striped pointer
    bearing,      // a bearing pointer across a card, head and tail; `words` "single" or "double" bar
    course,       // a course arrow across a card, clear at the middle where the deviation bar moves
    bank,         // a bank pointer: a triangle at the rim, below the bank scale
    aircraft,     // the fixed aircraft symbol at a card's middle
    scale,        // the words of a needle's dial: "value=word" stands at that value; on a dial of
                  // a full turn (a clock's) plain words stand evenly round it from its first point;
                  // "value=r:word" a red mark; "g:from..to" (or "a:", "r:") a coloured arc along the
                  // scale; needles of one picture on different scales take the groups between ';'
                  // in chain order
    pointer,      // the line on a knob that a needle turns: no dial under it, the knob painted on the panel
};

enum class Tint { white, amber, green, red, blue, magenta };

// The colour a leading "a:", "g:", "w:", "r:" or "b:" gives the words after it.
inline std::optional<Tint> tint_prefix(std::string_view words) {
    static constexpr std::pair<char, Tint> prefixes[] = {
        {'a', Tint::amber}, {'g', Tint::green}, {'w', Tint::white}, {'r', Tint::red}, {'b', Tint::blue}};
    if (words.size() >= 2 && words[1] == ':')
        for (auto [c, t] : prefixes)
            if (words[0] == c) return t;
    return std::nullopt;
}

// The pieces of `words` between the `at`s: "a|b|" is "a", "b" and "".
inline std::vector<std::string> split(std::string_view words, char at) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t next; (next = words.find(at, from)) != std::string_view::npos; from = next + 1)
        out.emplace_back(words.substr(from, next - from));
    out.emplace_back(words.substr(from));
    return out;
}

// A scale point of a needle, in the picture's pixels.
struct Mark {
    double x = 0, y = 0, value = 0;
};
// A word on a dial: at `value`, or, when `spaced`, the next of the words spaced evenly round it.
struct Label {
    double value = 0;
    std::string text;
    bool spaced = false;
    bool red = false;   // "r:word": a red mark, as at a limit
};
// A coloured band along a dial's scale, between two of its values.
struct Arc {
    double from = 0, to = 0;
    Tint tint = Tint::green;
};
// What of a gauge lies over its panel where the host draws it: a picture, a drum's or a text's
// window, a control's face painted on the panel; a card's window is round, the circle in its box.
struct Cover {
    Box box;
    bool round = false;
};
// A dial under a needle: its pivot and the scale table's points, and the words its sheet gives
// (none: the scale's own values). A needle about the pivot of another that reads a scale of its
// own has a dial of its own, drawn on the other's face.
struct Dial {
    double x = 0, y = 0, radius = 0;
    std::vector<Mark> marks;
    std::vector<Label> labels;
    std::vector<Arc> arcs;
    bool shared_face = false;   // one of several scales about one pivot, on one face
    std::vector<Cover> covers;  // what else of its gauge lies over the panel: the words stand clear
};
// The unlit face of a lamp or button, painted on the panel under it.
struct Socket {
    Box box;
    Control control = Control::lamp;
    std::string words;
    Tint tint = Tint::white;
    int row = 0;   // from 1: a row of buttons whose legends one picture lights, words in one size
};

// Words engraved on a panel beside its controls.
struct Engraving {
    Box box;
    std::string words;
    Control face = Control::plain;   // knob, button or window: a control's face painted in the box
};

enum class Look {
    background,   // a gauge's root picture
    frame,        // frame `frame` of an icon of `frames`
    face,         // frame `frame` of an instrument face's backlight overlay: off, dim, bright
    needle,
    strip,        // a moving image's strip: `bands_y` numbers, `step` apart in value
    card,         // the picture a sprite moves and turns
    window,       // the window a strip or card shows through
    slider,
    still,        // a static image that is not a root
};

struct Picture {
    s32 id = 0;
    Look look = Look::still;
    int frame = 0, frames = 1;
    int bands_y = 1;
    int width = 0, height = 0;
    bool black = false;       // wholly black: nothing shown
    bool lamp = false;        // glows by itself (an icon bright in the unlit layer)
    std::string gauge;        // the first gauge that names it
    int bits = 8;             // 8: palette, 24: true colour, 4: sixteen colours
    Control control = Control::plain;
    Tint tint = Tint::white;
    std::vector<std::string> words;   // by frame, by part or by row, as the control says
    std::vector<Box> parts;           // the mouse areas the picture covers, in its pixels
    std::vector<Dial> dials;          // a background's or a face overlay's dials
    std::vector<Socket> sockets;      // a background's unlit lamp and button faces
    std::vector<Engraving> placards;  // a background's engraved words
    std::vector<Box> covers;          // what a background's unlit layer draws over it
    double span = 9;                  // a strip's value span (maximum - minimum)
    double step = 1;                  // the value from one of a strip's numbers to the next; a
                                      // sphere's pixels a degree of pitch
    int window = 20;                  // the height of the window a strip shows through
    // A needle's pivot in its picture, at its middle; the picture points east from it when the
    // pivot lies further along than down (every needle with a scale table), else up.
    int pivot_x = 0, pivot_y = 0;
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
