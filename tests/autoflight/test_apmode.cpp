// Mode selector and speed setting: the selector's stops and what each new position tells the
// host with the autopilot engaged, altitude hold kept by the host, the selected airspeed, and
// the glide-slope capture checked on every update.
#include "panel.h"

namespace {
using namespace cvt;
using autoflight_test::Panels;
using autoflight_test::shown;

// Drives the selector panel through mouse clicks and shared words, then reads back the key events
// sent to the host, the words, and the pictures in both layers. A click changes words and sends
// events at once, while the pictures are read only after an update. The last two tests use no
// clicks: they set the NAV 1 receiver's values and let the update itself decide on the capture.
constexpr const char* G = "Apmode";
enum Depth { SPEED_HUNDREDS = 1, SPEED_TENS, SPEED_UNITS, ALT_HOLD_SWITCH, SELECTOR };
enum Area { SELECTOR_LEFT, SELECTOR_RIGHT, ALT_HOLD, SPEED_DEC, SPEED_INC };
constexpr u32 GLIDE_SLOPE = 0x40, LOCALIZER = 0x80;

// The selector panel alone: ap_engaged, heading hold and arming are set on their words.
struct ModePanel : Panels {
    ModePanel() : Panels({G}) {}
    // Writes the word directly, so a test can start at a position without sending that position's
    // event or changing the hold and arming words.
    void selector_at(u32 position) { c.word("ap_mode_select") = position; }
    void engaged(u32 on) { c.word("ap_engaged") = on; }
};

struct Arrival {
    u32 from;
    Area turn;
    std::vector<u32> events;
    u32 hdg_hold, glide_armed;   // after the turn, both 1 before it
};

TEST(Apmode, EachNewPositionTellsTheHostItsHoldWithTheAutopilotEngaged) {
    // Positions 1 to 4 are reached from both sides with equal results, so the effect belongs to
    // the position and not to the direction. Position 3, for example, sends NAV_ON, clears heading
    // hold and keeps the arming, whether entered from 2 or from 4.
    const Arrival arrivals[] = {
        {1, SELECTOR_LEFT, {EVENT_AP_NAV_OFF}, 1, 1},   // at 0
        {0, SELECTOR_RIGHT, {}, 0, 0},                  // at 1
        {2, SELECTOR_LEFT, {}, 0, 0},
        {1, SELECTOR_RIGHT, {}, 1, 0},                  // at 2
        {3, SELECTOR_LEFT, {}, 1, 0},
        {2, SELECTOR_RIGHT, {EVENT_AP_NAV_ON}, 0, 1},   // at 3: the arming stays
        {4, SELECTOR_LEFT, {EVENT_AP_NAV_ON}, 0, 1},
        {3, SELECTOR_RIGHT, {EVENT_AP_NAV_OFF}, 1, 1},  // at 4
        {5, SELECTOR_LEFT, {EVENT_AP_NAV_OFF}, 1, 1},
        {4, SELECTOR_RIGHT, {EVENT_AP_NAV_ON}, 0, 0},   // at 5
    };
    for (const Arrival& k : arrivals) {
        SCOPED_TRACE(testing::Message() << "from " << k.from << (k.turn == SELECTOR_LEFT ? " left" : " right"));
        ModePanel p;
        p.engaged(1);
        p.selector_at(k.from);
        // Both words start at 1 so that a turn which clears one shows up; a 1 afterwards means
        // kept or set again.
        p.c.word("ap_hdg_hold") = 1;
        p.c.word("ap_glide_armed") = 1;
        p.press(G, k.turn);
        const u32 at = k.turn == SELECTOR_LEFT ? k.from - 1 : k.from + 1;
        EXPECT_EQ(p.c.word("ap_mode_select"), at);
        EXPECT_EQ(p.events(), k.events);
        for (const host::KeyEvent& e : p.c.key_events()) EXPECT_EQ(e.value, 0u);
        EXPECT_EQ(p.c.word("ap_hdg_hold"), k.hdg_hold);
        EXPECT_EQ(p.c.word("ap_glide_armed"), k.glide_armed);
        EXPECT_TRUE(p.sounded(SOUND_CLICK));
        p.c.update();
        EXPECT_EQ(shown(p.c, G, SELECTOR), at);
    }
}

TEST(Apmode, WithTheAutopilotOffTheKnobMovesAndTellsNoOne) {
    ModePanel p;
    p.c.word("ap_glide_armed") = 1;
    p.c.word("ap_hdg_hold") = 1;
    for (int i = 0; i < 5; ++i) p.press(G, SELECTOR_RIGHT);
    EXPECT_EQ(p.c.word("ap_mode_select"), 5u);
    p.engaged(1);
    p.c.update();
    EXPECT_TRUE(p.c.key_events().empty()) << "engaging afterwards does not send the position's event";
    EXPECT_EQ(p.c.word("ap_glide_armed"), 1u);
    EXPECT_EQ(p.c.word("ap_hdg_hold"), 1u);
}

TEST(Apmode, KnobStopsAtBothEndsWithAClickAndNoEvent) {
    const struct {
        u32 at;
        Area turn;
    } stops[] = {{0, SELECTOR_LEFT}, {5, SELECTOR_RIGHT}};
    for (const auto& k : stops) {
        ModePanel p;
        p.engaged(1);
        p.selector_at(k.at);
        // Arriving at 5 from 4 clears the arming, so the 1 still found at that stop shows that a
        // blocked turn does not repeat the arrival.
        p.c.word("ap_glide_armed") = 1;
        p.press(G, k.turn);
        EXPECT_EQ(p.c.word("ap_mode_select"), k.at);
        EXPECT_TRUE(p.c.key_events().empty()) << k.at;
        EXPECT_EQ(p.c.word("ap_glide_armed"), 1u) << k.at;
        EXPECT_TRUE(p.sounded(SOUND_CLICK)) << k.at;
    }
}

TEST(Apmode, AltHoldSwitchSendsOnOrOffAndThenShowsTheHostsAltitudeHold) {
    ModePanel p;
    const struct {
        u32 event;
        u32 hold;
    } clicks[] = {{EVENT_AP_ALT_HOLD_ON, 1}, {EVENT_AP_ALT_HOLD_OFF, 0}};
    for (const auto& k : clicks) {
        p.press(G, ALT_HOLD);
        EXPECT_EQ(p.c.key_events(), (std::vector<host::KeyEvent>{{k.event, 0}}));
        EXPECT_TRUE(p.sounded(SOUND_KIPPCLICK));
        EXPECT_EQ(p.c.word("ap_alt_hold"), k.hold);
        p.c.update();
        EXPECT_EQ(p.c.get(TOKEN_AP_ALTITUDE_HOLD), k.hold) << "the host took it";
        EXPECT_EQ(shown(p.c, G, ALT_HOLD_SWITCH), k.hold);
    }
    p.press(G, ALT_HOLD);
    // The click has just set the word to 1 again; the update overwrites it from the host's value,
    // where 0.99 counts as off and 1.5 as on.
    p.c.set(TOKEN_AP_ALTITUDE_HOLD, 0.99);   // the host refuses
    p.c.update();
    EXPECT_EQ(p.c.word("ap_alt_hold"), 0u);
    p.c.set(TOKEN_AP_ALTITUDE_HOLD, 1.5);
    p.c.update();
    EXPECT_EQ(p.c.word("ap_alt_hold"), 1u) << "engaged by other means";
}

TEST(Apmode, SpeedKnobStepsTheHostsSelectedAirspeedOnTheDrums) {
    ModePanel p;
    p.c.set(TOKEN_AP_AIRSPEED_SELECT, 123.5);
    p.c.update();
    EXPECT_EQ(shown(p.c, G, SPEED_HUNDREDS, 1), 1);
    EXPECT_EQ(shown(p.c, G, SPEED_TENS, 1), 2);
    EXPECT_EQ(shown(p.c, G, SPEED_UNITS, 1), 3.5);
    const struct {
        Area area;
        u32 event;
        f64 selected;
    } steps[] = {{SPEED_INC, EVENT_AP_SPEED_INC, 124.5}, {SPEED_DEC, EVENT_AP_SPEED_DEC, 123.5}};
    for (const auto& k : steps) {
        EXPECT_EQ(p.c.area(G, k.area).flags, u32{MOUSE_PRIMARY_CLICK | MOUSE_STEPPING});
        p.press(G, k.area);
        EXPECT_EQ(p.c.key_events(), (std::vector<host::KeyEvent>{{k.event, 1}}));
        EXPECT_TRUE(p.sounded(SOUND_CLICK));
        p.c.update();
        // The tens stay at 2, so the units drum reads 124.5 - 120 = 4.5 after the step up and 3.5
        // after the step down.
        EXPECT_EQ(shown(p.c, G, SPEED_UNITS, 1), k.selected - 120);
    }
}

// One state of selector, arming and receiver, held for three updates. The knob is the position
// drawn, which differs from mode only in the captured rows: 4 drawn for mode 3.
struct Capture {
    const char* what;
    u32 flags;
    f64 gs_valid;
    u32 mode, armed;
    u32 event;   // sent on every update, once per layer; 0: nothing
    f64 knob;
};

TEST(Apmode, GlideSlopeCaptureIsCheckedOnEveryUpdateWhileAGlideSlopeIsReceived) {
    // Capture takes mode 3, the arming, the glide slope bit and a validity of exactly 1.0, so both
    // 0.999 and 1.5 fail. With the bit set, a failed condition sends OFF; without the bit neither
    // event is sent.
    const Capture cases[] = {
        {"captured", GLIDE_SLOPE, 1.0, 3, 1, EVENT_AP_GS_CAPTURE_ON, 4},
        {"captured with the localizer too", GLIDE_SLOPE | LOCALIZER, 1.0, 3, 1, EVENT_AP_GS_CAPTURE_ON, 4},
        {"glide slope not quite valid", GLIDE_SLOPE, 0.999, 3, 1, EVENT_AP_GS_CAPTURE_OFF, 3},
        {"glide slope valid above 1", GLIDE_SLOPE, 1.5, 3, 1, EVENT_AP_GS_CAPTURE_OFF, 3},
        {"not armed", GLIDE_SLOPE, 1.0, 3, 0, EVENT_AP_GS_CAPTURE_OFF, 3},
        {"selector at 4", GLIDE_SLOPE, 1.0, 4, 1, EVENT_AP_GS_CAPTURE_OFF, 4},
        {"selector at 2", GLIDE_SLOPE, 1.0, 2, 1, EVENT_AP_GS_CAPTURE_OFF, 2},
        {"no glide slope received", LOCALIZER, 1.0, 3, 1, 0, 3},
        {"nothing received", 0, 1.0, 3, 1, 0, 3},
    };
    for (const Capture& k : cases) {
        SCOPED_TRACE(k.what);
        ModePanel p;   // the autopilot off: capture does not ask for it
        p.selector_at(k.mode);
        p.c.word("ap_glide_armed") = k.armed;
        p.c.set_bits(TOKEN_NAV1_FLAGS, k.flags);
        p.c.set(TOKEN_NAV1_GS_VALID, k.gs_valid);
        const std::vector<u32> each_update = k.event ? std::vector<u32>{k.event, k.event} : std::vector<u32>{};
        for (int update = 0; update < 3; ++update) {
            p.c.clear_log();
            // Capture clears this word on each update, so it is set again here; otherwise the
            // second and third updates would pass on the first one's result.
            p.c.word("ap_hdg_hold") = 1;
            p.c.update();
            EXPECT_EQ(p.events(), each_update) << "the knob's callback in both layers";
            EXPECT_EQ(shown(p.c, G, SELECTOR), k.knob);
            // Only the drawn knob moves to 4. The word stays at 3, which lets the next update find
            // the conditions met again.
            EXPECT_EQ(p.c.word("ap_mode_select"), k.mode);
            EXPECT_EQ(p.c.word("ap_hdg_hold"), k.event == EVENT_AP_GS_CAPTURE_ON ? 0u : 1u);
        }
    }
}

TEST(Apmode, CaptureLastsExactlyAsLongAsItsConditionsHold) {
    ModePanel p;
    p.selector_at(3);
    p.c.word("ap_glide_armed") = 1;
    p.c.set_bits(TOKEN_NAV1_FLAGS, GLIDE_SLOPE);
    p.c.set(TOKEN_NAV1_GS_VALID, 1.0);
    p.c.update();
    EXPECT_EQ(shown(p.c, G, SELECTOR), 4);
    p.c.set(TOKEN_NAV1_GS_VALID, 0.5);
    p.c.update();
    EXPECT_EQ(shown(p.c, G, SELECTOR), 3);
    // Validity returns to 1.0 first, so the lost reception alone keeps the capture off this time.
    // The log is then cleared of the earlier ON and OFF events, to show that nothing is sent now.
    p.c.set(TOKEN_NAV1_GS_VALID, 1.0);
    p.c.set_bits(TOKEN_NAV1_FLAGS, 0);
    p.c.clear_log();
    p.c.update();
    EXPECT_EQ(shown(p.c, G, SELECTOR), 3);
    EXPECT_TRUE(p.c.key_events().empty());
}

}  // namespace
