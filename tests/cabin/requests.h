// What the sound manager would hear after an update: every raised request, taken and cleared.
// And the records the host was handed.
#pragma once

#include <string>
#include <vector>

#include "cockpit.h"

namespace cabin_test {

using Sounds = std::vector<cvt::u32>;

// An element's record in the host's layout.
template <typename Record>
const Record& record(host::Cockpit& c, const std::string& gauge, int depth) {
    return *reinterpret_cast<const Record*>(c.element(gauge, depth));
}

inline Sounds take_requests(host::Cockpit& c) {
    Sounds raised;
    for (cvt::u32 s = 0; s < cvt::SOUND_COUNT; ++s) {
        if (c.sound_flag(s) > 0) {
            raised.push_back(s);
            c.sound_flag(s) = 0;
        }
    }
    return raised;
}

}  // namespace cabin_test
