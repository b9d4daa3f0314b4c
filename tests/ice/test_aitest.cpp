// The anti-ice test buttons: the amber lamp stays lit while the counted sequencer calls times
// twice the host's rate factor, over the gauge's scale, stay at or below its end; a second press
// aborts. Both gauges count in both layers, so an update counts twice.
#include <gtest/gtest.h>

#include <cmath>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using cabin_test::Sounds;
using cabin_test::take_requests;

// Within an update the elements are called in this order, so each lamp shows the result of the
// sequencer call just before it. calls_until_dark depends on that.
enum Depth { SEQUENCER = 1, LAMP, LIT_SEQUENCER, LIT_LAMP };
constexpr f64 LIT = 0, DARK = 1;

struct TestButton {
    host::Cockpit c;
    const char* gauge;
    // The gauge runs one update before any press, which makes two sequencer calls that must not
    // count towards the test.
    explicit TestButton(const char* g, f64 rate_factor = 1.0) : gauge(g) {
        c.place(gauge);
        c.set(TOKEN_RATE_FACTOR, rate_factor);
        c.update();
    }
    // Also takes the click's sound from the request list, so a second press is checked against its
    // own sound only.
    void press() {
        c.click(gauge, 0);
        EXPECT_EQ(take_requests(c), Sounds{SOUND_CLICK});
    }
    bool lit() { return c.shown(gauge, LIT_LAMP) == LIT; }
    // Sequencer calls from the press until the lamp first showed dark, or 0 if it stayed lit.
    u32 calls_until_dark(u32 most_updates) {
        for (u32 u = 1; u <= most_updates; ++u) {
            c.update();
            // Update u makes sequencer calls 2u - 1 and 2u. A dark unlit lamp means that the first
            // of them passed the end, so it has to be examined before the lit one.
            if (c.shown(gauge, LAMP) == DARK) return 2 * u - 1;
            if (c.shown(gauge, LIT_LAMP) == DARK) return 2 * u;
        }
        return 0;
    }
};

TEST(AntiIceTest, TheLampGoesDarkByItselfWhenTheScaledCountPassesTheEnd) {
    // Twice the factor is cut to a whole rate, and calls is the first count whose product with it
    // reaches the end. For Aitest that is 8900: factor 4 gives 8 x 1113 = 8904, and 1.99 gives 3 x
    // 2967 = 8901. For Aitestfsx, 16 x 69375 makes 1110000.
    const struct {
        const char* gauge;
        f64 rate_factor;
        u32 calls;
    } cases[] = {
        {"Aitest", 1.0, 4450},     {"Aitest", 2.0, 2225},      {"Aitest", 4.0, 1113},
        {"Aitest", 0.75, 8900},    {"Aitest", 1.99, 2967},   // rates 1 and 3     {"Aitestfsx", 1.0, 555000},
        {"Aitestfsx", 8.0, 69375},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.gauge << " at rate factor " << k.rate_factor);
        TestButton b(k.gauge, k.rate_factor);
        EXPECT_FALSE(b.lit());
        b.press();
        EXPECT_EQ(b.calls_until_dark(400000), k.calls);
        // Further updates must neither relight the lamp nor start the count again without a press.
        b.c.update(3);
        EXPECT_FALSE(b.lit()) << "and stays dark";
        EXPECT_TRUE(b.c.key_events().empty());
    }
}

TEST(AntiIceTest, ARateFactorOfZeroOrBelowKeepsTheLampLitUntilPressedAgain) {
    for (const char* gauge : {"Aitest", "Aitestfsx"}) {
        // Twice 0.4 is 0.8, which is cut to 0 and so behaves like a factor of zero. A negative
        // factor and a NaN must also leave the count without progress.
        for (f64 rate_factor : {0.0, 0.4, -3.0, std::nan("")}) {
            SCOPED_TRACE(testing::Message() << gauge << " at rate factor " << rate_factor);
            TestButton b(gauge, rate_factor);
            b.press();
            b.c.update(6000);
            EXPECT_TRUE(b.lit());
            b.press();
            b.c.update();
            EXPECT_FALSE(b.lit());
        }
    }
}

TEST(AntiIceTest, ASecondPressDarkensTheLampAndAThirdStartsAFullTestAgain) {
    const struct {
        const char* gauge;
        // Factor 100 keeps the slower gauge's run short: 200 x 5550 = 1110000.
        f64 rate_factor;
        u32 calls;
    } cases[] = {{"Aitest", 1.0, 4450}, {"Aitestfsx", 100.0, 5550}};
    for (const auto& [gauge, rate_factor, calls] : cases) {
        SCOPED_TRACE(gauge);
        TestButton b(gauge, rate_factor);
        b.press();
        // 2000 calls are fewer than either row needs, so the second press falls in the middle of a
        // running test.
        b.c.update(1000);
        EXPECT_TRUE(b.lit());
        b.press();
        b.c.update();
        EXPECT_EQ(b.c.shown(gauge, LAMP), DARK);
        EXPECT_FALSE(b.lit());
        b.press();
        // A full number of calls shows that the abort cleared the count. Had the earlier 2000
        // calls been kept, the lamp would go dark that much sooner.
        EXPECT_EQ(b.calls_until_dark(10000), calls) << "counted from 0";
    }
}

TEST(AntiIceTest, TheSequencerWritesOnlyBlanks) {
    const struct {
        const char* gauge;
        const char* blank;
    } cases[] = {{"Aitest", "  "}, {"Aitestfsx", " "}};
    for (const auto& k : cases) {
        TestButton b(k.gauge);
        // The text is read while a test is running, when the count is above zero, so the blanks
        // show that the count never reaches the display.
        b.press();
        b.c.update();
        EXPECT_EQ(b.c.text(k.gauge, SEQUENCER), k.blank);
        EXPECT_EQ(b.c.text(k.gauge, LIT_SEQUENCER), k.blank);
    }
}

}  // namespace
