// The small instruments of the captain's panel: vertical speed, flap dial, clock, marker lamp and
// outside air temperature, each showing a host value on its dial.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "dial.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using cabin_test::Sounds;
using cabin_test::take_requests;
using instruments_test::needle_angle;

constexpr f64 nan_value = std::numeric_limits<f64>::quiet_NaN();

// One step of a table: host goes into the token, and shown is what the element must report after
// one update.
struct Reading {
    f64 host, shown;
};

// Sets the host value, updates, and expects both layers to show the reading.
void expect_readings(const char* gauge, u32 token, int depth, int layer, std::initializer_list<Reading> cases) {
    // One cockpit serves the whole table, so each case starts from the reading the one before it
    // left. That is why order matters: in the vertical speed table NaN comes right after 6000, so
    // a needle that merely kept its last reading would fail the expected 0.
    host::Cockpit c;
    c.place(gauge);
    for (const Reading& k : cases) {
        c.set(token, k.host);
        c.update();
        EXPECT_DOUBLE_EQ(c.shown(gauge, depth), k.shown) << gauge << " at host " << k.host;
        // The lit copy sits a fixed number of elements after the unlit one, so depth 2 with layer
        // 3 checks elements 2 and 5.
        EXPECT_DOUBLE_EQ(c.shown(gauge, depth + layer), k.shown) << gauge << " lit, at host " << k.host;
    }
}

TEST(Vsitcas, NeedleReadsFeetPerMinuteHeldAtSixThousandEitherWay) {
    // The host value is divided by 1.30048 before it is held: 1300.48 gives 1000, while -9000
    // would give about -6920 and stops at -6000. The case 6000 * 1.30048 lands exactly on the
    // limit.
    expect_readings("Vsitcas", TOKEN_VERTICAL_SPEED, 2, 3,
                    {{1300.48, 1000}, {-1300.48, -1000}, {0, 0}, {-9000, -6000}, {9000, 6000},
                     {6000 * 1.30048, 6000}, {nan_value, 0}});
}

TEST(Vsitcas, NeedleKeepsTheClampedReadingInItsOwnVariable) {
    host::Cockpit c;
    c.place("Vsitcas");
    c.set(TOKEN_VERTICAL_SPEED, -9000);
    c.update();
    // The held value must be in the needle's own source variable, so the raw -9000 cannot reach
    // whatever draws from it.
    EXPECT_EQ(reinterpret_cast<const ElementNeedle*>(c.element("Vsitcas", 2))->source.value, -6000);
}

TEST(Vsitcas, PowerFlagIsInViewWithoutTheBatteryMaster) {
    expect_readings("Vsitcas", TOKEN_BATTERY_MASTER, 3, 3, {{0, 0}, {1, 1}});
}

TEST(Flapind, NeedleShowsTheFlapPositionAsItComes) {
    expect_readings("Flapind", TOKEN_FLAPS, 2, 2, {{0, 0}, {3277, 3277}, {16383, 16383}});
}

// A call needs both a changed position and a position inside a band. The repeated 3277 is silent
// because nothing moved, yet 3000 after 2731 calls again within the same band. Pairs such as 2730
// and 2731, or 5460 and 5461, pin the band edges, and 0.7 counts as 0 because the fraction is
// dropped.
TEST(Flapind, FirstOfficerCallsEachSettingAsTheFlapsMoveIntoItsBand) {
    const struct {
        f64 flaps;
        Sounds heard;
    } steps[] = {
        {3277, {SOUND_FLAPS06}}, {3277, {}},           {0, {SOUND_FLAPS00}},  {1000, {}},
        {2730, {}},              {2731, {SOUND_FLAPS06}}, {3000, {SOUND_FLAPS06}}, {5460, {}},
        {5461, {SOUND_FLAPS11}}, {8190, {}},           {9831, {SOUND_FLAPS18}}, {10920, {}},
        {13108, {SOUND_FLAPS25}}, {13650, {}},         {16383, {SOUND_FLAPS42}}, {-5, {}},
        {0.7, {SOUND_FLAPS00}},
    };
    host::Cockpit c;
    c.place("Flapind");
    c.word("fo_callouts_enabled") = 1;
    for (const auto& s : steps) {
        c.set(TOKEN_FLAPS, s.flaps);
        c.update();
        // Requests are taken after each update, so a sound left over from an earlier step would
        // show up as a failure in a silent one.
        EXPECT_EQ(take_requests(c), s.heard) << "flaps at " << s.flaps;
    }
}

TEST(Flapind, MovesWhileCalloutsAreOffAreNotCalledWhenTheyComeOn) {
    host::Cockpit c;
    c.place("Flapind");
    for (f64 f : {3277.0, 6554.0, 9831.0}) {
        c.set(TOKEN_FLAPS, f);
        c.update();
    }
    EXPECT_EQ(take_requests(c), Sounds{});
    c.word("fo_callouts_enabled") = 1;
    // The gauge must follow the position even while callouts are off. If it did not, this update
    // would see 9831 as a new move and call flaps 18; the next real move, to 9900, is the one that
    // calls.
    c.update();
    EXPECT_EQ(take_requests(c), Sounds{});
    c.set(TOKEN_FLAPS, 9900);
    c.update();
    EXPECT_EQ(take_requests(c), Sounds{SOUND_FLAPS18});
}

