// AC LOAD meters of the APU and the engine generators.
#include <gtest/gtest.h>

#include <limits>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Acload";
// Depth lists one whole layer in drawing order, and the lit copy of a picture stands LAYER depths
// further on: GEN1_LOAD is 4, its lit copy 8. A new picture has to change both.
constexpr int LAYER = 4;
enum Depth { FACE = 1, APU_LOAD, GEN2_LOAD, GEN1_LOAD };
constexpr f64 nan_value = std::numeric_limits<f64>::quiet_NaN();

// Needs the gauge placed. The update comes first so that the reading reflects the words and tokens
// just set; a layer mismatch is recorded without stopping the remaining cases.
f64 meter(host::Cockpit& c, int depth) {
    c.update();
    EXPECT_EQ(c.shown(G, depth), c.shown(G, depth + LAYER)) << "both layers read alike";
    return c.shown(G, depth);
}

// Position 1 alone counts as on, so 2 reads 0 like 0 does. The load is held to 0..125: 300 reads
// 125, -5 and NaN read 0.
TEST(Acload, GeneratorMetersShowTheirClampedLoadOnlyWhileTheirSwitchIsOn) {
    const struct {
        u32 gen_switch;
        f64 load, reading;
    } cases[] = {{1, 50, 50}, {1, 62.5, 62.5}, {0, 50, 0},    {2, 50, 0},       {1, 125, 125},
                 {1, 300, 125}, {1, -5, 0},    {1, nan_value, 0}};
    const struct {
        const char* word;
        u32 token;
        int depth;
    } generators[] = {{"gen1_switch", TOKEN_GEN1_VALUE, GEN1_LOAD}, {"gen2_switch", TOKEN_GEN2_VALUE, GEN2_LOAD}};
    for (const auto& g : generators) {
        host::Cockpit c;
        c.place(G);
        for (const auto& k : cases) {
            c.word(g.word) = k.gen_switch;
            c.set(g.token, k.load);
            EXPECT_EQ(meter(c, g.depth), k.reading) << g.word << " " << k.gen_switch << ", load " << k.load;
        }
        // The battery has no part in these two meters, whereas the APU meter below drops to 0
        // without it.
        c.word("battery_on") = 0;
        c.word(g.word) = 1;
        c.set(g.token, 40);
        EXPECT_EQ(meter(c, g.depth), 40) << g.word << " reads without battery power";
    }
}

// On line, the reading is the clamped load plus 45, or plus 35 with EXT PWR on. A load of 400
// becomes 125 and reads 170; -10 becomes 0 and reads 35. At rest the offset goes too, leaving 0.
TEST(Acload, ApuMeterReadsHigherWithoutExternalPowerAndRestsUnpoweredOrOffLine) {
    const struct {
        const char* what;
        u32 battery, apu_gen, ext_power;
        f64 load, reading;
    } cases[] = {
        {"on line, EXT PWR off", 1, 1, 0, 50, 95},
        {"on line, EXT PWR on", 1, 1, 1, 50, 85},
        {"overload clamps before the offset", 1, 1, 0, 400, 170},
        {"negative load", 1, 1, 1, -10, 35},
        {"NaN load", 1, 1, 0, nan_value, 45},
        {"battery off", 0, 1, 0, 50, 0},
        {"APU generator off", 1, 0, 0, 50, 0},
        {"APU generator on test", 1, 2, 0, 50, 0},
    };
    for (const auto& k : cases) {
        host::Cockpit c;
        c.place(G);
        c.word("battery_on") = k.battery;
        c.word("apu_gen_switch") = k.apu_gen;
        c.word("ext_power_switch") = k.ext_power;
        c.set(TOKEN_APU_GEN_LOAD, k.load);
        EXPECT_EQ(meter(c, APU_LOAD), k.reading) << k.what;
    }
}

}  // namespace
