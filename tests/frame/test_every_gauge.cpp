// Every gauge of the table through a whole life in the host: installed, updated in the dark and
// lit, every area clicked with every click, killed. Run under the sanitizers too.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "cockpit.h"
#include "platform.h"

namespace {
using namespace cvt;

std::vector<std::string> gauge_names(host::Cockpit& c) {
    std::vector<std::string> names;
    for (GaugeHeader** g = c.module().linkage().gauges; *g; ++g) names.emplace_back((*g)->name);
    return names;
}

// Host values a gauge may be handed: off, on, mid-range, extremes, NaN.
const f64 host_values[] = {0.0, 1.0, 0.5, -1.0, 16384.0, 1e9, -1e9, std::numeric_limits<f64>::quiet_NaN()};

TEST(EveryGauge, LivesThroughInstallUpdatesClicksAndKillWithAnyHostValues) {
    host::platform::reset();
    host::platform::set_working_folder(CVT_DIST_DIR);   // the sound pack, for Msnd
    host::Cockpit c(host::module_path());   // the module as shipped, not the test build
    std::vector<std::string> names = gauge_names(c);
    ASSERT_EQ(names.size(), 120u);
    for (const std::string& n : names) c.place(n);

    const u32 bit_patterns[] = {0, 0x1345, 0x7700, 0xFFFFFFFF, 0xC0, 0x99999999, 0x80000000, 0x10};
    for (std::size_t i = 0; i < std::size(host_values); ++i) {
        for (u32 token = 1; token < 1000; ++token) c.set(token, host_values[i]);
        for (u32 bcd : {16u, 18u, 23u, 24u, 27u, 38u, 46u, 617u, 872u, 873u}) c.set_bits(bcd, bit_patterns[i]);
        c.run(0.5);
        for (const std::string& n : names) {
            for (int a = 0; a < c.area_count(n); ++a) {
                const MouseArea& area = c.area(n, a);
                for (u32 flags : {u32{MOUSE_PRIMARY_CLICK}, u32{MOUSE_SECONDARY_CLICK},
                                  u32{MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK}, area.flags}) {
                    c.click(n, a, flags);
                    c.click(n, a, flags, PixelPoint{0, 0});
                    c.click(n, a, flags, PixelPoint{area.width - 1, area.height - 1});
                }
                c.update();
            }
        }
    }
    c.kill_all();
    EXPECT_TRUE(host::platform::misuse().empty());
}

}  // namespace
