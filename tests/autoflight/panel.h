// A cockpit with autopilot panels placed, and what both layers of a panel show.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cockpit.h"
#include "frame/ids.h"

namespace autoflight_test {

using cvt::f64;
using cvt::u32;

// Elements of one layer of a panel; its lit copy follows.
inline int layer_of(host::Cockpit& c, const std::string& gauge) { return c.chain_length(gauge) / 2; }

// The value both layers showed at the last update.
inline f64 shown(host::Cockpit& c, const std::string& gauge, int depth, int axis = 0) {
    f64 unlit = c.shown(gauge, depth, axis);
    EXPECT_EQ(c.shown(gauge, depth + layer_of(c, gauge), axis), unlit) << gauge << " depth " << depth << ": lit copy";
    return unlit;
}

// Panels placed in this order, the host clock well past the timers' guard.
struct Panels {
    host::Cockpit c;
    explicit Panels(std::vector<std::string> gauges) {
        for (const std::string& g : gauges) c.place(g);
        c.set_clock(100);
    }
    // Clicks an area, forgetting earlier key events and sounds first.
    void press(const std::string& gauge, int area) {
        c.clear_log();
        for (u32 s = 0; s < cvt::SOUND_COUNT; ++s) c.sound_flag(s) = 0;
        c.click(gauge, area);
    }
    std::vector<u32> events() const { return c.key_event_ids(); }
    bool sounded(cvt::SoundId s) { return c.sound_flag(s) == 1; }
};

}  // namespace autoflight_test
