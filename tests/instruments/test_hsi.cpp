// The HSI: card, bug, course arrow and deviation bar, TO/FROM, the autoflight mode window and
// ALERT lamp, course and distance windows, the NAV heads' VOR and ILS tests; and the glide-slope
// pointer and flag it shares with the ADI.
#include <gtest/gtest.h>

#include "instrument.h"

namespace {
using namespace cvt;
using instruments_test::Instrument;

// The gaps are drums reached by adding an index: three from LEFT_DISTANCE (15 to 17), three from
// COURSE_WINDOW (18 to 20) and four from RIGHT_DISTANCE (21 to 24). Depth 24 ends the unlit layer,
// so each lit copy lies 24 further on.
enum Depth {
    UP_DN = 2, COURSE_KNOB, CARD, ARROW, AIRCRAFT, BUG, TO_FROM, TO_OVERLAY, GS_POINTER, GS_FLAG, ALERT, MODE,
    DEVIATION_BAR, LEFT_DISTANCE, COURSE_WINDOW = 18, RIGHT_DISTANCE = 21,
};
// The values are the window's frame numbers, so their order matters.
enum Mode { BLANK, MAG, HDG, NAV };
// What a picture reads while it shows none of its frames, as the TO overlay does outside the VOR
// test.
constexpr f64 NO_FRAME = -1;

struct Hsi : Instrument {
    Hsi() : Instrument("Hsi", 24) {}
    // Sets all three conditions of the VOR test, which runs at a selected heading of 180 but not
    // at 180.5 or 181. The switch stays on afterwards, so the tests end the VOR test by calling
    // this again with another heading.
    void vor_test(f64 selected_heading) {
        c.word("vor_test_switch") = 1;
        c.word("rmi_needle1_source") = 0;
        c.set(TOKEN_HEADING_BUG, selected_heading);
    }
};

// The rows pin the precedence: VOR test, ILS test, autopilot off, heading hold, NAV, else blank.
// "ILS test up" also has heading hold on and must still give NAV, and "heading hold" also meets
// the NAV conditions and must give HDG. One instrument serves all rows, so each row sets every
// input. The RMI source is left as loaded, which must allow the VOR test for the first row to
// pass.
TEST(Hsi, ModeWindowShowsTheFirstModeThatHolds) {
    const struct {
        const char* what;
        f64 selected_heading;
        u32 vor_test, ils_test, ap_engaged, hdg_hold, gps, mode_select;
        f64 window;
    } cases[] = {
        {"VOR test, autopilot off", 180, 1, 0, 0, 0, 0, 0, NAV},
        {"VOR test switch on, heading 180.5", 180.5, 1, 0, 0, 0, 0, 0, MAG},
        {"ILS test up", 0, 0, 1, 1, 1, 0, 0, NAV},
        {"ILS test down", 0, 0, 2, 0, 0, 0, 0, NAV},
        {"autopilot off", 0, 0, 0, 0, 1, 1, 5, MAG},
        {"heading hold", 0, 0, 0, 1, 1, 1, 5, HDG},
        {"NAV source on, mode 5", 0, 0, 0, 1, 0, 1, 5, NAV},
        {"mode 3, no heading hold", 0, 0, 0, 1, 0, 1, 3, BLANK},
        {"mode 5, NAV source off", 0, 0, 0, 1, 0, 0, 5, BLANK},
    };
    Hsi h;
    for (const auto& k : cases) {
        h.c.set(TOKEN_HEADING_BUG, k.selected_heading);
        h.c.word("vor_test_switch") = k.vor_test;
        h.c.word("ils_test_switch") = k.ils_test;
        h.c.word("ap_engaged") = k.ap_engaged;
        h.c.word("ap_hdg_hold") = k.hdg_hold;
        h.c.word("nav_source_gps") = k.gps;
        h.c.word("ap_mode_select") = k.mode_select;
        EXPECT_EQ(h.after_update(MODE), k.window) << k.what;
    }
}

// Axis 2 is a sprite's angle. The arrow and the bar stand at course less heading plus a half: 90 -
// 45 + 0.5 = 45.5. The bug's figure is 100 - 45 + 0.5 less a quarter turn, -34.5, and is not
// wrapped to a positive angle. The knob takes the bare course.
TEST(Hsi, CourseArrowBugAndBarTurnWithTheCardsHeading) {
    Hsi h;
    h.c.set(TOKEN_HEADING, 45);
    h.c.set(TOKEN_NAV1_COURSE, 90);
    h.c.set(TOKEN_HEADING_BUG, 100);
    EXPECT_EQ(h.after_update(CARD, 2), 45);
    EXPECT_EQ(h.shows(ARROW), 45.5);
    EXPECT_EQ(h.shows(BUG), -34.5);
    EXPECT_EQ(h.shows(DEVIATION_BAR, 2), 45.5);
    EXPECT_EQ(h.shows(COURSE_KNOB), 90);
}

TEST(Hsi, VorTestCentresArrowAndBarAndShowsTo) {
    Hsi h;
    h.c.set(TOKEN_HEADING, 45);
    h.c.set(TOKEN_NAV1_COURSE, 90);
    h.c.set(TOKEN_TO_FROM, -1);
    h.vor_test(180);
    EXPECT_EQ(h.after_update(ARROW), 0);
    EXPECT_EQ(h.shows(DEVIATION_BAR, 2), 0);
    EXPECT_EQ(h.shows(TO_OVERLAY), 0);
    EXPECT_EQ(h.shows(TO_FROM), 0) << "FROM underneath the overlay";
    h.vor_test(180.5);
    EXPECT_EQ(h.after_update(ARROW), 45.5);
    EXPECT_EQ(h.shows(TO_OVERLAY), NO_FRAME);
    // The switch is still on and the heading goes back to 180, so the RMI source alone keeps the
    // test from running.
    h.c.word("rmi_needle1_source") = 1;
    h.c.set(TOKEN_HEADING_BUG, 180);
    EXPECT_EQ(h.after_update(TO_OVERLAY), NO_FRAME) << "RMI pointer 1 on the ADF: no VOR test";
}

// The bar moves 127 per unit of deviation: 0.5 gives 63.5 and -2 gives -254.
TEST(Hsi, DeviationBarCentresWhileTheGpsDrivesTheNavDisplay) {
    Hsi h;
    h.c.set(TOKEN_HSI_CDI, 0.5);
    EXPECT_EQ(h.after_update(DEVIATION_BAR, 0), 63.5);
    h.c.set(TOKEN_HSI_CDI, -2);
    EXPECT_EQ(h.after_update(DEVIATION_BAR, 0), -254) << "not clamped";
    h.c.set(TOKEN_GPS_DRIVES_NAV, 1);
    h.c.set(TOKEN_NAV1_COURSE, 30);
    EXPECT_EQ(h.after_update(DEVIATION_BAR, 0), 0);
    EXPECT_EQ(h.shows(ARROW), 30.5) << "the arrow stays on the NAV 1 course";
    // The GPS is switched off and the VOR test started before the same update, so the bar must go
    // on using the GPS source it last took. Once the test ends at 181 the source is read afresh
    // and the deviation, still -2, shows again.
    h.c.set(TOKEN_GPS_DRIVES_NAV, 0);
    h.vor_test(180);
    EXPECT_EQ(h.after_update(DEVIATION_BAR, 0), 0) << "the GPS source is kept through the VOR test";
    h.vor_test(181);
    EXPECT_EQ(h.after_update(DEVIATION_BAR, 0), -254);
}

// The frame is the value limited to -1 to 1, plus one: -7 gives 0 and 255 gives 2.
TEST(Hsi, ToFromWindowNeverAsksForAFrameItHasNot) {
    const struct {
        f64 to_from, frame;
    } cases[] = {{-1, 0}, {0, 1}, {1, 2}, {2, 2}, {-7, 0}, {255, 2}};
    Hsi h;
    for (const auto& k : cases) {
        h.c.set(TOKEN_TO_FROM, k.to_from);
        EXPECT_EQ(h.after_update(TO_FROM), k.frame) << "TO/FROM " << k.to_from;
    }
}

TEST(Hsi, UpDnWindowShowsTheIlsTestSwitch) {
    const f64 window[] = {0, 1, 2};
    Hsi h;
    for (u32 s = 0; s < 3; ++s) {
        h.c.word("ils_test_switch") = s;
        EXPECT_EQ(h.after_update(UP_DN), window[s]) << "switch " << s;
    }
    // The lit window shows the switch's position as it stands; the unlit one blanks any other word.
    h.c.word("ils_test_switch") = 3;
    // The layers differ for this word, so the unlit window is read directly; `after_update` would
    // fail on its check that both show alike.
    h.c.update();
    EXPECT_EQ(h.c.shown("Hsi", UP_DN), 0);
}

// The left window counts units of 8320 metres, the right one metres times 0.0054. Each drum takes
// the whole figure modulo its own range, fraction included: 2000000 metres is 240.38 on the left,
// giving 240.38, 40.38 and 0.38, and 10800 on the right, giving 800, 800, 0 and 0. ALERT needs
// less than one left unit, so 8320 metres leaves it dark, together with the GPS source and mode 5.
TEST(Hsi, DistanceWindowsRollAndAlertLightsBelowOneUnitToGoInGpsNavMode) {
    const struct {
        f64 metres;
        u32 gps, mode;
        f64 alert;
        f64 left[3], right[4];
    } cases[] = {
        {8319, 1, 5, 1, {8319.0 / 8320, 8319.0 / 8320, 8319.0 / 8320}, {44.9226, 44.9226, 44.9226, 4.9226}},
        {8320, 1, 5, 0, {1, 1, 1}, {44.928, 44.928, 44.928, 4.928}},
        {8319, 0, 5, 0, {8319.0 / 8320, 8319.0 / 8320, 8319.0 / 8320}, {44.9226, 44.9226, 44.9226, 4.9226}},
        {8319, 1, 3, 0, {8319.0 / 8320, 8319.0 / 8320, 8319.0 / 8320}, {44.9226, 44.9226, 44.9226, 4.9226}},
        {2000000, 1, 5, 0, {240.38461538, 40.38461538, 0.38461538}, {800, 800, 0, 0}},
    };
    Hsi h;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.metres);
        h.c.set(TOKEN_HSI_DISTANCE, k.metres);
        h.c.word("nav_source_gps") = k.gps;
        h.c.word("ap_mode_select") = k.mode;
        EXPECT_EQ(h.after_update(ALERT), k.alert);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(h.shows(LEFT_DISTANCE + i, 1), k.left[i], 1e-6) << i;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(h.shows(RIGHT_DISTANCE + i, 1), k.right[i], 1e-6) << i;
    }
}

