// A freshly loaded cockpit with one air systems gauge placed, read in both of its layers, and
// the sounds it asked for.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cockpit.h"
#include "frame/ids.h"

namespace air_test {

using cvt::f64;
using cvt::u32;
using Sounds = std::vector<u32>;
using Events = std::vector<u32>;

constexpr f64 AMBER_LIT = 0, AMBER_DARK = 1;

struct Panel {
    host::Cockpit c;
    std::string gauge;
    int layer;   // elements of one layer

    Panel(const char* name, int elements_per_layer) : gauge(name), layer(elements_per_layer) { c.place(gauge); }

    bool click(int area, u32 flags = cvt::MOUSE_PRIMARY_CLICK) { return c.click(gauge, area, flags); }
    u32& word(const char* name) { return c.word(name); }

    // What the element showed at the last update; both layers must agree.
    f64 shown(int depth) {
        f64 unlit = c.shown(gauge, depth), lit = c.shown(gauge, depth + layer);
        EXPECT_EQ(unlit, lit) << gauge << " depth " << depth << ": both layers show alike";
        return unlit;
    }

    // Every raised request, taken and cleared, as the sound manager would.
    Sounds sounds() {
        Sounds raised;
        for (u32 s = 0; s < cvt::SOUND_COUNT; ++s) {
            if (c.sound_flag(s) > 0) {
                raised.push_back(s);
                c.sound_flag(s) = 0;
            }
        }
        return raised;
    }

    // The key events sent since the last call.
    Events events() {
        Events sent = c.key_event_ids();
        c.clear_log();
        return sent;
    }

    // A switch or knob of the library's own: each click flips its word (where it is shared) and
    // its picture, with its click sound and no key event.
    void expect_flips(int area, int depth, const char* state_word, u32 sound) {
        SCOPED_TRACE(state_word ? state_word : "a private word");
        for (u32 expected : {1u, 0u}) {
            click(area);
            c.update();
            if (state_word) {
                EXPECT_EQ(word(state_word), expected);
            }
            EXPECT_EQ(shown(depth), expected);
            EXPECT_EQ(sounds(), Sounds{sound});
        }
        EXPECT_EQ(events(), Events{});
    }
};

}  // namespace air_test