TEST(Flapind, InstalledWithTheFlapsDownCallsNothingUntilTheyMove) {
    host::Cockpit c;
    c.word("fo_callouts_enabled") = 1;
    // The position is set before the gauge is placed, so 16383 is where it starts and not a move.
    // Going to 16000 stays in the same band but is a move, so it calls.
    c.set(TOKEN_FLAPS, 16383);
    c.place("Flapind");
    c.update(3);
    EXPECT_EQ(take_requests(c), Sounds{});
    c.set(TOKEN_FLAPS, 16000);
    c.update();
    EXPECT_EQ(take_requests(c), Sounds{SOUND_FLAPS42});
}

// Counting on from 2 puts the minutes at 3 and the hours at 4; their lit copies are four further
// on, at 6 to 8.
enum ClockDepth { SECONDS = 2, MINUTES, HOURS };

TEST(Clock, HandsShowTheHostsClockAndTheHourHandGoesRoundTwiceADay) {
    host::Cockpit c;
    c.place("Clock");
    c.set(TOKEN_CLOCK_HOURS, 13);
    c.set(TOKEN_CLOCK_MINUTES, 45);
    c.set(TOKEN_CLOCK_SECONDS, 30);
    c.update();
    for (int lit : {0, 4}) {
        EXPECT_EQ(c.shown("Clock", HOURS + lit), 13);
        EXPECT_EQ(c.shown("Clock", MINUTES + lit), 45);
        EXPECT_EQ(c.shown("Clock", SECONDS + lit), 30);
    }
    const ElementBase* hours = c.element("Clock", HOURS);
    // The hour hand turns 30 degrees an hour, so 13 and 1 meet at 30 and 18 points straight down
    // at 180. The other two hands turn 6 degrees a unit: 45 gives 270 and 15 gives 90.
    EXPECT_NEAR(needle_angle(hours, 13), needle_angle(hours, 1), 1.0);
    EXPECT_NEAR(needle_angle(hours, 1), 30, 1.0);
    EXPECT_NEAR(needle_angle(hours, 18), 180, 1.0);
    EXPECT_NEAR(needle_angle(c.element("Clock", MINUTES), 45), 270, 1.5);
    EXPECT_NEAR(needle_angle(c.element("Clock", SECONDS), 15), 90, 1.5);
}

TEST(Clock, SettingKnobAsksTheHostToStepItsClock) {
    host::Cockpit c;
    c.place("Clock");
    // Starting at 59 makes the upward step cross the hour. One step up and two down must end at
    // 58; if the first step were lost at the top, 57 would show.
    c.set(TOKEN_CLOCK_MINUTES, 59);
    c.click("Clock", 1);
    EXPECT_EQ(c.key_events(), (std::vector<host::KeyEvent>{{EVENT_CLOCK_SET_INC, 0}}));
    EXPECT_EQ(take_requests(c), Sounds{SOUND_CLICK});
    c.click("Clock", 0);
    c.click("Clock", 0);
    EXPECT_EQ(c.key_event_ids(), (std::vector<u32>{EVENT_CLOCK_SET_INC, EVENT_CLOCK_SET_DEC, EVENT_CLOCK_SET_DEC}));
    c.update();
    EXPECT_EQ(c.shown("Clock", MINUTES), 58);
}

TEST(Markers, LampShowsTheMarkerBeingPassedAndNothingForAnyOtherValue) {
    // The picture index is the truncated marker value less one, so 2.5 shows picture 1. Whatever
    // falls outside 1 to 3, NaN included, gives -1, which shows no lamp.
    expect_readings("Markers", TOKEN_MARKER, 1, 1,
                    {{0, -1}, {1, 0}, {2, 1}, {3, 2}, {2.5, 1}, {4, -1}, {-1, -1}, {1e12, -1}, {nan_value, -1}});
}

TEST(Oat, NeedleReadsTheTemperatureHeldAtSixtyEitherWay) {
    expect_readings("Oat", TOKEN_OAT, 2, 2, {{-30, -30}, {15.5, 15.5}, {-75, -60}, {75, 60}, {nan_value, 0}});
}

TEST(Oat, DialRunsClockwiseWithZeroAtTheTop) {
    host::Cockpit c;
    // The gauge is not placed here, because the angles are worked out from the needle element and
    // the value passed in, with no host reading involved.
    const ElementBase* needle = c.element("Oat", 2);
    EXPECT_NEAR(needle_angle(needle, 0), 0, 1.0);
    EXPECT_NEAR(needle_angle(needle, -30), (needle_angle(needle, -40) + needle_angle(needle, -20)) / 2, 0.5);
    for (f64 v = -60; v < 60; v += 10) {
        // Adding 360 before fmod keeps the difference positive across the top of the dial: from
        // 350 to 10 degrees gives 20. A step backwards by 10 would come out as 350 and fail the
        // limit of 90.
        const f64 turn = std::fmod(needle_angle(needle, v + 10) - needle_angle(needle, v) + 360, 360);
        EXPECT_GT(turn, 0) << "from " << v;
        EXPECT_LT(turn, 90) << "from " << v;
    }
}

}  // namespace
