// The throttle quadrant in the 2D panel and the virtual cockpit: thrust levers, the speed brake
// lever with its automatic retraction, the parking brake, the flap lever and the switches.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "quadrant.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using host::KeyEvent;
using quadrant_test::both_layers;
using quadrant_test::Sounds;
using quadrant_test::take_requests;

// NaN compares false with everything, so a search through thrust or flap bands finds no match for
// it; the tests expect frame 0.
constexpr f64 nan_value = std::numeric_limits<f64>::quiet_NaN();

// The lever starts at 10 because nine brake panel pictures are drawn before it.
enum ThleftDepth { THRUST_LEVER_1 = 10, SPEED_BRAKE_LEVER, PARKING_BRAKE_HANDLE };
constexpr int THLEFT_LAYER = 12;
enum ThleftArea { PARKING_BRAKE, SPEED_BRAKE, THRUST_1 };
// Depths are in drawing order, with the horizontal switch before the vertical one, whereas the
// areas below list the vertical switch first.
enum ThrightDepth { THRUST_LEVER_2 = 1, HORIZONTAL, VERTICAL, FLAP_LEVER };
constexpr int THRIGHT_LAYER = 4;
enum ThrightArea { FLAPS_UP, FLAPS_DOWN, VERTICAL_UP, VERTICAL_DOWN, HORIZONTAL_LEFT, HORIZONTAL_RIGHT, THRUST_2 };
// The virtual cockpit gauge has only the two switches, so its depths and areas are numbered afresh
// and cannot be mixed with those of Thright.
enum VcthrightDepth { VC_HORIZONTAL = 1, VC_VERTICAL };
enum VcthrightArea { VC_VERTICAL_UP, VC_VERTICAL_DOWN, VC_HORIZONTAL_LEFT, VC_HORIZONTAL_RIGHT };

// Everything that differs between the two thrust levers, so that each test can run the same cases
// on both.
struct Lever {
    const char* gauge;
    int depth, layer, area;
    u32 token, event;
};
const Lever thrust_levers[] = {
    {"Thleft", THRUST_LEVER_1, THLEFT_LAYER, THRUST_1, TOKEN_THROTTLE1, EVENT_THROTTLE1_SET},
    {"Thright", THRUST_LEVER_2, THRIGHT_LAYER, THRUST_2, TOKEN_THROTTLE2, EVENT_THROTTLE2_SET},
};

// An edge belongs to the lower band: 2000 still gives frame 1 and 2000.5 gives frame 2. The last
// band ends below 17000, and values outside the bands give frame 0.
TEST(ThrustLevers, PictureChoosesItsFrameByThrustBandAnEdgeKeepingTheBandBelow) {
    const struct {
        f64 thrust, frame;
    } cases[] = {
        {0, 0},      {500, 0},    {1000, 0},   {1500, 1},   {2000, 1},   {2000.5, 2}, {4000, 2},
        {4000.5, 3}, {7000, 4},   {13000, 7},  {14000, 7},  {14500, 8},  {15000, 8},  {15500, 9},
        {16000, 9},  {16384, 10}, {16999, 10}, {17000, 0},  {-5, 0},     {nan_value, 0},
    };
    for (const Lever& l : thrust_levers) {
        host::Cockpit c;
        c.place(l.gauge);
        // The cases run one after another in the same cockpit. Frame 0 at 17000 follows frame 10
        // at 16999, which shows that a value outside the bands does not keep the previous frame.
        for (const auto& k : cases) {
            c.set(l.token, k.thrust);
            c.update();
            EXPECT_EQ(both_layers(c, l.gauge, l.depth, l.layer), k.frame) << l.gauge << " at " << k.thrust;
        }
    }
}

