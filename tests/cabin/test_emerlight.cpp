// Emergency lights: the lever cycles OFF, ARMED, ON, ARMED with one click each.
#include <gtest/gtest.h>

#include "cockpit.h"
#include "frame/ids.h"
#include "requests.h"

namespace {
using namespace cvt;
using cabin_test::Sounds;
using cabin_test::record;
using cabin_test::take_requests;

// Adding LIT to a depth gives the same picture in the lit layer: the lever is at 4 and its lit
// copy at 8.
constexpr int AMBER_LAMP = 1, ARMED_LAMP = 2, ON_LAMP = 3, LEVER = 4, LIT = 4;   // depths

// The lever's word and its picture frame share one number, so a single field is compared with
// both.
struct LeverStep {
    u32 lever;
    f64 amber, armed, on;
};

TEST(Emerlight, LeverTravelsOffArmedOnArmedOffWithItsLamps) {
    host::Cockpit c;
    c.place("Emerlight");
    // Rows follow each other in one cockpit, so their order matters. ARMED has two numbers, 1 on
    // the way to ON and 3 on the way back, and from 3 the next click gives 0.
    const LeverStep steps[] = {
        {1, 0, 1, 0},   // ARMED
        {2, 1, 0, 1},   // ON: the lever away from ARMED
        {3, 0, 1, 0},   // ARMED again, centre picture
        {0, 1, 0, 0},   // OFF
        {1, 0, 1, 0},
    };
    c.update();
    EXPECT_EQ(c.shown("Emerlight", LEVER), 0);
    EXPECT_EQ(c.shown("Emerlight", AMBER_LAMP), 1);
    for (const LeverStep& s : steps) {
        SCOPED_TRACE(s.lever);
        c.click("Emerlight", 0);
        // Taking the requests in each round keeps this click's sound out of the next round's
        // comparison.
        EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK});
        c.update();
        EXPECT_EQ(c.word("emer_light_switch"), s.lever);
        for (int layer : {0, LIT}) {
            EXPECT_EQ(c.shown("Emerlight", LEVER + layer), s.lever);
            EXPECT_EQ(c.shown("Emerlight", AMBER_LAMP + layer), s.amber);
            EXPECT_EQ(c.shown("Emerlight", ARMED_LAMP + layer), s.armed);
            EXPECT_EQ(c.shown("Emerlight", ON_LAMP + layer), s.on);
        }
    }
    EXPECT_TRUE(c.key_events().empty());
}

TEST(Emerlight, LeverBeyondItsLastStateReturnsToOff) {
    host::Cockpit c;
    c.place("Emerlight");
    // 3 is the last regular state, 4 lies just past it, and 0xFFFFFFFF is the largest u32. The
    // words are written directly because clicks alone do not lead there.
    for (u32 start : {3u, 4u, 0xFFFFFFFFu}) {
        c.word("emer_light_switch") = start;
        c.click("Emerlight", 0);
        EXPECT_EQ(c.word("emer_light_switch"), 0u) << start;
    }
}

TEST(Emerlight, LampsGlowInBothLayersAndTheLeverOnlyInTheLitOne) {
    host::Cockpit c;
    c.place("Emerlight");
    EXPECT_EQ(c.chain_length("Emerlight"), 9);
    // Depth 8 is the lit copy of the lever, so it glows while depth 4 does not.
    for (int depth : {AMBER_LAMP, ARMED_LAMP, ON_LAMP, 5, 6, 7, 8})
        EXPECT_TRUE(c.element("Emerlight", depth)->image_flags & IMAGE_BRIGHT) << depth;
    EXPECT_FALSE(c.element("Emerlight", LEVER)->image_flags & IMAGE_BRIGHT);
    // One frame for each word value from 0 to 3.
    EXPECT_EQ(record<ElementIcon>(c, "Emerlight", LEVER).frame_count, 4u);
}

}  // namespace
