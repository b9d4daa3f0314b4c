// Helpers of the quadrant's tests: both layers read alike, the sounds an update raised.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../cabin/requests.h"
#include "cockpit.h"

namespace quadrant_test {

using cabin_test::Sounds;
using cabin_test::take_requests;

// What an element shows, checked to read the same in the lit copy `layer` elements on.
inline cvt::f64 both_layers(const host::Cockpit& c, const std::string& gauge, int depth, int layer, int axis = 0) {
    cvt::f64 unlit = c.shown(gauge, depth, axis);
    EXPECT_EQ(c.shown(gauge, depth + layer, axis), unlit) << gauge << " depth " << depth << ": lit copy differs";
    return unlit;
}

}  // namespace quadrant_test
