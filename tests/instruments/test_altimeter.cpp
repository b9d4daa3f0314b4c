// The altimeter: altitude drums and pointer, the altimeter setting windows, the flags, the
// reference bug, the altitude alert, and the radio-height callouts on the way down.
#include <gtest/gtest.h>

#include "instrument.h"

namespace {
using namespace cvt;
using instruments_test::Instrument;
using instruments_test::ShippedSounds;

// CHIME alone is given a number and the rest count on from it, so inserting an element moves each
// name after it. TEN_THOUSANDS comes to 11, the depth that test_lit_copies.cpp writes as a bare
// number, and POINTER to 17, the layer size passed to Instrument.
enum Depth {
    CHIME = 2, ALERT_BELOW, ALERT_ABOVE, INHG_LEAD, INHG_DRUM, HPA_LEAD, HPA_TENS, HPA_UNITS, REF_BUG,
    TEN_THOUSANDS, THOUSANDS, HUNDREDS, TENS, NEG_FLAG, POWER_FLAG, POINTER,
};
// These are the gauge's area indices from 0. They must stay contiguous, because the baro knob test
// loops from BARO_DEC to BUG_INC.
enum Area { BARO_DEC, BARO_INC, BUG_DEC, BUG_INC };
using Sounds = std::vector<u32>;

// 17 is the number of elements in one layer. test_lit_copies.cpp uses the same number as the step
// from an unlit element to its lit copy.
struct Altimeter : Instrument {
    Altimeter() : Instrument("Altimeter", 17) {}
};

TEST(Altimeter, DrumsAndPointerShowTheAltitude) {
    const struct {
        f64 feet;
        // The first two drums take whole digits, while the others take the remainder they roll
        // over: 12345 ft gives 1, 2, 345 and 45, and the pointer reads 345 / 100 = 3.45. At 9999.5
        // ft the thousands drum still stands at 9. At -50 ft the remainders keep their sign and
        // the flag goes to frame 1.
        f64 ten_thousands, thousands, hundreds, tens, pointer, neg;
    } cases[] = {
        {12345, 1, 2, 345, 45, 3.45, 0},
        {0, 0, 0, 0, 0, 0, 0},
        {9999.5, 0, 9, 999.5, 99.5, 9.995, 0},
        {35000, 3, 5, 0, 0, 0, 0},
        {-50, 0, 0, -50, -50, -0.5, 1},
    };
    Altimeter a;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.feet);
        a.c.set(TOKEN_ALTITUDE, k.feet);
        // The first reading of a case goes through after_update so that the new altitude is taken
        // up; the plain readings below belong to the same update.
        EXPECT_EQ(a.after_update(TEN_THOUSANDS, 1), k.ten_thousands);
        EXPECT_EQ(a.shows(THOUSANDS, 1), k.thousands);
        EXPECT_DOUBLE_EQ(a.shows(HUNDREDS, 1), k.hundreds);
        EXPECT_DOUBLE_EQ(a.shows(TENS, 1), k.tens);
        EXPECT_DOUBLE_EQ(a.shows(POINTER), k.pointer);
        EXPECT_EQ(a.shows(NEG_FLAG), k.neg);
        // Axis 0 is the sideways axis, which must stay at 0 for the four drums. The loop relies on
        // their depths being consecutive.
        for (int d = TEN_THOUSANDS; d <= TENS; ++d)
            EXPECT_EQ(a.shows(d, 0), 0) << "drum " << d << " moves only up and down";
    }
}

TEST(Altimeter, SettingWindowsShowHectopascalsAndInchesWithinTheirScales) {
    const struct {
        f64 hpa, inhg;
        // The pressures are held within each scale before they are split. 900 hPa is held at 948
        // and reads 0, 48, 8; 1090 is held at 1084 and reads 1, 84, 4. The inch lead counts from
        // 27, so 29.92 gives 2 and 92, 27.50 is held at 27.99 (0 and 99) and 32.50 at 32.01 (5 and
        // 1).
        f64 hpa_lead, hpa_tens, hpa_units, inhg_lead, inhg_drum;
    } cases[] = {
        {999.0, 28.99, 0, 99, 9, 1, 99},
        {999.5, 27.50, 1, 99.5, 9.5, 0, 99},
        {1090, 32.50, 1, 84, 4, 5, 1},
        {900, 29.92, 0, 48, 8, 2, 92},
        {1013, 30.05, 1, 13, 3, 3, 5},
        {1050, 31.00, 1, 50, 0, 4, 0},
    };
    Altimeter a;
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.hpa) + " hPa, " + std::to_string(k.inhg) + " inHg");
        a.c.set(TOKEN_BARO_HPA, k.hpa);
        a.c.set(TOKEN_BARO_INHG, k.inhg);
        EXPECT_EQ(a.after_update(HPA_LEAD), k.hpa_lead);
        EXPECT_NEAR(a.shows(HPA_TENS, 1), k.hpa_tens, 1e-9);
        EXPECT_NEAR(a.shows(HPA_UNITS, 1), k.hpa_units, 1e-9);
        EXPECT_EQ(a.shows(INHG_LEAD), k.inhg_lead);
        // Hundredths of an inch such as 29.92 have no exact binary form, so the drum is compared
        // within a tolerance.
        EXPECT_NEAR(a.shows(INHG_DRUM, 1), k.inhg_drum, 1e-9);
    }
}

