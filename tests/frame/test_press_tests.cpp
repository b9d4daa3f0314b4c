// The overhead's press-to-test lamps and spring-back knobs, each on its own gauge's timer: two
// seconds from the press, ended at once by a host clock that runs back more than 16 seconds, and
// ended at the first update by a press while the clock still reads below 16 seconds (the end
// less the guard wraps round).
#include <gtest/gtest.h>


#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

struct Timed {
    const char* what;
    const char* gauge;
    int area;          // the press
    u32 flags;
    int depth;         // the picture that shows it, unlit layer
    f64 lit, dark;     // its frames
    int before = -1;   // an area clicked first (the knob engaged), or none
    const char* within_limits = nullptr;   // a shared word set to 1 first, so that only the test lights it
};

const Timed timed[] = {
    {"bleed air test lamp", "Bleedair", 10, MOUSE_PRIMARY_CLICK, 9, 0, 1},
    {"APU test lamp", "Apu", 4, MOUSE_SECONDARY_CLICK, 2, 0, 1},
    {"air conditioning test lamp", "Tempcon", 12, MOUSE_PRIMARY_CLICK, 9, 0, 1},
    {"duct overheat lamp on test", "Tempcon", 13, MOUSE_PRIMARY_CLICK, 8, 0, 1, -1, "duct_left_ok"},
    {"temperature knob turned up", "Tempcon", 9, MOUSE_PRIMARY_CLICK, 2, 2, 0},
    {"engine start test lamp", "Engstart", 6, MOUSE_PRIMARY_CLICK, 4, 0, 1},
    {"windshield heat test lamp", "Windshield", 3, MOUSE_PRIMARY_CLICK, 4, 1, 0},
    {"anti-ice test lamp", "Aimain", 12, MOUSE_PRIMARY_CLICK, 16, 0, 1},
    {"ram air test lamp", "Ramair", 4, MOUSE_PRIMARY_CLICK, 1, 0, 1},
    {"pressure control knob's momentary turn", "Mancon", 0, MOUSE_SECONDARY_CLICK, 1, 2, 1, 0},
};

// A fresh cockpit with the gauge pressed at `seconds`; `shown` reads the picture in both layers.
struct Pressed {
    host::Cockpit c;
    const Timed& t;
    Pressed(const Timed& t, f64 seconds) : t(t) {
        c.place(t.gauge);
        if (t.within_limits) c.word(t.within_limits) = 1;
        c.set_clock(seconds);
        c.update();
        if (t.before >= 0) c.click(t.gauge, t.before);
        EXPECT_TRUE(c.click(t.gauge, t.area, t.flags));
    }
    f64 after_update_at(f64 seconds) {
        c.set_clock(seconds);
        c.update();
        const int layer = (c.chain_length(t.gauge) - 1) / 2;
        EXPECT_EQ(c.shown(t.gauge, t.depth), c.shown(t.gauge, t.depth + layer)) << "both layers alike";
        return c.shown(t.gauge, t.depth);
    }
};

TEST(PressTests, AClockRunningBackMoreThan16SecondsEndsTheTestAtOnce) {
    for (const Timed& t : timed) {
        SCOPED_TRACE(t.what);
        {
            Pressed p(t, 100.5);   // ends after 102
            EXPECT_EQ(p.after_update_at(101), t.lit);
            EXPECT_EQ(p.after_update_at(84.9), t.lit) << "16 seconds before the end";
            EXPECT_EQ(p.after_update_at(83.9), t.dark) << "17 seconds before the end";
        }
        Pressed late(t, 100.5);
        EXPECT_EQ(late.after_update_at(102.9), t.lit);
        EXPECT_EQ(late.after_update_at(103), t.dark);
    }
}

TEST(PressTests, APressInTheFirst16SecondsEndsAtTheNextUpdate) {
    for (const Timed& t : timed) {
        SCOPED_TRACE(t.what);
        {
            Pressed early(t, 15.9);
            EXPECT_EQ(early.after_update_at(15.9), t.dark);
        }
        Pressed in_time(t, 16);
        EXPECT_EQ(in_time.after_update_at(16), t.lit);
        EXPECT_EQ(in_time.after_update_at(18.9), t.lit);
    }
}

}  // namespace