// Each pixel is worth 74 units and thrust reaches zero at y 170, so y 100 gives (170 - 100) * 74 =
// 5180. At y -60 the product is 17020, which is held to 16384, and at 171 it would be negative,
// which is held to 0.
TEST(ThrustLevers, DragSendsThrustFromThePointerHeightHeldWithinTheHostsRange) {
    const struct {
        s32 y;
        u32 thrust;
    } cases[] = {
        {0, 12580}, {100, 5180}, {149, 1554}, {150, 1480}, {153, 1258},
        {-60, 16384}, {-100000, 16384}, {std::numeric_limits<s32>::min(), 16384},
        {170, 0}, {171, 0}, {std::numeric_limits<s32>::max(), 0},
    };
    for (const Lever& l : thrust_levers) {
        host::Cockpit c;
        c.place(l.gauge);
        for (const auto& k : cases) {
            // With the log emptied for each case, the comparison below also proves that one drag
            // sends exactly one event.
            c.clear_log();
            ASSERT_TRUE(c.click(l.gauge, l.area, MOUSE_LEVER_MOVE, PixelPoint{10, k.y}));
            EXPECT_EQ(c.key_events(), std::vector<KeyEvent>({{l.event, k.thrust}})) << l.gauge << " at y " << k.y;
        }
        EXPECT_EQ(take_requests(c), Sounds{}) << l.gauge << ": the drag is silent";
        // A plain click at y 0 also sets thrust, to 12580, and after the update that value lands
        // in the band of frame 7.
        c.click(l.gauge, l.area, MOUSE_PRIMARY_CLICK, PixelPoint{10, 0});
        c.update();
        EXPECT_EQ(both_layers(c, l.gauge, l.depth, l.layer), 7) << l.gauge << ": the picture follows the host";
    }
}

// The left quadrant placed with the host's thrust lever 1 at `thrust`.
struct LeftQuadrant {
    host::Cockpit c;
    // Thrust is set before the update because the virtual cockpit lever uses the value from its
    // last update. The log is cleared last, so that the tests count only their own events.
    explicit LeftQuadrant(f64 thrust, std::vector<const char*> gauges = {"Thleft"}) {
        for (const char* g : gauges) c.place(g);
        c.set(TOKEN_THROTTLE1, thrust);
        c.update();
        c.clear_log();
    }
    // Returns a reference into the cockpit, so a test can set the lever as well as read it.
    u32& lever() { return c.word("speedbrake_lever_out"); }
    // Counts since the log was cleared, and so includes toggles from clicks as well as from the
    // automatic retraction.
    u32 toggles() const {
        u32 n = 0;
        for (const KeyEvent& k : c.key_events()) n += k.event == EVENT_SPEED_BRAKE_TOGGLE;
        return n;
    }
};

// Going in is possible at any thrust, coming out is not: at exactly 15000 a lever that is in stays
// in. The host is toggled in every case, even when the lever itself does not move.
TEST(SpeedBrakeLever, ComesOutOnlyFromInBelowTakeOffThrustYetAlwaysTogglesTheHostAndSounds) {
    const struct {
        const char* gauge;
        int area;
        f64 thrust;
        u32 before, after;
    } cases[] = {
        {"Thleft", SPEED_BRAKE, 5000, 0, 1},    {"Thleft", SPEED_BRAKE, 5000, 1, 0},
        {"Thleft", SPEED_BRAKE, 15000, 0, 0},   {"Thleft", SPEED_BRAKE, 15500, 1, 0},
        {"Vcthleft", 0, 5000, 0, 1},            {"Vcthleft", 0, 15500, 0, 0},
        {"Vcthleft", 0, 14999, 1, 0},
    };
    for (const auto& k : cases) {
        LeftQuadrant q(k.thrust, {k.gauge});
        // No update may run between this line and the click. At 15500 an update would retract the
        // lever by itself and send a toggle of its own.
        q.lever() = k.before;
        take_requests(q.c);
        q.c.click(k.gauge, k.area);
        SCOPED_TRACE(testing::Message() << k.gauge << " at " << k.thrust << ", lever " << k.before);
        EXPECT_EQ(q.lever(), k.after);
        EXPECT_EQ(q.c.key_events(), std::vector<KeyEvent>({{EVENT_SPEED_BRAKE_TOGGLE, 0}}));
        EXPECT_EQ(take_requests(q.c), Sounds{SOUND_SBRAKE});
    }
}

