// Source selectors of the AC and DC meters.
#include <gtest/gtest.h>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Acdcsw";
constexpr int LAYER = 2;
enum Depth { AC_KNOB = 1, DC_KNOB };
// Area indices in pairs, decrease before increase, so 3 is the DC knob's increase.
enum Area { AC_DOWN, AC_UP, DC_DOWN, DC_UP };

struct Knob {
    const char* word;
    int depth, down, up;
};
constexpr Knob knobs[] = {{"ac_meter_selector", AC_KNOB, AC_DOWN, AC_UP},
                          {"dc_meter_selector", DC_KNOB, DC_DOWN, DC_UP}};

TEST(Acdcsw, SelectorsStepByOneAndStopAtBothEndsClickingEachTime) {
    for (const Knob& k : knobs) {
        SCOPED_TRACE(k.word);
        host::Cockpit c;
        c.place(G);
        // The flag is cleared before the click, so a 1 afterwards can only come from this click.
        // Even a click against an end stop must set it.
        auto click_and_expect = [&](int area, u32 position) {
            c.sound_flag(SOUND_CLICK) = 0;
            c.click(G, area);
            c.update();
            EXPECT_EQ(c.word(k.word), position);
            EXPECT_EQ(c.shown(G, k.depth), position);
            EXPECT_EQ(c.shown(G, k.depth + LAYER), position);
            EXPECT_EQ(c.sound_flag(SOUND_CLICK), 1);
        };
        // The steps share one cockpit and build on each other. Going down from 7 to 6 right after
        // the extra click up shows that nothing was counted past the end.
        click_and_expect(k.down, 0);   // stays at 0
        for (u32 p = 1; p <= 7; ++p) click_and_expect(k.up, p);
        click_and_expect(k.up, 7);     // stays at 7
        click_and_expect(k.down, 6);
        EXPECT_TRUE(c.key_events().empty());
    }
}

TEST(Acdcsw, EachKnobMovesOnlyItsOwnSelector) {
    host::Cockpit c;
    c.place(G);
    // Different click counts, two and one, make the test fail if the knobs' words were swapped.
    c.click(G, AC_UP);
    c.click(G, AC_UP);
    c.click(G, DC_UP);
    EXPECT_EQ(c.word("ac_meter_selector"), 2u);
    EXPECT_EQ(c.word("dc_meter_selector"), 1u);
}

TEST(Acdcsw, DecreaseAreasShowTheDownCursorAndIncreaseAreasTheUpCursor) {
    host::Cockpit c;
    // No gauge is placed in this test; areas are looked up by the gauge's name alone.
    for (int a : {AC_DOWN, DC_DOWN}) EXPECT_EQ(c.area(G, a).cursor, CURSOR_DOWN) << a;
    for (int a : {AC_UP, DC_UP}) EXPECT_EQ(c.area(G, a).cursor, CURSOR_UP) << a;
    for (int a = 0; a < 4; ++a) EXPECT_EQ(c.area(G, a).flags, u32{MOUSE_PRIMARY_CLICK}) << a;
    // The DC knob is on the left of the panel.
    EXPECT_LT(c.area(G, DC_UP).x, c.area(G, AC_DOWN).x);
}

}  // namespace