TEST(Altimeter, PowerFlagLeavesViewWithTheBattery) {
    // The fraction is dropped, so 1.7 counts as 1. A value of 2 gives frame 0 again, so larger
    // values are not simply clamped to frame 1.
    const struct {
        f64 battery, frame;
    } cases[] = {{0, 0}, {1, 1}, {1.7, 1}, {2, 0}};
    Altimeter a;
    for (const auto& k : cases) {
        a.c.set(TOKEN_BATTERY_MASTER, k.battery);
        EXPECT_EQ(a.after_update(POWER_FLAG), k.frame) << k.battery;
    }
}

TEST(Altimeter, AltitudeAlertLampAndChimeAroundTheSelectedAltitudeWithTheAutopilotEngaged) {
    // With 10000 ft selected, a lamp lights from 251 ft through 999 ft away and is out at 250 and
    // at 1000. The chime has a narrower band inside that: 960 ft away sounds it, 950 and 970 do
    // not. Both sides behave alike, and an autopilot word of 2 counts as not engaged.
    const struct {
        u32 ap;
        f64 feet;
        f64 below, above;
        bool chime;
    } cases[] = {
        {1, 10250, 0, 0, false}, {1, 10251, 0, 1, false}, {1, 10950, 0, 1, false}, {1, 10960, 0, 1, true},
        {1, 10970, 0, 1, false}, {1, 10999, 0, 1, false}, {1, 11000, 0, 0, false}, {1, 9750, 0, 0, false},
        {1, 9500, 1, 0, false},  {1, 9040, 1, 0, true},   {1, 9030, 1, 0, false},  {1, 9000, 0, 0, false},
        {0, 10960, 0, 0, false}, {0, 9040, 0, 0, false},  {2, 10960, 0, 0, false},
    };
    Altimeter a;
    a.c.set(TOKEN_AP_ALTITUDE_SELECT, 10000);
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.feet) + " ft, autopilot " + std::to_string(k.ap));
        a.c.word("ap_engaged") = k.ap;
        a.c.set(TOKEN_ALTITUDE, k.feet);
        // Takes whatever is still pending, so that the first list compared below holds only what
        // this altitude asks for.
        a.requests();
        // Several updates at one altitude show that the chime is requested again on each update
        // inside its band, not just on entering it.
        for (int update = 0; update < 3; ++update) {
            EXPECT_EQ(a.after_update(ALERT_BELOW), k.below);
            EXPECT_EQ(a.shows(ALERT_ABOVE), k.above);
            EXPECT_EQ(a.shows(CHIME), 0);
            EXPECT_EQ(a.requests(), k.chime ? Sounds{SOUND_ALTALERT} : Sounds{}) << "update " << update;
        }
    }
}

// The bug starts at its lower stop, where a click down still sounds but moves nothing. From 20, a
// hundred clicks up would reach 1020 and are held at 990. The one click down to 980 then shows
// that the surplus clicks were not stored.
TEST(Altimeter, ReferenceBugStepsByTenBetween10And990) {
    Altimeter a;
    EXPECT_EQ(a.after_update(REF_BUG), 10);
    a.c.click(a.gauge, BUG_DEC);
    EXPECT_EQ(a.after_update(REF_BUG), 10);
    EXPECT_EQ(a.requests(), Sounds{SOUND_CLICK});
    a.c.click(a.gauge, BUG_INC);
    EXPECT_EQ(a.after_update(REF_BUG), 20);
    for (int i = 0; i < 100; ++i) a.c.click(a.gauge, BUG_INC);
    EXPECT_EQ(a.after_update(REF_BUG), 990);
    a.c.click(a.gauge, BUG_DEC);
    EXPECT_EQ(a.after_update(REF_BUG), 980);
}

TEST(Altimeter, BaroKnobStepsTheHostsSettingAndTheWindowsFollow) {
    Altimeter a;
    a.c.set(TOKEN_BARO_HPA, 1013);
    EXPECT_TRUE(a.c.click(a.gauge, BARO_INC));
    EXPECT_TRUE(a.c.click(a.gauge, BARO_INC));
    EXPECT_TRUE(a.c.click(a.gauge, BARO_DEC));
    EXPECT_EQ(a.c.key_events(),
              (std::vector<host::KeyEvent>{{EVENT_BARO_INC, 1}, {EVENT_BARO_INC, 1}, {EVENT_BARO_DEC, 1}}));
    // Three clicks leave a single entry, because repeated requests for one sound are not counted
    // between two readings.
    EXPECT_EQ(a.requests(), Sounds{SOUND_CLICK});
    // Two steps up and one down take 1013 to 1014 hPa, of which this drum shows the last two
    // digits.
    EXPECT_EQ(a.after_update(HPA_TENS, 1), 14);
    for (int area = BARO_DEC; area <= BUG_INC; ++area)
        EXPECT_EQ(a.c.area(a.gauge, area).flags, u32{MOUSE_PRIMARY_CLICK | MOUSE_STEPPING}) << area;
    EXPECT_EQ(a.c.area(a.gauge, BARO_DEC).cursor, CURSOR_DOWN);
    EXPECT_EQ(a.c.area(a.gauge, BUG_INC).cursor, CURSOR_UP);
}

