// One instrument placed in a freshly loaded cockpit, read as the pilot sees it: every element of
// the unlit layer and its lit copy must show the same.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cockpit.h"
#include "frame/ids.h"
#include "platform.h"
#include "../sound/sound_files.h"

namespace instruments_test {

using cvt::f64;
using cvt::u32;

struct Instrument {
    host::Cockpit c;
    std::string gauge;
    int layer;   // elements of one layer

    Instrument(const std::string& gauge, int layer) : gauge(gauge), layer(layer) { c.place(gauge); }

    // What the element at `depth` of the unlit layer showed at the last update.
    f64 shows(int depth, int axis = 0) const {
        f64 unlit = c.shown(gauge, depth, axis), lit = c.shown(gauge, depth + layer, axis);
        EXPECT_EQ(unlit, lit) << gauge << " depth " << depth << ": both layers show alike";
        return unlit;
    }
    f64 after_update(int depth, int axis = 0) {
        c.update();
        return shows(depth, axis);
    }
    // An element that its callback hides: its own flag, in both layers.
    bool hides_itself(int depth) const {
        auto own = [&](int d) { return (c.element(gauge, d)->image_flags & cvt::IMAGE_HIDE_SELF) != 0; };
        EXPECT_EQ(own(depth), own(depth + layer)) << gauge << " depth " << depth;
        return own(depth);
    }
    std::vector<u32> requests() {
        std::vector<u32> raised;
        for (u32 s = 0; s < cvt::SOUND_COUNT; ++s)
            if (c.sound_flag(s) > 0) {
                raised.push_back(s);
                c.sound_flag(s) = 0;
            }
        return raised;
    }
};

// The sound pack as shipped, under the host's working folder, and what the sound manager starts.
struct ShippedSounds {
    std::size_t seen = 0;
    ShippedSounds() {
        host::platform::reset();
        host::platform::set_working_folder(CVT_DIST_DIR);
    }
    ~ShippedSounds() { host::platform::reset(); }
    ShippedSounds(const ShippedSounds&) = delete;
    ShippedSounds& operator=(const ShippedSounds&) = delete;

    // Sounds started since the last call; a request for a sound still playing starts nothing.
    std::vector<u32> started() {
        std::vector<u32> sounds;
        const auto& plays = host::platform::plays();
        for (; seen < plays.size(); ++seen) {
            if (plays[seen].was_playing) continue;
            for (u32 s = 0; s < cvt::SOUND_COUNT; ++s)
                if (plays[seen].sound == sound_test::SOUNDS[s].path) sounds.push_back(s);
        }
        return sounds;
    }
};

}  // namespace instruments_test
