// Landing gear: the lever and what it sends, the gear lights, the gear callouts, the gust lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "quadrant.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using quadrant_test::both_layers;
using quadrant_test::Sounds;
using quadrant_test::take_requests;

// These are indexes into the gauge's click areas, top to bottom, so their order has to match the
// order of the areas in the gauge's record.
enum GearArea { SET_UP, SET_NEUTRAL, SET_DOWN };
// Frame numbers of the lever picture. They run opposite to the areas: SET_UP is area 0, while UP
// is frame 2.
enum Picture { DOWN, NEUTRAL, UP };

// The gear lever placed with the host's gear down and locked.
struct GearLever {
    host::Cockpit c;
    GearLever() {
        // Both variables are set before the gauge is placed, so that at install it finds the
        // handle and the nose gear down.
        c.set(TOKEN_GEAR_HANDLE, 16383);
        c.set(TOKEN_GEAR_NOSE, 16383);
        c.place("Gear");
        c.update();
    }
    f64 picture() {
        // The extra update lets the picture callback see the latest click or host value. A test
        // that counts updates must therefore allow for one more with each call.
        c.update();
        return both_layers(c, "Gear", 1, 1);
    }
};

// Neutral sends no event but does count as a position. Up, neutral, up therefore sends
// EVENT_GEAR_UP twice, while up, up sends it once because the second click changes nothing.
TEST(GearLever, SendsTheHostsGearEventOnlyWhenItsOwnPositionChanges) {
    const struct {
        std::vector<int> clicks;
        std::vector<u32> events;
        f64 picture;
    } cases[] = {
        {{SET_DOWN}, {}, DOWN},
        {{SET_UP}, {EVENT_GEAR_UP}, UP},
        {{SET_UP, SET_UP}, {EVENT_GEAR_UP}, UP},
        {{SET_NEUTRAL, SET_DOWN}, {EVENT_GEAR_DOWN}, DOWN},
        {{SET_UP, SET_NEUTRAL}, {EVENT_GEAR_UP}, NEUTRAL},
        {{SET_UP, SET_NEUTRAL, SET_UP}, {EVENT_GEAR_UP, EVENT_GEAR_UP}, UP},
        {{SET_UP, SET_DOWN, SET_DOWN}, {EVENT_GEAR_UP, EVENT_GEAR_DOWN}, DOWN},
    };
    for (const auto& k : cases) {
        GearLever g;
        for (int a : k.clicks) ASSERT_TRUE(g.c.click("Gear", a));
        // The events are read before picture() runs its update, so they must come from the clicks
        // themselves.
        EXPECT_EQ(g.c.key_event_ids(), k.events) << k.clicks.size() << " clicks";
        EXPECT_EQ(g.picture(), k.picture) << k.clicks.size() << " clicks";
        EXPECT_EQ(take_requests(g.c), Sounds{}) << "the gear lever is silent";
    }
}

// Two states are kept apart here: the lever's own word, which decides whether a click sends an
// event, and the host's handle, which decides the frame. Raising the handle from the host changes
// only the second.
TEST(GearLever, OutsideNeutralThePictureFollowsTheHostsHandle) {
    GearLever g;
    g.c.set(TOKEN_GEAR_HANDLE, 0);   // raised by the host
    EXPECT_EQ(g.picture(), UP);
    g.c.click("Gear", SET_DOWN);
    EXPECT_TRUE(g.c.key_events().empty()) << "the lever's own word is still down";
    g.c.set(TOKEN_GEAR_HANDLE, 16000);
    EXPECT_EQ(g.picture(), UP) << "16000 is not yet down";
    g.c.set(TOKEN_GEAR_HANDLE, 16001);
    EXPECT_EQ(g.picture(), DOWN);
}

TEST(GearLever, AreasAreThreeTooltippedBoxesTopToBottom) {
    host::Cockpit c;
    const struct {
        const char* tip;
        s32 cursor;
    } boxes[] = {{"Set Gear Up", CURSOR_UP}, {"Set Gear Neutral", CURSOR_CLICK}, {"Set Gear Down", CURSOR_DOWN}};
    std::vector<const MouseArea*> tips;
    // The mouse list has no stored length; the MOUSE_AREA_END entry ends it. Tooltips are entries
    // of their own in it, so they are gathered first and then matched by index with the clickable
    // areas.
    for (const MouseArea* m = c.gauge("Gear")->mouse; m->kind != MOUSE_AREA_END; ++m)
        if (m->kind == MOUSE_AREA_TOOLTIP) tips.push_back(m);
    // Both counts are asserted, not just expected, because the loop below indexes three entries of
    // each.
    ASSERT_EQ(tips.size(), 3u);
    ASSERT_EQ(c.area_count("Gear"), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(tips[i]->target.tooltip, boxes[i].tip);
        EXPECT_EQ(c.area("Gear", i).cursor, boxes[i].cursor) << boxes[i].tip;
        EXPECT_EQ(c.area("Gear", i).flags, u32{MOUSE_PRIMARY_CLICK}) << boxes[i].tip;
    }
}

