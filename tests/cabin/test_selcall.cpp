// Cabin services panel: announcements by hand, the first officer's callouts, the ground power
// unit and the automatic announcements switch.
#include <gtest/gtest.h>

#include "cockpit.h"
#include "frame/ids.h"
#include "requests.h"

namespace {
using namespace cvt;
using cabin_test::Sounds;
using cabin_test::take_requests;

// The values are the click area indices handed to click(), so the order must match the gauge's own
// areas.
enum Area { TAXI, SAFETY, CLIMB, DESCENT, FINAL, ROLLOUT, WELCOME, CALLOUTS, GROUND_POWER, AUTO_ANNOUNCEMENTS };
// Depths start at 1 and run against the area order: TAXI is area 0 with lamp 10, WELCOME area 6
// with lamp 4. The last two areas break that pattern, with GROUND_POWER at 8 using lamp 1 and
// AUTO_ANNOUNCEMENTS at 9 using lamp 2. LIT equals TAXI_LAMP in value but is an offset, so the lit
// taxi lamp is at 20.
enum Depth {
    GROUND_POWER_LAMP = 1, AUTO_LAMP, CALLOUTS_LAMP, WELCOME_LAMP, ROLLOUT_LAMP, FINAL_LAMP, DESCENT_LAMP,
    CLIMB_LAMP, SAFETY_LAMP, TAXI_LAMP, LIT = 10
};

struct Button {
    const char* name;
    int area, lamp;
    u32 announcement;
};
// WELCOME is left out because it also clicks on each press and can withdraw its request, which
// these six do not do.
const Button row_buttons[] = {
    {"taxi", TAXI, TAXI_LAMP, SOUND_CCTAXI},
    {"safety", SAFETY, SAFETY_LAMP, SOUND_CCSAFETY},
    {"climb", CLIMB, CLIMB_LAMP, SOUND_CCCLIMB},
    {"descent", DESCENT, DESCENT_LAMP, SOUND_CCDESCENT},
    {"final approach", FINAL, FINAL_LAMP, SOUND_CCFINAL},
    {"after landing", ROLLOUT, ROLLOUT_LAMP, SOUND_CCROLLOUT},
};

// Reads the pictures as the last update left them, so a caller must run update() after a click
// before calling this.
void expect_lamp(host::Cockpit& c, int depth, f64 frame) {
    EXPECT_EQ(c.shown("Selcall", depth), frame) << "unlit layer";
    EXPECT_EQ(c.shown("Selcall", depth + LIT), frame) << "lit layer";
}

TEST(Selcall, AnnouncementButtonStartsItsAnnouncementOnceAndLightsUntilPressedAgain) {
    for (const Button& b : row_buttons) {
        SCOPED_TRACE(b.name);
        // A new cockpit for each button starts with the lamp out and no request left from the
        // previous row.
        host::Cockpit c;
        c.place("Selcall");
        c.click("Selcall", b.area);
        EXPECT_EQ(take_requests(c), Sounds{b.announcement}) << "no click of its own";
        c.update(50);
        expect_lamp(c, b.lamp, 1);   // stays lit after the announcement played
        c.click("Selcall", b.area);
        // The first press's request was taken above, so an empty list shows that the second press
        // asks for nothing and only puts the lamp out.
        EXPECT_EQ(take_requests(c), Sounds{});
        c.update();
        expect_lamp(c, b.lamp, 0);
        EXPECT_TRUE(c.key_events().empty());
    }
}

TEST(Selcall, TaxiPressedTwiceBeforeTheSoundManagerRunsStillPlaysOnce) {
    host::Cockpit c;
    c.place("Selcall");
    // No requests are taken between the two presses, so the first is still pending at the second.
    // The lamp goes out, yet the taxi request survives, unlike the welcome request in the next
    // test.
    c.click("Selcall", TAXI);
    c.click("Selcall", TAXI);
    c.update();
    expect_lamp(c, TAXI_LAMP, 0);
    EXPECT_EQ(take_requests(c), Sounds{SOUND_CCTAXI});
}

TEST(Selcall, WelcomePressedAgainBeforeItPlayedWithdrawsTheRequest) {
    host::Cockpit c;
    c.place("Selcall");
    c.click("Selcall", WELCOME);
    // The flags are only read here, because take_requests() would empty them and turn the second
    // press into the case where the welcome has already played.
    EXPECT_EQ(c.sound_flag(SOUND_CCWELCOME), 1);
    EXPECT_EQ(c.sound_flag(SOUND_CLICK), 1);
    c.update();
    expect_lamp(c, WELCOME_LAMP, 1);
    c.click("Selcall", WELCOME);
    c.update();
    expect_lamp(c, WELCOME_LAMP, 0);
    // A sound flag is set, not counted, so two clicks before the requests are taken leave a single
    // SOUND_CLICK.
    EXPECT_EQ(take_requests(c), Sounds{SOUND_CLICK}) << "the two clicks play once, the welcome not at all";
}

TEST(Selcall, WelcomeButtonClicksOnEveryPressAndStartsTheWelcomeAgainWhenOut) {
    host::Cockpit c;
    c.place("Selcall");
    c.click("Selcall", WELCOME);
    // Taking the requests stands in for the sound having been played, so the next press finds
    // nothing pending.
    EXPECT_EQ(take_requests(c), (Sounds{SOUND_CLICK, SOUND_CCWELCOME}));
    c.click("Selcall", WELCOME);   // after it played: the lamp goes out, nothing to withdraw
    EXPECT_EQ(take_requests(c), Sounds{SOUND_CLICK});
    // The lamp state decides what a press does: the second press put it out, so this third one
    // lights it and asks for the welcome again.
    c.click("Selcall", WELCOME);
    EXPECT_EQ(take_requests(c), (Sounds{SOUND_CLICK, SOUND_CCWELCOME}));
    c.update();
    expect_lamp(c, WELCOME_LAMP, 1);
}

TEST(Selcall, GroundPowerConnectsAndDisconnectsWithItsOwnSounds) {
    host::Cockpit c;
    c.place("Selcall");
    // The word starts at 0, so the first press connects and asks for SOUND_EXTPWR; the second
    // takes it from 1 to 0 and asks for SOUND_EXTPWRDIS.
    c.click("Selcall", GROUND_POWER);
    EXPECT_EQ(take_requests(c), (Sounds{SOUND_CLICK, SOUND_EXTPWR}));
    c.update();
    EXPECT_EQ(c.word("ground_power_connected"), 1u);
    expect_lamp(c, GROUND_POWER_LAMP, 1);
    c.click("Selcall", GROUND_POWER);
    EXPECT_EQ(take_requests(c), (Sounds{SOUND_CLICK, SOUND_EXTPWRDIS}));
    c.update();
    EXPECT_EQ(c.word("ground_power_connected"), 0u);
    expect_lamp(c, GROUND_POWER_LAMP, 0);
    EXPECT_TRUE(c.key_events().empty()) << "the ground power unit acts only through its word";
}

TEST(Selcall, ConnectedGroundPowerShowsReadyOnTheExternalPowerLegend) {
    host::Cockpit c;
    // Both gauges sit in one cockpit, so a press on one panel can change what the other shows.
    c.place("Selcall");
    c.place("Masterbat");
    const int ext_power_legend = 5;
    c.update();
    // Checking the legend before the press shows that the later change to 1 comes from connecting
    // ground power.
    EXPECT_EQ(c.shown("Masterbat", ext_power_legend), 0);   // OFF
    c.click("Selcall", GROUND_POWER);
    c.update();
    EXPECT_EQ(c.shown("Masterbat", ext_power_legend), 1);   // RDY
}

struct Spot {
    const char* name;
    int area, lamp;
    const char* word;
};

TEST(Selcall, CalloutsButtonAndAutomaticAnnouncementsSpotFlipTheirWordsWithAClick) {
    const Spot spots[] = {
        {"first officer's callouts", CALLOUTS, CALLOUTS_LAMP, "fo_callouts_enabled"},
        {"automatic announcements", AUTO_ANNOUNCEMENTS, AUTO_LAMP, "auto_announcements_enabled"},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.name);
        host::Cockpit c;
        c.place("Selcall");
        // A new cockpit has the word at 0, so the first press gives 1 and the second 0. The same
        // number is the lamp's frame.
        for (u32 expected : {1u, 0u}) {
            c.click("Selcall", s.area);
            EXPECT_EQ(take_requests(c), Sounds{SOUND_CLICK});
            c.update();
            EXPECT_EQ(c.word(s.word), expected);
            expect_lamp(c, s.lamp, expected);
        }
        // The value 7 tells a test for zero from a flipped bit: toggling the lowest bit would
        // leave 6, which still counts as on.
        c.word(s.word) = 7;   // any value but 0 is on, and a press turns it off
        c.click("Selcall", s.area);
        EXPECT_EQ(c.word(s.word), 0u);
        EXPECT_TRUE(c.key_events().empty());
    }
}

TEST(Selcall, AreasAreTenPrimaryClicksAndEveryLampGlowsInBothLayers) {
    host::Cockpit c;
    c.place("Selcall");
    // ASSERT stops the test on a wrong count, so the loop does not ask for areas that do not
    // exist.
    ASSERT_EQ(c.area_count("Selcall"), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(c.area("Selcall", i).flags, u32{MOUSE_PRIMARY_CLICK}) << i;
        EXPECT_EQ(c.area("Selcall", i).cursor, s32{CURSOR_CLICK}) << i;
    }
    // Ten lamps in two layers make depths 1 to 20, and the element at depth 0 makes 21. The loop
    // starts at 1, so nothing is claimed about depth 0.
    ASSERT_EQ(c.chain_length("Selcall"), 21);
    for (int depth = 1; depth < 21; ++depth)
        EXPECT_TRUE(c.element("Selcall", depth)->image_flags & IMAGE_BRIGHT) << depth;
}

}  // namespace
