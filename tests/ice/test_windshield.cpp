// Windshield and pitot heat: switches of the cockpit's own that send nothing to the host, the
// windshield's shared press-to-test lamps and the pitot lamps lit while the heat is off.
#include <gtest/gtest.h>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using cabin_test::Sounds;
using cabin_test::take_requests;

constexpr const char* W = "Windshield";
// These are the gauge's mouse area numbers, from 0, and must keep its order. The pictures below
// are numbered separately, from 1 and with the right side first, so an area number cannot serve as
// a depth.
enum WindshieldArea { MAIN_SWITCH, LEFT_LEVER, RIGHT_LEVER, LEFT_LAMP, RIGHT_LAMP };
enum WindshieldDepth { RIGHT_LEVER_PICTURE = 1, LEFT_LEVER_PICTURE, RIGHT_LAMP_PICTURE, LEFT_LAMP_PICTURE, MAIN_PICTURE };
// Distance in depth from a picture to its lit copy, equal to the number of pictures in one layer.
constexpr int W_LIT = 5;

// A mismatch between the layers is recorded as a failure but does not stop the test; the unlit
// layer's value goes back for the caller to compare with its own expectation.
f64 both_layers(host::Cockpit& c, const char* gauge, int depth, int layer) {
    EXPECT_EQ(c.shown(gauge, depth), c.shown(gauge, depth + layer)) << gauge << " depth " << depth;
    return c.shown(gauge, depth);
}

TEST(Windshield, HeatStartsSwitchedOnWithBothLeversCentred) {
    host::Cockpit c;
    c.place(W);
    c.update();
    for (const char* word : {"windshield_main_switch", "windshield_sel_left", "windshield_sel_right"})
        EXPECT_EQ(c.word(word), 1u) << word;
    EXPECT_EQ(both_layers(c, W, MAIN_PICTURE, W_LIT), 1);
    EXPECT_EQ(both_layers(c, W, LEFT_LEVER_PICTURE, W_LIT), 1);
    EXPECT_EQ(both_layers(c, W, RIGHT_LEVER_PICTURE, W_LIT), 1);
}

// The word holds one of four states and doubles as the frame number. From 1 the clicks give 2
// (up), 3 (centre), 0 (down) and 1 (centre), so centre has two states, and which one it is decides
// the way the next click goes.
TEST(Windshield, EachLeverStepsUpCentreDownCentreAndLeavesTheOtherAlone) {
    const struct {
        int area, depth, other_depth;
        const char* word;
    } levers[] = {{LEFT_LEVER, LEFT_LEVER_PICTURE, RIGHT_LEVER_PICTURE, "windshield_sel_left"},
                  {RIGHT_LEVER, RIGHT_LEVER_PICTURE, LEFT_LEVER_PICTURE, "windshield_sel_right"}};
    for (const auto& l : levers) {
        SCOPED_TRACE(l.word);
        host::Cockpit c;
        c.place(W);
        for (u32 expected : {2u, 3u, 0u, 1u}) {
            c.click(W, l.area);
            // The click itself asks for the sound, so the request is checked before any update
            // runs.
            EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK});
            c.update();
            EXPECT_EQ(c.word(l.word), expected);
            EXPECT_EQ(both_layers(c, W, l.depth, W_LIT), expected);
            EXPECT_EQ(c.shown(W, l.other_depth), 1);
        }
        EXPECT_TRUE(c.key_events().empty());
    }
}

TEST(Windshield, MainSwitchTogglesWithAClickAndSendsNothing) {
    host::Cockpit c;
    c.place(W);
    for (u32 expected : {0u, 1u}) {
        c.click(W, MAIN_SWITCH);
        EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK});
        c.update();
        EXPECT_EQ(c.word("windshield_main_switch"), expected);
        EXPECT_EQ(both_layers(c, W, MAIN_PICTURE, W_LIT), expected);
    }
    EXPECT_TRUE(c.key_events().empty());
}

// Time counts in whole seconds from the second of the press: pressed at 100.7, the lamp counts
// from 100, is still lit at 102.99 and goes dark at 103.0, after 2.3 seconds. A clock set back to
// 83.9, before the press, also leaves it dark.
TEST(Windshield, ALampPressLightsItForTwoWholeSecondsSilently) {
    const struct {
        f64 clock;
        bool lit;
    } cases[] = {{100.7, true}, {102.99, true}, {103.0, false}, {83.9, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "clock " << k.clock);
        host::Cockpit c;
        c.place(W);
        c.set_clock(100.7);
        c.click(W, LEFT_LAMP);
        EXPECT_TRUE(take_requests(c).empty());
        c.set_clock(k.clock);
        c.update();
        EXPECT_EQ(both_layers(c, W, LEFT_LAMP_PICTURE, W_LIT), k.lit ? 1 : 0);
        EXPECT_EQ(c.shown(W, RIGHT_LAMP_PICTURE), 0);
    }
}

// Both lamps run on one time. The press at 101 moves the end from 103 to 104, which is why the
// left lamp still shows at 103.5.
TEST(Windshield, PressingTheOtherLampKeepsBothLitUntilTheSecondPressEnds) {
    host::Cockpit c;
    c.place(W);
    c.set_clock(100);
    c.click(W, LEFT_LAMP);
    c.set_clock(101);
    c.update();
    c.click(W, RIGHT_LAMP);
    c.set_clock(103.5);
    c.update();
    EXPECT_EQ(c.shown(W, LEFT_LAMP_PICTURE), 1);
    EXPECT_EQ(c.shown(W, RIGHT_LAMP_PICTURE), 1);
    c.set_clock(104);
    c.update();
    EXPECT_EQ(c.shown(W, LEFT_LAMP_PICTURE), 0);
    EXPECT_EQ(c.shown(W, RIGHT_LAMP_PICTURE), 0);
}

constexpr const char* PITOT = "Pitot";
enum PitotArea { RIGHT_PITOT, LEFT_PITOT };
enum PitotDepth { RIGHT_PITOT_LAMP = 1, LEFT_PITOT_LAMP, RIGHT_PITOT_SWITCH, LEFT_PITOT_SWITCH };
constexpr int P_LIT = 4;

TEST(Pitot, LampsAreLitAtLoadAndGoDarkAsEachHeatIsSwitchedOn) {
    const struct {
        int area, lamp, switch_picture, other_lamp;
        const char* word;
    } sides[] = {{RIGHT_PITOT, RIGHT_PITOT_LAMP, RIGHT_PITOT_SWITCH, LEFT_PITOT_LAMP, "pitot_heat_right"},
                 {LEFT_PITOT, LEFT_PITOT_LAMP, LEFT_PITOT_SWITCH, RIGHT_PITOT_LAMP, "pitot_heat_left"}};
    for (const auto& s : sides) {
        SCOPED_TRACE(s.word);
        host::Cockpit c;
        c.place(PITOT);
        c.update();
        EXPECT_EQ(both_layers(c, PITOT, s.lamp, P_LIT), 1);
        // The first click gives 1 and the second 0, so the lamp is checked coming back as well as
        // going dark.
        for (u32 on : {1u, 0u}) {
            c.click(PITOT, s.area);
            EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK});
            c.update();
            EXPECT_EQ(c.word(s.word), on);
            EXPECT_EQ(both_layers(c, PITOT, s.switch_picture, P_LIT), on);
            EXPECT_EQ(both_layers(c, PITOT, s.lamp, P_LIT), on == 1 ? 0 : 1);
            EXPECT_EQ(c.shown(PITOT, s.other_lamp), 1);
        }
        EXPECT_TRUE(c.key_events().empty());
    }
}

}  // namespace