// The virtual-cockpit lever's click takes thrust lever 1 as its gauge callback last read it, not
// as the host holds it now.
TEST(SpeedBrakeLever, VirtualCockpitClickReadsTheThrustAsTheLastUpdateFoundIt) {
    const struct {
        f64 at_update, at_click;
        u32 after;
    } cases[] = {{5000, 15500, 1}, {15500, 5000, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.at_update << " at the update, " << k.at_click << " at the click");
        LeftQuadrant q(k.at_update, {"Vcthleft"});
        // The host's thrust changes here without an update, so the gauge still holds the older
        // value. With 5000 at the update and 15500 now, the lever comes out.
        q.c.set(TOKEN_THROTTLE1, k.at_click);
        q.c.click("Vcthleft", 0);
        EXPECT_EQ(q.lever(), k.after);
    }
}

// Exactly 15000 is not past take-off thrust: the lever stays out and the host is not toggled.
TEST(SpeedBrakeLever, ThrustLever1AtExactly15000RetractsNothing) {
    for (const char* g : {"Thleft", "Vcthleft"}) {
        SCOPED_TRACE(g);
        LeftQuadrant q(14000, {g});
        // The gauge name is compared through std::string, since comparing two char pointers would
        // compare addresses. The lever is area 1 in Thleft but area 0 in Vcthleft.
        q.c.click(g, g == std::string("Thleft") ? SPEED_BRAKE : 0);
        q.c.set(TOKEN_THROTTLE1, 15000);
        q.c.update(3);
        EXPECT_EQ(q.toggles(), 1u) << "the click's toggle only";
        EXPECT_EQ(q.lever(), 1u);
        // Half a unit more is past the limit, and the second toggle is the retraction.
        q.c.set(TOKEN_THROTTLE1, 15000.5);
        q.c.update();
        EXPECT_EQ(q.toggles(), 2u);
    }
}

// Both gauges draw the same word, so a click in one shows in the other after an update, and a
// second click from the other side puts the lever back in.
TEST(SpeedBrakeLever, BothQuadrantsShowTheOneLever) {
    LeftQuadrant q(5000, {"Thleft", "Vcthleft"});
    q.c.click("Vcthleft", 0);
    q.c.update();
    EXPECT_EQ(both_layers(q.c, "Thleft", SPEED_BRAKE_LEVER, THLEFT_LAYER), 1);
    EXPECT_EQ(both_layers(q.c, "Vcthleft", 1, 1), 1);
    q.c.click("Thleft", SPEED_BRAKE);
    q.c.update();
    EXPECT_EQ(both_layers(q.c, "Vcthleft", 1, 1), 0);
    EXPECT_EQ(q.c.get(TOKEN_SPEED_BRAKE), 0) << "two toggles leave the host's speed brake in";
}

// The host's event is a toggle, so a second retraction would bring the speed brake out again. This
// is why the cases cover both gauges together, in either order, and several updates in a row.
TEST(SpeedBrakeLever, AdvancingThrustLever1RetractsTheSpeedBrakeOnce) {
    const struct {
        std::vector<const char*> gauges;
        f64 thrust;
    } cases[] = {
        {{"Thleft"}, 15500},
        {{"Thleft"}, 16384},                 // beyond the lever picture's retraction band
        {{"Vcthleft"}, 16384},               // the virtual cockpit alone
        {{"Thleft", "Vcthleft"}, 15500},     // both quadrants updated in one cycle
        {{"Vcthleft", "Thleft"}, 16384},
    };
    for (const auto& k : cases) {
        LeftQuadrant q(14000, k.gauges);
        q.c.click(k.gauges[0], k.gauges[0] == std::string("Thleft") ? SPEED_BRAKE : 0);
        ASSERT_EQ(q.lever(), 1u);
        // The click's event has already moved the host's speed brake, so the later 0 is a real
        // change.
        ASSERT_EQ(q.c.get(TOKEN_SPEED_BRAKE), 1);
        q.c.update(3);
        EXPECT_EQ(q.toggles(), 1u) << "below 15000 the lever stays out";
        q.c.set(TOKEN_THROTTLE1, k.thrust);
        // Five updates, with up to two gauges in each, must add a single toggle to the click's
        // one.
        q.c.update(5);
        SCOPED_TRACE(testing::Message() << k.gauges.size() << " gauges, " << k.gauges[0] << " first, at " << k.thrust);
        EXPECT_EQ(q.toggles(), 2u);
        EXPECT_EQ(q.lever(), 0u);
        EXPECT_EQ(q.c.get(TOKEN_SPEED_BRAKE), 0) << "the host's speed brake went in and stays in";
        EXPECT_EQ(take_requests(q.c), Sounds{SOUND_SBRAKE}) << "only the click was heard";
    }
}

