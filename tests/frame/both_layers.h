// What an element showed at the last update, checked against its copy in the lit layer: both
// layers of a gauge carry the same callbacks and must show alike.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cockpit.h"

namespace layers_test {

// `layer`: the elements of one layer, so that depth + layer is the lit copy.
inline cvt::f64 shown_alike(const host::Cockpit& c, const std::string& gauge, int depth, int layer) {
    const cvt::f64 unlit = c.shown(gauge, depth);
    EXPECT_EQ(unlit, c.shown(gauge, depth + layer)) << gauge << " depth " << depth << ": both layers alike";
    return unlit;
}

}  // namespace layers_test
