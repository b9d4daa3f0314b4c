// The standby attitude indicator and the standby compass.
#include <gtest/gtest.h>

#include "instrument.h"

namespace {
using namespace cvt;
using instruments_test::Instrument;

TEST(Adisafe, SphereHoldsPitchWithinItsTravelAndTurnsWithTheBank) {
    // Pitch is held at 45 either way, so 50 gives 45 and -60 gives -45, while bank passes through
    // unchanged even at 180.
    const struct {
        f64 pitch, bank, sphere_y;
    } cases[] = {{10, 20, 10}, {50, -30, 45}, {-60, 0, -45}, {-45, 180, -45}};
    Instrument a("Adisafe", 2);
    for (const auto& k : cases) {
        a.c.set(TOKEN_ATTITUDE_PITCH, k.pitch);
        a.c.set(TOKEN_ATTITUDE_BANK, k.bank);
        // Bank reaches the instrument through two tokens, so both are set in each case to keep the
        // two bank readings below in step.
        a.c.set(TOKEN_BANK_POINTER, k.bank);
        EXPECT_EQ(a.after_update(1, 1), k.sphere_y) << k.pitch;
        EXPECT_EQ(a.shows(1, 2), k.bank);
        EXPECT_EQ(a.shows(2), k.bank);
    }
    EXPECT_EQ(a.c.area_count("Adisafe"), 0);
}

TEST(Wiskey, CompassStripRunsFrom360To0AndRestsAt0OffTheCard) {
    const struct {
        // On the card the strip position is 360 less the heading, so 90 gives 270. Headings of 361
        // and -1 would give -1 and 361, off the strip, and rest at 0 instead.
        f64 heading, strip;
    } cases[] = {{0, 360}, {90, 270}, {359.5, 0.5}, {360, 0}, {361, 0}, {-1, 0}};
    Instrument w("Wiskey", 1);
    for (const auto& k : cases) {
        w.c.set(TOKEN_COMPASS_HEADING, k.heading);
        EXPECT_EQ(w.after_update(1, 0), k.strip) << k.heading;
        EXPECT_EQ(w.shows(1, 1), 1);
    }
    EXPECT_EQ(w.c.area_count("Wiskey"), 0);
    // The first mouse entry carries a help id although no click areas are counted.
    EXPECT_EQ(w.c.gauge("Wiskey")->mouse[0].help_id, 0xAB77u);
}

}  // namespace