TEST(ParkingBrake, HandleTogglesTheHostAndBothPanelsShowIt) {
    host::Cockpit c;
    c.place("Thleft");
    c.place("Ttc");
    for (f64 expected : {1.0, 0.0}) {
        // Each pass starts with an empty log, so that one event is expected both times and not a
        // growing list.
        c.clear_log();
        c.click("Thleft", PARKING_BRAKE);
        c.update();
        EXPECT_EQ(c.key_events(), std::vector<KeyEvent>({{EVENT_PARKING_BRAKE_TOGGLE, 0}}));
        EXPECT_EQ(take_requests(c), Sounds{SOUND_PBRAKE});
        // Both panels read the host's parking brake, so the handle and the lamp must change in the
        // same update.
        EXPECT_EQ(both_layers(c, "Thleft", PARKING_BRAKE_HANDLE, THLEFT_LAYER), expected);
        EXPECT_EQ(both_layers(c, "Ttc", 1, 2), expected) << "PARKING BRAKE lamp";
    }
}

TEST(Ttc, SwitchTogglesWithAClickAndSendsNothing) {
    host::Cockpit c;
    c.place("Ttc");
    for (u32 expected : {1u, 0u}) {
        c.click("Ttc", 0);
        c.update();
        // The switch keeps its state in a word of its own, and the picture at depth 2 follows it;
        // depth 1 is the parking brake lamp.
        EXPECT_EQ(c.word("ttc_switch"), expected);
        EXPECT_EQ(both_layers(c, "Ttc", 2, 2), expected);
        EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK});
    }
    EXPECT_TRUE(c.key_events().empty());
}

// The edges are multiples of 2730, and each belongs to the band below: 13650 gives frame 4 and
// 13651 gives frame 5. Negative values and NaN give frame 0.
TEST(FlapLever, PictureFollowsTheHostsFlapsInBandsAnEdgeKeepingTheBandBelow) {
    const struct {
        f64 flaps, frame;
    } cases[] = {{0, 0},     {1000, 0},  {2730, 0},  {3277, 1},  {5460, 1},      {6554, 2},  {8190, 2},
                 {9831, 3},  {10920, 3}, {13108, 4}, {13650, 4}, {13651, 5},     {16383, 5}, {-1, 0},
                 {nan_value, 0}};
    host::Cockpit c;
    c.place("Thright");
    for (const auto& k : cases) {
        c.set(TOKEN_FLAPS, k.flaps);
        c.update();
        EXPECT_EQ(both_layers(c, "Thright", FLAP_LEVER, THRIGHT_LAYER), k.frame) << "flaps " << k.flaps;
    }
}

TEST(FlapLever, AreasStepTheHostsFlapsSilently) {
    host::Cockpit c;
    c.place("Thright");
    // No update runs between the two clicks, yet both steps must count.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(c.click("Thright", FLAPS_DOWN));
    c.update();
    EXPECT_EQ(both_layers(c, "Thright", FLAP_LEVER, THRIGHT_LAYER), 2) << "two steps: flaps 11";
    c.click("Thright", FLAPS_UP);
    c.update();
    EXPECT_EQ(both_layers(c, "Thright", FLAP_LEVER, THRIGHT_LAYER), 1);
    // The picture comes from the host's flaps, so the clicks need to send nothing but these step
    // events, in this order.
    EXPECT_EQ(c.key_event_ids(), std::vector<u32>({EVENT_FLAPS_INC, EVENT_FLAPS_INC, EVENT_FLAPS_DEC}));
    EXPECT_EQ(take_requests(c), Sounds{});
}