// A callout belongs to the update in which the nose gear reaches an end. In the extension case 0
// gives SOUND_GEARU, 8000 nothing, 16383 SOUND_GEARD, and a second 16383 nothing.
TEST(GearCallouts, NoseGearArrivingAtAnEndIsCalledOnceWithTheCalloutsOn) {
    const struct {
        const char* what;
        u32 callouts;
        std::vector<f64> nose;   // one update each, starting from down at install
        std::vector<Sounds> heard;
    } cases[] = {
        {"retraction", 1, {8000, 0, 0}, {{}, {SOUND_GEARU}, {}}},
        {"extension", 1, {0, 8000, 16383, 16383}, {{SOUND_GEARU}, {}, {SOUND_GEARD}, {}}},
        {"16382.7 is not down", 1, {8000, 16382.7, 16383}, {{}, {}, {SOUND_GEARD}}},
        {"callouts off", 0, {8000, 0, 8000, 16383}, {{}, {}, {}, {}}},
        {"down at install calls nothing", 1, {16383, 16383}, {{}, {}}},
    };
    for (const auto& k : cases) {
        GearLever g;
        // Whatever was requested while placing the gauge is dropped here, so that the first step
        // is compared with its own sounds only.
        take_requests(g.c);
        g.c.word("fo_callouts_enabled") = k.callouts;
        // The index runs over nose and is used on heard as well, so each case needs as many
        // entries in heard as in nose.
        for (std::size_t i = 0; i < k.nose.size(); ++i) {
            g.c.set(TOKEN_GEAR_NOSE, k.nose[i]);
            g.c.update();
            EXPECT_EQ(take_requests(g.c), k.heard[i]) << k.what << ", nose at " << k.nose[i];
        }
    }
}

// Installed with the gear down and the callouts already on, the first update hears nothing: the
// nose gear's value at install is where the callouts start from.
TEST(GearCallouts, TheNoseGearAtInstallCallsNothing) {
    host::Cockpit c;
    c.word("fo_callouts_enabled") = 1;
    c.set(TOKEN_GEAR_NOSE, 16383);
    c.place("Gear");
    c.update();
    EXPECT_EQ(take_requests(c), Sounds{});
    c.set(TOKEN_GEAR_NOSE, 0);
    c.update();
    EXPECT_EQ(take_requests(c), Sounds{SOUND_GEARU});
}

// The nose gear reaches 0 while the callouts are off. Turning them on afterwards finds it already
// at that end, with no arrival left to announce.
TEST(GearCallouts, ACalloutMissedWithTheCalloutsOffIsNotMadeUp) {
    GearLever g;
    g.c.set(TOKEN_GEAR_NOSE, 0);
    g.c.update();
    g.c.word("fo_callouts_enabled") = 1;
    g.c.update(2);
    EXPECT_EQ(take_requests(g.c), Sounds{});
}

// Depths count from 1 in drawing order: the lever, then four pictures for the right leg, two for
// the nose and four for the left, 11 in a layer.
enum GearindDepth { LEVER = 1, RIGHT_AMBER, RIGHT_RED, RIGHT_GREEN_LOWER, RIGHT_GREEN_UPPER, NOSE_RED, NOSE_GREEN,
                    LEFT_AMBER, LEFT_RED, LEFT_GREEN_LOWER, LEFT_GREEN_UPPER };

TEST(GearLights, GreenWhenDownAndLockedRedAndAmberInTransitNoneWhenUp) {
    const struct {
        // Both edges belong to the transit band: 100 and 16000 still show red and amber, while
        // 99.9 shows nothing and 16000.5 shows green.
        f64 position;
        f64 green, transit;
    } cases[] = {{0, 0, 0}, {99.9, 0, 0}, {100, 0, 1}, {8000, 0, 1}, {16000, 0, 1}, {16000.5, 1, 0}, {16384, 1, 0}};
    const struct {
        u32 token;
        std::vector<int> greens, transits;
    } legs[] = {
        {TOKEN_GEAR_RIGHT, {RIGHT_GREEN_LOWER, RIGHT_GREEN_UPPER}, {RIGHT_AMBER, RIGHT_RED}},
        {TOKEN_GEAR_NOSE, {NOSE_GREEN}, {NOSE_RED}},
        {TOKEN_GEAR_LEFT, {LEFT_GREEN_LOWER, LEFT_GREEN_UPPER}, {LEFT_AMBER, LEFT_RED}},
    };
    host::Cockpit c;
    c.place("Gearind");
    for (const auto& leg : legs) {
        for (const auto& k : cases) {
            // All three legs go back to 0 before one is moved, so a lamp that reads the wrong
            // leg's variable shows up as a mismatch.
            for (const auto& other : legs) c.set(other.token, 0);
            c.set(leg.token, k.position);
            c.update();
            for (int d = RIGHT_AMBER; d <= LEFT_GREEN_UPPER; ++d) {
                bool green = std::count(leg.greens.begin(), leg.greens.end(), d) > 0;
                bool transit = std::count(leg.transits.begin(), leg.transits.end(), d) > 0;
                // Lamps of the other two legs are in neither list, so they are expected dark at
                // every position of this leg.
                f64 expected = green ? k.green : transit ? k.transit : 0;
                EXPECT_EQ(both_layers(c, "Gearind", d, 11), expected) << "leg " << leg.token << " at " << k.position
                                                                       << ", lamp " << d;
            }
        }
    }
}

TEST(GearLights, SmallLeverAndGustLockToggleTheirPictures) {
    const struct {
        const char* gauge;
        int depth, layer;
        u32 sound;
    } levers[] = {{"Gearind", LEVER, 11, SOUND_CLICK}, {"Gustlock", 1, 1, SOUND_KIPPCLICK}};
    for (const auto& l : levers) {
        host::Cockpit c;
        c.place(l.gauge);
        // The first click must show frame 1 and the second must bring back frame 0, each with one
        // sound.
        for (f64 expected : {1.0, 0.0}) {
            c.click(l.gauge, 0);
            c.update();
            EXPECT_EQ(both_layers(c, l.gauge, l.depth, l.layer), expected) << l.gauge;
            EXPECT_EQ(take_requests(c), Sounds{l.sound}) << l.gauge;
        }
        EXPECT_TRUE(c.key_events().empty()) << l.gauge;
    }
}

}  // namespace
