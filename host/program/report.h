// What the cockpit did, as the cockpit program prints it: the key events, panel windows and sounds
// that came since the last look, what changed at each update, and what a gauge shows.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cockpit.h"

namespace program {

struct Seen {
    std::size_t keys = 0, panels = 0, sounds = 0;
};

// The key events, panel-window calls and sounds started since `seen`, one line each.
std::string news(host::Cockpit& c, Seen& seen);

struct Trace {
    bool bits = false;                                         // values as the bits of their doubles
    long updates = 0;
    std::vector<std::string> placed;                           // in placement order
    std::map<std::pair<std::string, int>, std::string> last;   // what each element showed
};

// Prints the update's number and what changed in it; nothing for an update that changed nothing.
void trace_update(host::Cockpit& c, Trace& t, Seen& seen);

// What a placed gauge shows and its areas, by index and name, with their clicks, cursor and size.
std::string shown(host::Cockpit& c, const std::string& gauge);

// The clicks an area's flags name: "primary", "primary+drag", ...
std::string click_kinds(cvt::u32 flags);

}  // namespace program
