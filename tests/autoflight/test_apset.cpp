// Autopilot push-button panel: the interlocks of GLIDE, HDG and IAS, the autothrottle, the lamps
// that mirror the host's autopilot and heading hold, and heading hold written by two panels in
// one update during a glide-slope capture.
#include "panel.h"

namespace {
using namespace cvt;
using autoflight_test::Panels;
using autoflight_test::shown;

constexpr const char* G = "Apset";
enum Depth { ROLL = 1, IAS_LAMP, HDG_LAMP, PITCH, GLIDE_LAMP, AP_LAMP, ATH_LAMP };
enum Area { ATH, AP, GLIDE, HDG, IAS };

// One press: the interlock words beforehand, the button's own word before and after, and the
// single event expected.
struct Press {
    const char* what;
    Area button;
    u32 engaged, mode, ath;   // ap_engaged, ap_mode_select, ath_engaged
    const char* word;
    u32 before, after;
    u32 event;
};

// A button engages only if its word is 0 and its interlock holds: the autopilot with the selector
// at 3 for GLIDE, at 2 for HDG, the autothrottle alone for IAS. Any other press stores 0 and sends
// the off event, even if the word was 0 already.
TEST(Apset, ModeButtonsEngageOnlyWithTheirInterlockAndEveryOtherPressReleases) {
    const Press presses[] = {
        {"GLIDE arms at 3 with the autopilot", GLIDE, 1, 3, 0, "ap_glide_armed", 0, 1, EVENT_AP_GLIDE_ON},
        {"GLIDE again disarms", GLIDE, 1, 3, 0, "ap_glide_armed", 1, 0, EVENT_AP_GLIDE_OFF},
        {"GLIDE refused at 2", GLIDE, 1, 2, 0, "ap_glide_armed", 0, 0, EVENT_AP_GLIDE_OFF},
        {"GLIDE refused without the autopilot", GLIDE, 0, 3, 0, "ap_glide_armed", 0, 0, EVENT_AP_GLIDE_OFF},
        {"HDG engages at 2 with the autopilot", HDG, 1, 2, 0, "ap_hdg_hold", 0, 1, EVENT_AP_HDG_ON},
        {"HDG again releases", HDG, 1, 2, 0, "ap_hdg_hold", 1, 0, EVENT_AP_HDG_OFF},
        {"HDG refused at 3", HDG, 1, 3, 0, "ap_hdg_hold", 0, 0, EVENT_AP_HDG_OFF},
        {"HDG refused without the autopilot", HDG, 0, 2, 0, "ap_hdg_hold", 0, 0, EVENT_AP_HDG_OFF},
        {"IAS engages with the autothrottle", IAS, 0, 0, 1, "ias_hold", 0, 1, EVENT_AP_IAS_HOLD_ON},
        {"IAS again releases", IAS, 0, 0, 1, "ias_hold", 1, 0, EVENT_AP_IAS_HOLD_OFF},
        {"IAS refused without the autothrottle", IAS, 1, 2, 0, "ias_hold", 0, 0, EVENT_AP_IAS_HOLD_OFF},
    };
    for (const Press& k : presses) {
        SCOPED_TRACE(k.what);
        Panels p({G});
        p.c.word("ap_engaged") = k.engaged;
        p.c.word("ap_mode_select") = k.mode;
        p.c.word("ath_engaged") = k.ath;
        p.c.word(k.word) = k.before;
        // Pressed without an update first: an update would replace ap_hdg_hold by the host's
        // heading hold and spoil the starting value.
        p.press(G, k.button);
        EXPECT_EQ(p.c.word(k.word), k.after);
        EXPECT_EQ(p.c.key_events(), (std::vector<host::KeyEvent>{{k.event, 0}}));
        EXPECT_TRUE(p.sounded(SOUND_CLICK));
    }
}

TEST(Apset, GlideLampShowsTheArmingOnlyWhileTheSelectorStandsAt3) {
    Panels p({G});
    p.c.word("ap_glide_armed") = 1;
    // The arming word is set once and never touched again, so the lamp goes dark at 4 and 2 and
    // comes back at 3 without a new press.
    for (u32 mode : {3u, 4u, 2u, 3u}) {
        p.c.word("ap_mode_select") = mode;
        p.c.update();
        EXPECT_EQ(shown(p.c, G, GLIDE_LAMP), mode == 3 ? 1 : 0) << mode;
    }
}

TEST(Apset, AutothrottleOffReleasesSpeedHoldFirst) {
    Panels p({G});
    p.press(G, ATH);
    EXPECT_EQ(p.events(), std::vector<u32>{EVENT_ATH_TOGGLE}) << "on: the toggle alone";
    // Possible only now: the press before engaged the autothrottle, the one interlock IAS asks
    // for.
    p.press(G, IAS);
    p.c.update();
    EXPECT_EQ(shown(p.c, G, ATH_LAMP), 1);
    EXPECT_EQ(shown(p.c, G, IAS_LAMP), 1);

    p.press(G, ATH);
    // The order is part of the check: speed hold is released before the toggle takes away the
    // autothrottle it depends on.
    EXPECT_EQ(p.events(), (std::vector<u32>{EVENT_AP_IAS_HOLD_OFF, EVENT_ATH_TOGGLE}));
    EXPECT_TRUE(p.sounded(SOUND_CLICK));
    p.c.update();
    EXPECT_EQ(shown(p.c, G, ATH_LAMP), 0);
    EXPECT_EQ(shown(p.c, G, IAS_LAMP), 0);
    // With the autothrottle off the interlock refuses, so the press sends off once more and the
    // lamp stays dark.
    p.press(G, IAS);
    EXPECT_EQ(p.events(), std::vector<u32>{EVENT_AP_IAS_HOLD_OFF});
    p.c.update();
    EXPECT_EQ(shown(p.c, G, IAS_LAMP), 0);
}

TEST(Apset, AutothrottleAndSpeedHoldAreNeverReadBackFromTheHost) {
    Panels p({G});
    p.press(G, ATH);
    // The host now says off, and three updates must not carry that into the word. The autopilot
    // and heading hold words behave the other way and take the host's value in every update.
    p.c.set(TOKEN_ATH_LAMP, 0);
    p.c.update(3);
    EXPECT_EQ(p.c.word("ath_engaged"), 1u);
    EXPECT_EQ(shown(p.c, G, ATH_LAMP), 1);
}

TEST(Apset, HdgLampFollowsTheHostsHeadingHoldWhicheverPanelSetIt) {
    Panels p({G});
    const struct {
        f64 host;
        u32 hold;
    } cases[] = {{1.0, 1}, {1.9, 1}, {0.99, 0}, {2.0, 0}, {1.0, 1}};
    // Cut to a whole number and compared with one, like the autopilot master: 1.9 lights the lamp,
    // 0.99 and 2.0 do not. The last row leaves the hold on for the press that follows.
    for (const auto& k : cases) {
        p.c.set(TOKEN_AP_HEADING_HOLD, k.host);
        p.c.update();
        EXPECT_EQ(p.c.word("ap_hdg_hold"), k.hold) << k.host;
        EXPECT_EQ(shown(p.c, G, HDG_LAMP), k.hold) << k.host;
    }
    p.press(G, HDG);   // engaged by the host: the press releases it
    // No selector position or autopilot was set up for this: releasing needs no interlock.
    EXPECT_EQ(p.events(), std::vector<u32>{EVENT_AP_HDG_OFF});
    p.c.update();
    EXPECT_EQ(p.c.get(TOKEN_AP_HEADING_HOLD), 0.0);
    EXPECT_EQ(shown(p.c, G, HDG_LAMP), 0);
}

TEST(Apset, ChannelLampsShowTheLeversOfTheEngagePanel) {
    Panels p({"Apcon", G});
    // Area numbers from the Area list in test_apcon.cpp, which cannot be seen from here; the two
    // have to agree.
    const int roll_lever = 3, pitch_lever = 4;
    p.c.click("Apcon", roll_lever);
    p.c.update();
    EXPECT_EQ(shown(p.c, G, ROLL), 1);
    EXPECT_EQ(shown(p.c, G, PITCH), 0);
    // Both levers move before one update, so the lamps have to change in opposite directions at
    // once.
    p.c.click("Apcon", pitch_lever);
    p.c.click("Apcon", roll_lever);
    p.c.update();
    EXPECT_EQ(shown(p.c, G, ROLL), 0);
    EXPECT_EQ(shown(p.c, G, PITCH), 1);
}

TEST(Apset, ApLampAndTheEngagePanelsSwitchAgreeAfterEveryUpdate) {
    Panels p({"Apcon", G, "Aplight"});
    // The first is a depth and the second a mouse area of the engage panel, as numbered in
    // test_apcon.cpp; they are not interchangeable.
    const int ap_switch = 6, engage_area = 1;
    p.press(G, AP);
    EXPECT_EQ(p.events(), std::vector<u32>{EVENT_AP_MASTER_TOGGLE});
    EXPECT_EQ(p.c.word("ap_engaged"), 1u);
    p.c.update();
    EXPECT_EQ(shown(p.c, G, AP_LAMP), 1);
    EXPECT_EQ(shown(p.c, "Apcon", ap_switch), 1);
    EXPECT_EQ(shown(p.c, "Aplight", 1), 1);
    // Engaged on one panel and released on the other: both flip the same word, and after the
    // update all three displays follow the host.
    p.press("Apcon", engage_area);
    p.c.update();
    EXPECT_EQ(shown(p.c, G, AP_LAMP), 0);
    EXPECT_EQ(shown(p.c, "Apcon", ap_switch), 0);
    EXPECT_EQ(shown(p.c, "Aplight", 1), 0);
}

// With a glide slope captured, the mode selector releases heading hold on every update and the
// HDG lamp takes the host's again: the word left for the panels updated later (the HSI's mode
// window) is that of whichever of the two was updated last; the HDG lamp always shows the host.
TEST(Apset, DuringACaptureHeadingHoldIsLeftByWhicheverPanelIsUpdatedLast) {
    const struct {
        std::vector<std::string> order;
        u32 hold_after_update;
    } orders[] = {{{"Apmode", G}, 1}, {{G, "Apmode"}, 0}};
    for (const auto& k : orders) {
        SCOPED_TRACE(k.order[0]);
        // The panels are updated in the order they are placed, so the order of this list decides
        // which one writes the word last.
        Panels p(k.order);
        p.c.set(TOKEN_AP_HEADING_HOLD, 1);
        // The four lines from here meet all the conditions of a capture; the autopilot is left
        // alone because capture does not ask for it.
        p.c.word("ap_mode_select") = 3;
        p.c.word("ap_glide_armed") = 1;
        p.c.set_bits(TOKEN_NAV1_FLAGS, 0x40);
        p.c.set(TOKEN_NAV1_GS_VALID, 1.0);
        p.c.update();
        // With Apmode first, it clears the word and this panel then takes the host's 1 again. The
        // other way round, the host's 1 is written first and cleared after it, which leaves 0.
        EXPECT_EQ(p.c.word("ap_hdg_hold"), k.hold_after_update);
        // Holds in both orders: the lamp is set in this panel's own update, straight from the
        // host, so a clearing before or after it does not show.
        EXPECT_EQ(shown(p.c, G, HDG_LAMP), 1);
        p.press(G, HDG);   // at 3 the press can only release
        // Both starting words lead here: 1 is released, and 0 cannot engage because HDG needs the
        // selector at 2.
        EXPECT_EQ(p.events(), std::vector<u32>{EVENT_AP_HDG_OFF});
    }
}

}  // namespace