// Clicks areas in turn, checking the switch word after each.
struct SwitchCase {
    const char* gauge;
    const char* word;   // null: the gauge's own word, seen only in its picture
    int depth, layer;
    // Each pair is an area to click and the position expected afterwards. The pairs build on each
    // other, so their order matters.
    std::vector<std::pair<int, u32>> clicks;
};

// Position 0 is the centre. From there an area moves the switch to its own side, and from either
// side a click on any of its two areas returns it to 0. So VC_VERTICAL_UP twice gives 2 and then
// 0.
TEST(QuadrantSwitches, ThreePositionSwitchesGoFromCentreToTheAreasPositionAndBackToCentre) {
    const SwitchCase cases[] = {
        {"Thright", nullptr, VERTICAL, THRIGHT_LAYER, {{VERTICAL_UP, 2}, {VERTICAL_DOWN, 0}, {VERTICAL_DOWN, 1}, {VERTICAL_UP, 0}}},
        {"Thright", "thright_horizontal_switch", HORIZONTAL, THRIGHT_LAYER,
         {{HORIZONTAL_RIGHT, 2}, {HORIZONTAL_LEFT, 0}, {HORIZONTAL_LEFT, 1}, {HORIZONTAL_RIGHT, 0}}},
        {"Vcthright", nullptr, VC_VERTICAL, 2, {{VC_VERTICAL_UP, 2}, {VC_VERTICAL_UP, 0}, {VC_VERTICAL_DOWN, 1}}},
        {"Vcthright", "thright_horizontal_switch", VC_HORIZONTAL, 2,
         {{VC_HORIZONTAL_LEFT, 1}, {VC_HORIZONTAL_RIGHT, 0}, {VC_HORIZONTAL_RIGHT, 2}}},
    };
    for (const SwitchCase& k : cases) {
        // A fresh cockpit for each case makes every switch start from the centre.
        host::Cockpit c;
        c.place(k.gauge);
        for (auto [area, position] : k.clicks) {
            c.click(k.gauge, area);
            c.update();
            SCOPED_TRACE(testing::Message() << k.gauge << " area " << area);
            EXPECT_EQ(both_layers(c, k.gauge, k.depth, k.layer), position);
            // A switch without a named word can be checked only through its picture.
            if (k.word) {
                EXPECT_EQ(c.word(k.word), position);
            }
            EXPECT_EQ(take_requests(c), Sounds{SOUND_KIPPCLICK});
        }
        EXPECT_TRUE(c.key_events().empty());
    }
}

// The horizontal position sits in one word used by both gauges, while each gauge keeps its own
// vertical position. After the clicks Vcthright still shows 2 and Thright shows 1.
TEST(QuadrantSwitches, HorizontalSwitchIsSharedWithTheVirtualCockpitTheVerticalOnesAreNot) {
    host::Cockpit c;
    c.place("Thright");
    c.place("Vcthright");
    c.click("Vcthright", VC_HORIZONTAL_LEFT);
    c.click("Vcthright", VC_VERTICAL_UP);
    c.update();
    EXPECT_EQ(both_layers(c, "Thright", HORIZONTAL, THRIGHT_LAYER), 1);
    EXPECT_EQ(both_layers(c, "Thright", VERTICAL, THRIGHT_LAYER), 0);
    c.click("Thright", VERTICAL_DOWN);
    c.update();
    EXPECT_EQ(both_layers(c, "Vcthright", VC_VERTICAL, 2), 2);
    EXPECT_EQ(both_layers(c, "Thright", VERTICAL, THRIGHT_LAYER), 1);
}

}  // namespace
