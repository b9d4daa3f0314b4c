/*
 * Turns the cockpit's state into text. Events are reported from the counters in Seen onward, and
 * the counters then move on, so an entry is told once per Seen. Tracing compares each element's
 * text with the one kept in Trace, prints the differences and adds the news, and so has to run
 * once after each update. The description of a single gauge reads the cockpit afresh and touches
 * neither record.
 */
#include "report.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "area_names.h"
#include "names.h"
#if defined(_WIN32)
#include "sound_watch_windows.h"
#else
#include "platform.h"
#endif

namespace program {
using namespace cvt;

namespace {
// The array is indexed by kind, so its order must follow the ELEMENT_ numbers.
const char* kind_name(u32 kind) {
    static const char* names[] = {"static", "needle", "string", "slider", "icon", "moving", "sprite"};
    return kind <= ELEMENT_SPRITE ? names[kind] : "?";
}

// The sound manager makes one buffer per sound, in sound order, each time it is installed. A sound
// that fails to load stops it with a message, and a buffer the device refuses is left out: from
// then on a buffer's place no longer names its sound.
std::string sound_of(int buffer) {
#if defined(_WIN32)
    const bool in_order = host::sound_watch::messages().empty() && host::sound_watch::buffers().size() % SOUND_COUNT == 0;
#else
    const bool in_order = host::platform::message_boxes().empty() && host::platform::buffers_made() % SOUND_COUNT == 0;
#endif
    // With no message and a whole number of sets made, the remainder is the sound's index even
    // after a second install: with 10 sounds and 20 buffers, buffer 13 is sound 3.
    if (!in_order) return "buffer " + std::to_string(buffer);
    return name_of(sound_names(), u32(buffer) % SOUND_COUNT);
}

std::string seconds(double at) {
    char out[32];
    std::snprintf(out, sizeof out, "%.2f s", at);
    return out;
}

// The shortest text that reads back as the same double; alike on both hosts.
std::string number_text(f64 v) {
    // The shortest form of a double takes at most 24 characters, so the buffer always suffices and
    // the error code needs no check.
    char out[32];
    return std::string(out, std::to_chars(out, out + sizeof out, v).ptr);
}

// Prints the bits as 16 hex digits, 1.0 as 3ff0000000000000. They go out in two halves because
// unsigned long has only 32 bits on Windows.
std::string bits_of(f64 v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    char out[20];
    std::snprintf(out, sizeof out, "%08lx%08lx", static_cast<unsigned long>(b >> 32), static_cast<unsigned long>(b & 0xFFFFFFFFu));
    return out;
}

// How many values c.shown holds for a kind: x and y for the sliding ones, and the angle as a third
// for a sprite.
int axes(u32 kind) {
    switch (kind) {
        case ELEMENT_SLIDER:
        case ELEMENT_MOVING_IMAGE: return 2;
        case ELEMENT_SPRITE: return 3;
        default: return 1;
    }
}

// What an element shows: its values (or its text) and whether it is hidden.
std::string element_state(host::Cockpit& c, const std::string& gauge, int d, bool bits) {
    ElementBase* e = c.element(gauge, d);
    std::string s;
    if (e->kind == ELEMENT_STRING) {
        s.push_back('"');
        s += c.text(gauge, d);
        s.push_back('"');
    } else {
        for (int a = 0; a < axes(e->kind); ++a) {
            if (a) s.push_back(',');
            s += bits ? bits_of(c.shown(gauge, d, a)) : number_text(c.shown(gauge, d, a));
        }
    }
    if (c.hidden(gauge, d)) s += " hidden";
    return s;
}

const char* cursor_name(s32 cursor) {
    switch (cursor) {
        case CURSOR_NONE: return "none";
        case CURSOR_UP: return "up";
        case CURSOR_DOWN: return "down";
        case CURSOR_CLICK: return "click";
        default: return "?";
    }
}
}  // namespace

std::string news(host::Cockpit& c, Seen& seen) {
    std::string out;
    const auto& keys = c.key_events();
    for (; seen.keys < keys.size(); ++seen.keys)
        out += "  key event " + name_of(event_names(), keys[seen.keys].event) + " value " +
               std::to_string(keys[seen.keys].value) + "\n";
    const auto& panels = c.panel_calls();
    // Indexed by the call's op, so the order must match that enumeration.
    static const char* ops[] = {"open", "close", "toggle"};
    for (; seen.panels < panels.size(); ++seen.panels)
        out += std::string("  panel ") + ops[static_cast<int>(panels[seen.panels].op)] + " " +
               name_of(panel_names(), panels[seen.panels].panel) + "\n";
    // Both hosts count the buffers alike, in the order the module made them.
#if defined(_WIN32)
    const auto& starts = host::sound_watch::starts();
    for (; seen.sounds < starts.size(); ++seen.sounds)
        out += "  sound " + sound_of(starts[seen.sounds].buffer) + " at " + seconds(starts[seen.sounds].at) + "\n";
#else
    const auto& plays = host::platform::plays();
    // A play on a buffer that was already playing prints nothing, yet the counter still passes it,
    // so it does not turn up later.
    for (; seen.sounds < plays.size(); ++seen.sounds)
        if (!plays[seen.sounds].was_playing)
            out += "  sound " + sound_of(plays[seen.sounds].buffer) + " at " + seconds(plays[seen.sounds].at) + "  " +
                   plays[seen.sounds].sound + "\n";
#endif
    return out;
}

void trace_update(host::Cockpit& c, Trace& t, Seen& seen) {
    // Counts silent updates too, so a printed number is the update's place in the whole run.
    ++t.updates;
    std::string out;
    for (const std::string& g : t.placed) {
        if (!c.updated(g)) continue;
        // Starts at 0 to include the background element, which shown leaves out.
        for (int d = 0; d < c.chain_length(g); ++d) {
            std::string now = element_state(c, g, d, t.bits);
            // The first look at an element creates an empty entry here. element_state never
            // returns an empty text, so every element is printed once at its gauge's first update.
            // The reference lets the move below store the new text in the map.
            std::string& before = t.last[{g, d}];
            if (now == before) continue;
            out += "  " + g + " " + std::to_string(d) + " " + now + "\n";
            before = std::move(now);
        }
    }
    out += news(c, seen);
    if (!out.empty()) std::printf("update %ld\n%s", t.updates, out.c_str());
}

// Joins the names in a fixed order, whatever other bits are set. Flags with none of these four
// bits give "none".
std::string click_kinds(u32 flags) {
    std::string kinds;
    auto add = [&](u32 bit, const char* name) {
        if (!(flags & bit)) return;
        if (!kinds.empty()) kinds += "+";
        kinds += name;
    };
    add(MOUSE_PRIMARY_CLICK, "primary");
    add(MOUSE_SECONDARY_CLICK, "secondary");
    add(MOUSE_LEVER_MOVE, "drag");
    add(MOUSE_STEPPING, "stepping");
    return kinds.empty() ? "none" : kinds;
}

// Built whole before it is printed, so that a failure never leaves half a line.
std::string shown(host::Cockpit& c, const std::string& gauge) {
    std::string out = "  " + gauge + ":";
    if (!c.updated(gauge)) {
        out += " not updated yet: run update first to see what it shows\n";
    } else {
        // snprintf cuts a longer item to fit and still ends it with a zero byte.
        char item[160];
        for (int d = 1; d < c.chain_length(gauge); ++d) {
            if (c.hidden(gauge, d)) continue;
            ElementBase* e = c.element(gauge, d);
            // One value stands for the element: axis 1, the vertical one, for sliders, moving
            // images and sprites, and axis 0 for the rest. The comparison relies on the order of
            // the ELEMENT_ numbers, where the icon lies among the kinds with two or more axes.
            if (e->kind == ELEMENT_STRING)
                std::snprintf(item, sizeof item, " [%d %s \"%s\"]", d, kind_name(e->kind), c.text(gauge, d).c_str());
            else
                std::snprintf(item, sizeof item, " [%d %s %g]", d, kind_name(e->kind),
                              c.shown(gauge, d, e->kind >= ELEMENT_SLIDER && e->kind != ELEMENT_ICON ? 1 : 0));
            out += item;
        }
        out += "\n";
    }
    const int areas = c.area_count(gauge);
    if (areas == 0) return out + "    no areas\n";
    // The list of names may be shorter than the count of areas, so each use tests the index first;
    // an area without a name is still printed by number.
    const auto names = host::area_names(gauge);
    for (int i = 0; i < areas; ++i) {
        const MouseArea& a = c.area(gauge, i);
        out += "    area " + std::to_string(i);
        if (std::size_t(i) < names.size()) out.append(" ").append(names[i].name);
        out += ": " + click_kinds(a.flags) + ", cursor " + cursor_name(a.cursor) + ", " + std::to_string(a.width) + " by " +
               std::to_string(a.height) + " pixels";
        if (std::size_t(i) < names.size()) out.append("; ").append(names[i].action);
        out += "\n";
    }
    return out;
}

}  // namespace program
