// The STALL and PULL UP lamps: lit and their warning sounded on every update while the host
// warns and the system is on; lit silently during the decision-height panel's tests.
#include <gtest/gtest.h>

#include "../cabin/requests.h"
#include "../sound/sound_files.h"
#include "cockpit.h"
#include "frame/ids.h"
#include "platform.h"

namespace {
using namespace cvt;
using cabin_test::Sounds;
using cabin_test::take_requests;

// Each element has a twin three depths further on, so the warning lamp is at 2 and 5 and the test
// lamp at 3 and 6.
constexpr int LIT = 3;
enum Depth { SOUND_DRIVER = 1, WARNING_LAMP, TEST_LAMP };

// What differs between the two gauges, so that one test body serves both. `dhgpws_area` is the
// button on the Dhgpws gauge that starts this warning's test.
struct Warning {
    const char* gauge;
    u32 host_warning;
    const char* on_word;
    const char* test_word;
    u32 sound;
    int dhgpws_area;
};
const Warning warnings[] = {
    {"Stall", TOKEN_STALL_WARNING, "stall_warning_on", "stall_test_active", SOUND_STALL, 0},
    {"Pullup", TOKEN_GPWS_WARNING, "gpws_on", "gpws_test_active", SOUND_GPWS, 1},
};

// Reads the lamp from the first layer and checks that the second shows the same.
f64 lamp(host::Cockpit& c, const Warning& w, int depth) {
    EXPECT_EQ(c.shown(w.gauge, depth), c.shown(w.gauge, depth + LIT)) << "both layers";
    return c.shown(w.gauge, depth);
}

TEST(StallAndPullup, OnlyAHostWarningTruncatingToOneWithTheSystemOnLightsAndSoundsEveryUpdate) {
    // The host's value is cut to a whole number and must then equal 1: 1.7 becomes 1 and warns,
    // 0.99 becomes 0 and does not, and 2.0 and -1.0 are nonzero but still no warning.
    const struct {
        u32 on;
        f64 host;
        bool warns;
    } cases[] = {{1, 1.0, true}, {1, 1.7, true}, {0, 1.0, false}, {1, 0.99, false}, {1, 2.0, false}, {1, 0.0, false},
                 {1, -1.0, false}};
    for (const Warning& w : warnings) {
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << w.gauge << " on " << k.on << ", host " << k.host);
            host::Cockpit c;
            c.place(w.gauge);
            c.word(w.on_word) = k.on;
            c.set(w.host_warning, k.host);
            for (int update = 0; update < 3; ++update) {
                c.update();
                EXPECT_EQ(lamp(c, w, WARNING_LAMP), k.warns ? 1 : 0);
                EXPECT_EQ(lamp(c, w, TEST_LAMP), 0);
                // Taking the requests in each round shows that the sound is asked for anew at
                // every update while the warning holds.
                EXPECT_EQ(take_requests(c), k.warns ? Sounds{w.sound} : Sounds{});
            }
        }
    }
}

TEST(StallAndPullup, PanelTestLightsTheLampWithoutASoundUntilThePanelRunsItOut) {
    for (const Warning& w : warnings) {
        SCOPED_TRACE(w.gauge);
        host::Cockpit c;
        // The order of placing matters: gauges update in this order, so the lamp reads the test
        // word before the panel clears it. Swapping the two lines would make the lamp go dark one
        // update earlier than expected below.
        c.place(w.gauge);
        c.place("Dhgpws");
        c.click("Dhgpws", 2);   // panel switch
        c.set_clock(500);
        // Pressed at 500, the test ends at 502 and is over at 503. The system's own word stays
        // off, so the lamp can be lit only by the test.
        c.click("Dhgpws", w.dhgpws_area, MOUSE_SECONDARY_CLICK);
        EXPECT_EQ(take_requests(c), (Sounds{SOUND_CLICK, w.sound})) << "the press sounds once";
        c.update();
        EXPECT_EQ(lamp(c, w, TEST_LAMP), 1);
        EXPECT_EQ(lamp(c, w, WARNING_LAMP), 0) << "the system is off";
        EXPECT_EQ(take_requests(c), Sounds{});
        c.set_clock(503);
        c.update();   // the lamp is updated first and still sees the test
        EXPECT_EQ(lamp(c, w, TEST_LAMP), 1);
        c.update();
        EXPECT_EQ(lamp(c, w, TEST_LAMP), 0);
    }
}

}  // namespace

namespace {
using namespace cvt;

// With the sound pack: the warning sounds again as soon as its last play has ended, never over
// itself, and stops with the warning.
TEST(StallAndPullupHeard, AHeldWarningRepeatsWithoutOverlappingAndStopsWithTheWarning) {
    for (const Warning& w : warnings) {
        SCOPED_TRACE(w.gauge);
        // The platform's log and working folder outlive a cockpit, so they are reset before and
        // after each warning to keep the first one's plays out of the second one's count.
        host::platform::reset();
        host::platform::set_working_folder(CVT_DIST_DIR);
        {
            // The inner block destroys the cockpit before the final reset, so nothing of it is
            // left using the platform by then.
            host::Cockpit c;
            // Msnd has to be placed as well: the warning gauge only raises a request, and the
            // sound manager turns it into a play.
            c.place("Msnd");
            c.place(w.gauge);
            ASSERT_TRUE(host::platform::message_texts().empty()) << "the sound pack loaded";
            c.word(w.on_word) = 1;
            c.set(w.host_warning, 1);
            c.run(12);
            const std::vector<host::platform::Play> plays = host::platform::plays();
            ASSERT_GE(plays.size(), 2u) << "heard again after the first play ended";
            for (const host::platform::Play& p : plays) {
                EXPECT_EQ(p.sound, sound_test::SOUNDS[w.sound].path);
                // A play begun while the previous one was still sounding would have this set, so
                // together with the count above it shows repetition without overlap.
                EXPECT_FALSE(p.was_playing);
            }
            c.set(w.host_warning, 0);
            // Lets a request raised before the warning ended go out, and only then is the log
            // cleared. The silent run that follows is as long as the one that gave at least two
            // plays, so a warning that kept repeating would show up in it.
            c.run(1);
            host::platform::clear_log();
            c.run(12);
            EXPECT_TRUE(host::platform::plays().empty());
            c.kill_all();
        }
        host::platform::reset();
    }
}

}  // namespace
