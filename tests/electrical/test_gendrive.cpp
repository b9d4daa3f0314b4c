// Generator drive temperature meters.
#include <gtest/gtest.h>

#include <limits>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Gendrive";
// Three pictures to a layer, so the lit copy of DRIVE1, depth 3, is at 6.
constexpr int LAYER = 3;
enum Depth { FACE = 1, DRIVE2, DRIVE1 };

// The temperature is held to 0..16384: 20000 reads 16384, -1 and NaN read 0. The meter also rests
// at 0 unless the generator switch is exactly 1, so position 2 gives no reading.
TEST(Gendrive, DriveMetersShowTheClampedOilTemperatureWhileTheirGeneratorIsOn) {
    const struct {
        u32 gen_switch;
        f64 temperature, reading;
    } cases[] = {{1, 8000, 8000},  {1, 16384, 16384}, {1, 20000, 16384}, {1, -1, 0},
                 {0, 8000, 0},     {2, 8000, 0},      {1, std::numeric_limits<f64>::quiet_NaN(), 0}};
    const struct {
        const char* word;
        u32 token;
        int depth;
    } drives[] = {{"gen1_switch", TOKEN_ENG1_OIL_TEMP, DRIVE1}, {"gen2_switch", TOKEN_ENG2_OIL_TEMP, DRIVE2}};
    for (const auto& d : drives) {
        host::Cockpit c;
        c.place(G);
        for (const auto& k : cases) {
            c.word(d.word) = k.gen_switch;
            c.set(d.token, k.temperature);
            c.update();
            SCOPED_TRACE(testing::Message() << d.word << " " << k.gen_switch << ", oil " << k.temperature);
            EXPECT_EQ(c.shown(G, d.depth), k.reading);
            EXPECT_EQ(c.shown(G, d.depth + LAYER), k.reading);
        }
    }
}

// Both temperatures are set to different values but only generator 1 is switched on. A meter wired
// to the wrong switch or token would show 7000, or a reading on the second drive, instead of 5000
// and 0.
TEST(Gendrive, EachDriveFollowsItsOwnGenerator) {
    host::Cockpit c;
    c.place(G);
    c.set(TOKEN_ENG1_OIL_TEMP, 5000);
    c.set(TOKEN_ENG2_OIL_TEMP, 7000);
    c.word("gen1_switch") = 1;
    c.update();
    EXPECT_EQ(c.shown(G, DRIVE1), 5000);
    EXPECT_EQ(c.shown(G, DRIVE2), 0);
}

}  // namespace
