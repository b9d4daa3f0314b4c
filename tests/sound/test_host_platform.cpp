// The host's own Windows calls that gauges use directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32.h"

namespace {

// Pins down wsprintfA on the host: exact text, a returned length without the terminator, and
// output limited to 1024 bytes.
TEST(HostPlatform, WsprintfFormatsIntegersAndReturnsTheLength) {
    char out[64];
    EXPECT_EQ(wsprintfA(out, "%d", -125), 4);
    EXPECT_STREQ(out, "-125");
    EXPECT_EQ(wsprintfA(out, "%03d.%02d", 7, 5), 6);
    EXPECT_STREQ(out, "007.05");
}

TEST(HostPlatform, WsprintfNeverWritesMoreThan1024Bytes) {
    std::vector<char> out(2048, 'x');
    const std::string long_text(1500, 'a');
    // The 1500 characters are cut to 1023, because the terminating zero takes the last of the 1024
    // bytes.
    EXPECT_EQ(wsprintfA(out.data(), "%s", long_text.c_str()), 1023);
    EXPECT_EQ(out[1022], 'a');
    EXPECT_EQ(out[1023], '\0');
    EXPECT_EQ(out[1024], 'x') << "nothing past the limit";
}

}  // namespace