// Unlike the distance drums, the hundreds and tens get whole digits, 2 and 7, and only the units
// drum carries the fraction.
TEST(Hsi, CourseWindowStepsItsLeadingDigitsAndRollsItsUnits) {
    Hsi h;
    h.c.set(TOKEN_NAV1_COURSE, 275.5);
    EXPECT_EQ(h.after_update(COURSE_WINDOW, 1), 2);
    EXPECT_EQ(h.shows(COURSE_WINDOW + 1, 1), 7);
    EXPECT_EQ(h.shows(COURSE_WINDOW + 2, 1), 5.5);
}

TEST(Hsi, CourseKnobStepsTheHostsCourseAndTheArrowFollows) {
    Hsi h;
    const int left = 0, right = 1;
    h.c.set(TOKEN_NAV1_COURSE, 90);
    EXPECT_EQ(h.c.area(h.gauge, left).cursor, CURSOR_DOWN);
    EXPECT_EQ(h.c.area(h.gauge, right).flags, u32{MOUSE_PRIMARY_CLICK | MOUSE_STEPPING});
    ASSERT_TRUE(h.c.click(h.gauge, right));
    ASSERT_TRUE(h.c.click(h.gauge, right));
    ASSERT_TRUE(h.c.click(h.gauge, left));
    // The knob acts through key events, and the host's course follows them: 90 + 1 + 1 - 1 = 91,
    // which the arrow shows as 91.5. Three clicks leave a single sound request, since `requests`
    // lists a raised flag once.
    EXPECT_EQ(h.c.key_events(), (std::vector<host::KeyEvent>{{EVENT_COURSE_INC, 1}, {EVENT_COURSE_INC, 1},
                                                             {EVENT_COURSE_DEC, 1}}));
    EXPECT_EQ(h.requests(), std::vector<u32>{SOUND_CLICK});
    EXPECT_EQ(h.after_update(ARROW), 91.5);
}