// ---- radio-height callouts --------------------------------------------------------------------

// The callouts requested over a sequence of radio heights, one update each, at a vertical speed.
Sounds callouts_over(Altimeter& a, std::initializer_list<f64> metres, f64 vertical_speed = -800) {
    a.c.set(TOKEN_VERTICAL_SPEED, vertical_speed);
    Sounds heard;
    for (f64 m : metres) {
        a.c.set(TOKEN_RADIO_HEIGHT, m);
        a.c.update();
        // Requests are taken after each update, so a callout that sounds twice in the sequence
        // appears twice in the result. Taking them once at the end would merge the two.
        for (u32 s : a.requests()) heard.push_back(s);
    }
    return heard;
}

TEST(Altimeter, RadioHeightCalloutComesOnceWhenTheTruncatedHeightFirstReachesItsMetre) {
    // A callout needs the whole-metre height to change to its metre during a descent. 763.9 and
    // 761.2 truncate to 763 and 761, so 762 is missed; 762.9 and 762.1 are both 762 and sound
    // once. 150.5, 151, 150.2 reaches 150 twice and sounds twice. Zero or positive vertical speed
    // keeps all of them silent.
    const struct {
        const char* what;
        std::initializer_list<f64> metres;
        f64 vertical_speed;
        Sounds heard;
    } cases[] = {
        {"763.9 to 761.2 skips the metre", {800, 763.9, 761.2, 700}, -800, {}},
        {"762.9 then 762.1", {800, 762.9, 762.1, 761}, -800, {SOUND_A2500}},
        {"hovering at 304.5", {320, 304.5, 304.5, 304.5, 304.2}, -800, {SOUND_A1000}},
        {"level at 150", {160, 150.5, 149}, 0.0, {}},
        {"climbing through the heights", {0, 5.5, 6.5, 9.5, 12.5, 15.5}, 800, {}},
        {"leaving 150 and coming back", {155, 150.5, 151, 150.2}, -800, {SOUND_A500, SOUND_A500}},
        {"10 ft at 5 m", {7, 6.1, 5.9, 4}, -300, {SOUND_A20, SOUND_A10}},
    };
    for (const auto& k : cases) {
        // A new gauge for each case, so that the last height of one sequence is not the previous
        // height of the next.
        Altimeter a;
        EXPECT_EQ(callouts_over(a, k.metres, k.vertical_speed), k.heard) << k.what;
    }
}

TEST(Altimeter, InstalledAtACalloutHeightItWaitsForTheHeightToChange) {
    // The cockpit is used directly because the height has to be set before the gauge is placed.
    host::Cockpit c;
    c.set(TOKEN_RADIO_HEIGHT, 150.3);
    c.set(TOKEN_VERTICAL_SPEED, -500);
    c.place("Altimeter");
    c.update(3);
    EXPECT_EQ(c.sound_flag(SOUND_A500), 0);
    // 149.9 truncates to 149, so the following 150.1 is a change to 150 and sounds. The height
    // rises here: it is the negative vertical speed that counts as a descent, not the direction of
    // the change.
    c.set(TOKEN_RADIO_HEIGHT, 149.9);
    c.update();
    c.set(TOKEN_RADIO_HEIGHT, 150.1);
    c.update();
    EXPECT_EQ(c.sound_flag(SOUND_A500), 1);
}

// A descent from above 2500 ft to the runway, a little under a metre each update, heard through
// the sound manager with the sound pack as shipped.
TEST(Altimeter, AnApproachHearsEveryRadioHeightCalloutOnceInOrder) {
    ShippedSounds pack;
    host::Cockpit c;
    c.place("Msnd");
    c.place("Altimeter");
    c.set(TOKEN_VERTICAL_SPEED, -700);
    Sounds heard;
    // A step below one metre makes the truncated height pass through each whole metre, so no
    // callout can be skipped.
    for (f64 metres = 800; metres > 0; metres -= 0.7) {
        c.set(TOKEN_RADIO_HEIGHT, metres);
        c.set_clock(c.clock() + 1.0 / 18);
        c.update();
        for (u32 s : pack.started()) heard.push_back(s);
    }
    // Level flight gives no new callouts, while the extra updates let the sound manager start any
    // that are still waiting.
    c.set(TOKEN_VERTICAL_SPEED, 0.0);
    c.update(40);
    for (u32 s : pack.started()) heard.push_back(s);
    EXPECT_EQ(heard, (Sounds{SOUND_A2500, SOUND_A1000, SOUND_A500, SOUND_A400, SOUND_A300, SOUND_A200, SOUND_A100,
                             SOUND_A50, SOUND_A40, SOUND_A30, SOUND_A20, SOUND_A10}));
}

}  // namespace
