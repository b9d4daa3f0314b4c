// Radio altimeter: the height needle, the DH lamp and alert, the self-test, and the DH knob that
// it shares with the decision-height panel.
#include <gtest/gtest.h>

#include <limits>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using cabin_test::Sounds;
using cabin_test::take_requests;

constexpr const char* G = "Radalt";
// A layer has four elements, so the lit copy of an element is four depths further on.
constexpr int LIT = 4;
enum Depth { FACE = 1, DH_LAMP, DH_BUG, HEIGHT };
enum Area { TEST, DH_DOWN, DH_UP };
// The reading of a lamp that draws no frame.
constexpr f64 NONE = -1;

struct Instrument {
    host::Cockpit c;
    Instrument() { c.place(G); }
    // Each reading also checks that both layers agree, so tests that only ask for the unlit value
    // cover the lit one too.
    f64 shows(int depth) {
        EXPECT_EQ(c.shown(G, depth), c.shown(G, depth + LIT)) << "both layers at depth " << depth;
        return c.shown(G, depth);
    }
    // The decision height is held in two variables, and the knobs change both. A test that sets it
    // by hand has to keep them equal in the same way.
    void decision_height(u32 feet) {
        c.word("decision_height_ft") = feet;
        c.double_word("decision_height") = feet;
    }
};

TEST(Radalt, HeightNeedleReadsFeetHeldBetweenZeroAnd2500) {
    // A metre is 3.2808 ft, so 763 m would be 2503 ft and is held at 2500. Heights below zero and
    // NaN both read 0.
    const struct {
        f64 metres, feet;
    } cases[] = {{0, 0},       {30, 30 * 3.2808},  {152.4, 152.4 * 3.2808}, {763, 2500},
                 {800, 2500},  {-4, 0},            {std::numeric_limits<f64>::quiet_NaN(), 0}};
    Instrument r;
    for (const auto& k : cases) {
        r.c.set(TOKEN_RADIO_HEIGHT, k.metres);
        r.c.update();
        EXPECT_DOUBLE_EQ(r.shows(HEIGHT), k.feet) << k.metres << " m";
    }
}

TEST(Radalt, DhLampShowsAtOrBelowADecisionHeightAboveZero) {
    // The height is compared in feet: with DH 100, 30 m is 98.4 ft and lights the lamp, while 31 m
    // is 101.7 ft and does not. DH 0 means no decision height, so the lamp stays out even at 0 m.
    const struct {
        u32 dh;
        f64 metres;
        bool shown;
    } cases[] = {{100, 30, true}, {100, 31, false}, {100, 0, true}, {100, -2, true}, {0, 0, false}, {0, 30, false}};
    for (const auto& k : cases) {
        Instrument r;
        r.decision_height(k.dh);
        r.c.set(TOKEN_RADIO_HEIGHT, k.metres);
        r.c.update();
        SCOPED_TRACE(testing::Message() << "DH " << k.dh << " at " << k.metres << " m");
        EXPECT_EQ(r.shows(DH_LAMP), k.shown ? 0 : NONE);
        EXPECT_EQ(r.c.word("dh_alert"), k.shown ? 1u : 0u);
    }
}

TEST(Radalt, SelfTestRunsFromThePressThroughTheSecondAfterItsEnd) {
    Instrument r;
    r.c.set(TOKEN_RADIO_HEIGHT, 600);
    r.c.set_clock(1000.4);   // end 1002
    r.c.click(G, TEST);
    EXPECT_EQ(take_requests(r.c), Sounds{SOUND_RADALT}) << "no click";
    // The end is the truncated clock plus 2, here 1000 + 2 = 1002, and the test runs until the
    // truncated clock is past it. 1002.9 still counts as 1002; 1003 is the first that ends it. The
    // lamp shows during the test, but dh_alert stays 0.
    for (f64 t : {1000.4, 1001.5, 1002.9}) {
        r.c.set_clock(t);
        r.c.update();
        EXPECT_EQ(r.c.word("radalt_test"), 1u) << t;
        EXPECT_EQ(r.shows(DH_LAMP), 0) << "DH 0: the lamp shows during the test, at " << t;
        EXPECT_EQ(r.shows(HEIGHT), 100) << "test height, at " << t;
        EXPECT_EQ(r.c.word("dh_alert"), 0u);
    }
    r.c.set_clock(1003);
    r.c.update();
    EXPECT_EQ(r.c.word("radalt_test"), 0u);
    EXPECT_DOUBLE_EQ(r.shows(HEIGHT), 600 * 3.2808);
    // The lamp is read one update after the one that cleared the test flag.
    r.c.update();
    EXPECT_EQ(r.shows(DH_LAMP), NONE);
    EXPECT_EQ(take_requests(r.c), Sounds{});
}

TEST(Radalt, SelfTestEndsAtOnceWhenTheClockRunsBackAndRestartsOnASecondPress) {
    Instrument r;
    r.c.set_clock(1000);
    r.c.click(G, TEST);
    // The end is 1002, and a clock more than 18 s before it, below 984, ends the test instead of
    // leaving it to wait for the clock to catch up.
    r.c.set_clock(980);
    r.c.update();
    EXPECT_EQ(r.c.word("radalt_test"), 0u) << "1002 - 18 > 980";

    r.c.set_clock(2000);
    r.c.click(G, TEST);
    r.c.set_clock(2002);
    r.c.click(G, TEST);   // end 2004
    // The first press alone would have ended after 2002, so a test still running at 2004.5 shows
    // that the second press set a new end.
    r.c.set_clock(2004.5);
    r.c.update();
    EXPECT_EQ(r.c.word("radalt_test"), 1u);
}

TEST(Radalt, SelfTestLightsTheDhLampsOfBothPanelsWhateverTheHeight) {
    Instrument r;
    r.c.place("Dhgpws");
    // At 600 m with the decision height still 0, neither lamp has any reason to light but the
    // test.
    r.c.set(TOKEN_RADIO_HEIGHT, 600);
    r.c.set_clock(1000);
    r.c.click(G, TEST);
    r.c.update();
    EXPECT_EQ(r.shows(DH_LAMP), 0);
    EXPECT_EQ(r.c.shown("Dhgpws", 1), 1);
}

TEST(Radalt, EitherDhKnobSetsTheOneDecisionHeightThatBothPanelsShow) {
    Instrument r;
    r.c.place("Dhgpws");
    // The knob moves 10 ft a click from 0, so twelve clicks up make 120 and the other panel's one
    // click down makes 110.
    for (int i = 0; i < 12; ++i) r.c.click(G, DH_UP);
    r.c.click("Dhgpws", 3);   // its DH knob, down
    EXPECT_EQ(take_requests(r.c), Sounds{SOUND_CLICK});
    r.c.update();
    EXPECT_EQ(r.shows(DH_BUG), 110);
    EXPECT_EQ(r.c.shown("Dhgpws", 2), 1) << "hundreds";
    // Sixty clicks would add 600 ft, more than is left below the upper stop at 500; the same
    // number down then ends at the lower stop, 0.
    for (int i = 0; i < 60; ++i) r.c.click(G, DH_UP);
    EXPECT_EQ(r.c.double_word("decision_height"), 500);
    for (int i = 0; i < 60; ++i) r.c.click(G, DH_DOWN);
    EXPECT_EQ(r.c.word("decision_height_ft"), 0u);
}

}  // namespace