// Both instruments: the pointer while a glide slope is received, the flag while it is not valid
// or the ILS test runs.
TEST(GlideSlope, PointerAndFlagOnTheHsiAndTheAdi) {
    // The 0x40 bit alone decides whether the pointer is in view; 0x80 changes nothing. The flag
    // stays away only when the validity is exactly 1, so 0.99 and 1.01 both bring it out, as does
    // either position of the ILS test.
    const struct {
        const char* what;
        u32 flags, ils_test;
        f64 valid;
        bool pointer_shown;
        f64 pointer, flag;
    } cases[] = {
        {"received and valid", 0x40, 0, 1.0, true, 1.5, NO_FRAME},
        {"received, not valid", 0xC0, 0, 0.0, true, 1.5, 0},
        {"received, valid 0.99", 0x40, 0, 0.99, true, 1.5, 0},
        {"received, valid 1.01", 0x40, 0, 1.01, true, 1.5, 0},
        {"not received", 0x80, 0, 1.0, false, 0, NO_FRAME},
        {"not received, ILS test up", 0, 1, 1.0, false, 0, 0},
        {"received and valid, ILS test down", 0x40, 2, 1.0, true, 1.5, 0},
    };
    const struct {
        const char* gauge;
        int layer, pointer, flag;
    } instruments[] = {{"Hsi", 24, GS_POINTER, GS_FLAG}, {"Adi", 15, 6, 9}};
    for (const auto& g : instruments) {
        Instrument i(g.gauge, g.layer);
        i.c.set(TOKEN_NAV1_GS_DEVIATION, 1.5);
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(g.gauge) + ": " + k.what);
            i.c.set_bits(TOKEN_NAV1_FLAGS, k.flags);
            i.c.word("ils_test_switch") = k.ils_test;
            i.c.set(TOKEN_NAV1_GS_VALID, k.valid);
            EXPECT_EQ(i.after_update(g.pointer, 1), k.pointer);
            // A hidden pointer reads 0, as a centred one would, so its hide flag has to be checked
            // as well.
            EXPECT_EQ(i.hides_itself(g.pointer), !k.pointer_shown);
            EXPECT_EQ(i.shows(g.flag), k.flag);
        }
    }
}

}  // namespace
