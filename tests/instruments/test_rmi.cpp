// The RMI: pointers and flags from the two knobs, the DME windows, and the NAV tests the NAV
// heads start, which end here.
#include <gtest/gtest.h>

#include <string>

#include "instrument.h"

namespace {
using namespace cvt;
using instruments_test::Instrument;

// Each DME window has four drums, so RIGHT_DME covers 9 to 12 and LEFT_DME 13 to 16, the end of
// the layer. The helpers below add 0 to 3 to these.
enum Depth { CARD = 2, KNOB_2, KNOB_1, FLAG_2, FLAG_1, POINTER_2, POINTER_1, RIGHT_DME, LEFT_DME = 13 };
enum Area { KNOB_1_AREA, KNOB_2_AREA };
// The frame numbers of the flags, where red means the pointer has no usable VOR signal.
constexpr f64 RED = 0, GREY = 1;

struct Rmi : Instrument {
    Rmi() : Instrument("Rmi", 16) {}
    // A window as the pilot reads it: "123.4", a dash for each drum at -1.
    std::string window(int first) const {
        std::string text;
        for (int i = 0; i < 4; ++i) {
            if (i == 3) text += '.';
            // Each drum is read on its vertical axis. The cast drops any fraction, so the text
            // shows whole digits only.
            f64 digit = shows(first + i, 1);
            text += digit == -1 ? std::string("-") : std::to_string(static_cast<int>(digit));
        }
        return text;
    }
    // The digits are worked out before drawing, so the drums show them from the next update on.
    std::string windows_after_updates(int first) {
        c.update(2);
        return window(first);
    }
};

TEST(Rmi, DmeWindowsShowTheDistanceInWholeMilesAndTenths) {
    // The tenths are cut, not rounded, so 999.75 reads 999.7. What is left of 2.3 after the whole
    // miles lies just under 0.3 in binary, so its tenths come out as 2. A negative distance gives
    // dashes.
    const struct {
        f64 miles;
        const char* reads;
    } cases[] = {
        {123.4, "123.4"}, {0.5, "000.5"},  {12.0, "012.0"}, {10.0, "010.0"}, {100.0, "100.0"},
        {47.0, "047.0"},  {999.75, "999.7"}, {2.3, "002.2"}, {0.0, "000.0"},  {-1.0, "---.-"},
    };
    Rmi r;
    r.c.click("Rmi", KNOB_2_AREA);   // pointer 2 to VOR: its window shows DME 2
    for (const auto& k : cases) {
        r.c.set(TOKEN_DME1_DISTANCE, k.miles);
        r.c.set(TOKEN_DME2_DISTANCE, k.miles);
        EXPECT_EQ(r.windows_after_updates(LEFT_DME), k.reads) << "DME 1 at " << k.miles;
        EXPECT_EQ(r.window(RIGHT_DME), k.reads) << "DME 2 at " << k.miles;
    }
}

TEST(Rmi, DmeHundredsRunPastTheDrumFrom1000Miles) {
    Rmi r;
    r.c.set(TOKEN_DME1_DISTANCE, 1234.5);
    r.c.update(2);
    // The hundreds are not held at 9: 1234.5 miles gives 12 hundreds, while the drums after it
    // still take their single digits.
    EXPECT_EQ(r.shows(LEFT_DME, 1), 12);
    EXPECT_EQ(r.shows(LEFT_DME + 1, 1), 3);
    EXPECT_EQ(r.shows(LEFT_DME + 2, 1), 4);
}

TEST(Rmi, WindowsReadZeroUntilTheFirstDrawThenTheDistance) {
    Rmi r;
    r.c.set(TOKEN_DME1_DISTANCE, 45.6);
    // The first update draws before any digits have been worked out, hence the zeros; the second
    // draws the digits prepared by the first.
    r.c.update();
    EXPECT_EQ(r.window(LEFT_DME), "000.0");
    r.c.update();
    EXPECT_EQ(r.window(LEFT_DME), "045.6");
}

TEST(Rmi, AfterLoadPointer2IsOnTheAdfWithItsFlagRedAndItsWindowDashed) {
    Rmi r;
    // The NAV 2 signal and distance are both present, so the red flag and the dashes can only come
    // from the knob being on the ADF. The pointer shows the ADF bearing less 90: 300 - 90 = 210.
    r.c.set(TOKEN_ADF_BEARING, 300);
    r.c.set(TOKEN_NAV2_BEARING, 100);
    r.c.set(TOKEN_NAV2_SIGNAL, 1);
    r.c.set(TOKEN_DME2_DISTANCE, 20);
    EXPECT_EQ(r.windows_after_updates(RIGHT_DME), "---.-");
    EXPECT_EQ(r.shows(POINTER_2), 210);
    EXPECT_EQ(r.shows(FLAG_2), RED);
    EXPECT_EQ(r.shows(KNOB_2), 1);
    EXPECT_EQ(r.shows(KNOB_1), 0);
}

TEST(Rmi, Pointer1AndFlag1FollowKnob1TheSignalAndTheVorTest) {
    // The pointer stands at its bearing less 90, so 200 gives 110, the ADF's 300 gives 210 and the
    // test's 180 gives 90. The flag is grey with a signal or during the test, and red on the ADF
    // even with a signal. The window depends on the knob alone: losing the signal does not dash
    // it.
    const struct {
        const char* what;
        u32 knob_1, vor_test;
        f64 selected_heading, signal;
        f64 pointer, flag;
        const char* window;
    } cases[] = {
        {"VOR, signal", 0, 0, 180, 1, 110, GREY, "020.0"},
        {"VOR, no signal: red, the distance still shown", 0, 0, 180, 0, 110, RED, "020.0"},
        {"ADF", 1, 0, 180, 1, 210, RED, "---.-"},
        {"VOR test: pointer at 180 and grey whatever the signal", 0, 1, 180, 0, 90, GREY, "020.0"},
        {"VOR test switch on, heading 180.5: no test", 0, 1, 180.5, 0, 110, RED, "020.0"},
        {"VOR test switch on, heading 180, knob on ADF: no test", 1, 1, 180, 1, 210, RED, "---.-"},
        {"VOR test switch off", 0, 0, 180, 0, 110, RED, "020.0"},
    };
    Rmi r;
    r.c.set(TOKEN_NAV1_BEARING, 200);
    r.c.set(TOKEN_ADF_BEARING, 300);
    r.c.set(TOKEN_DME1_DISTANCE, 20);
    for (const auto& k : cases) {
        r.c.word("rmi_needle1_source") = k.knob_1;
        r.c.word("vor_test_switch") = k.vor_test;
        r.c.set(TOKEN_HEADING_BUG, k.selected_heading);
        r.c.set(TOKEN_NAV1_SIGNAL, k.signal);
        EXPECT_EQ(r.windows_after_updates(LEFT_DME), k.window) << k.what;
        EXPECT_EQ(r.shows(POINTER_1), k.pointer) << k.what;
        EXPECT_EQ(r.shows(FLAG_1), k.flag) << k.what;
    }
}

TEST(Rmi, Pointer2AndFlag2FollowKnob2AndTheNav2Signal) {
    Rmi r;
    r.c.set(TOKEN_NAV2_BEARING, 100);
    r.c.set(TOKEN_ADF_BEARING, 300);
    // Half a signal is enough for a grey flag. The switch, the bug at 180 and source 0 on knob 1
    // also have the VOR test running, so the red flag at the end shows that the test does not
    // reach pointer 2.
    r.c.set(TOKEN_NAV2_SIGNAL, 0.5);
    r.c.word("vor_test_switch") = 1;
    r.c.set(TOKEN_HEADING_BUG, 180);
    r.c.click("Rmi", KNOB_2_AREA);
    EXPECT_EQ(r.after_update(POINTER_2), 10);
    EXPECT_EQ(r.shows(FLAG_2), GREY);
    EXPECT_EQ(r.shows(KNOB_2), 0);
    r.c.set(TOKEN_NAV2_SIGNAL, 0);
    EXPECT_EQ(r.after_update(FLAG_2), RED) << "the VOR test is pointer 1's alone";
}

TEST(Rmi, CompassCardTurnsWithTheHeading) {
    Rmi r;
    for (f64 heading : {0.0, 90.0, 359.5}) {
        r.c.set(TOKEN_HEADING, heading);
        EXPECT_EQ(r.after_update(CARD, 2), heading);
    }
}

TEST(Rmi, EachKnobFlipsItsSourceWithAClick) {
    Rmi r;
    // A source other than 0 or 1 is flipped like any non-zero one: the first click takes 2 to 0,
    // the next takes 0 to 1.
    r.c.word("rmi_needle1_source") = 2;
    const struct {
        int area;
        u32 knob_1_after;
        f64 knob_2_after;
    } clicks[] = {{KNOB_1_AREA, 0, 1}, {KNOB_1_AREA, 1, 1}, {KNOB_2_AREA, 1, 0},
                  {KNOB_2_AREA, 1, 1}, {KNOB_1_AREA, 0, 1}};
    for (const auto& k : clicks) {
        ASSERT_TRUE(r.c.click("Rmi", k.area));
        EXPECT_EQ(r.requests(), std::vector<u32>{SOUND_CLICK});
        EXPECT_EQ(r.c.word("rmi_needle1_source"), k.knob_1_after);
        EXPECT_EQ(r.after_update(KNOB_2), k.knob_2_after);
        EXPECT_EQ(r.shows(KNOB_1), k.knob_1_after);
    }
}

// The NAV heads' TEST button: the window reads 000.0 for more than two and at most three seconds,
// then the distance or the dashes again; only the RMI's drums end the test.
TEST(Rmi, NavTestReadsZeroInItsOwnWindowUntilTheClockPassesItsEnd) {
    // Each NAV head is paired with the window its test blanks to zero and with the one that must
    // not change.
    const struct {
        const char* nav;
        int tested, other;
    } tests[] = {{"nav1", LEFT_DME, RIGHT_DME}, {"nav2", RIGHT_DME, LEFT_DME}};
    for (const auto& t : tests) {
        SCOPED_TRACE(t.nav);
        Rmi r;
        r.c.word("rmi_needle1_source") = 1;   // left window dashed on the ADF: the test still reads zero
        r.c.set(TOKEN_DME2_DISTANCE, 12.5);
        // Puts pointer 2 on VOR, so that the right window shows 12.5 and not dashes.
        r.c.click("Rmi", KNOB_2_AREA);
        r.c.set_clock(100.4);
        r.c.update(2);
        // Both windows are recorded before the test starts, to be compared during it and after it.
        const std::string tested_before = r.window(t.tested), other_before = r.window(t.other);
        // No NAV head is placed here. The test is started by writing the words it uses, with the
        // end at the truncated clock plus 2.
        r.c.word(std::string(t.nav) + "_test_active") = 1;
        r.c.word(std::string(t.nav) + "_timer_end") = 102;   // pressed at 100.4 s
        // The clock is truncated before it is compared, so 102.9 is still 102 and not past the
        // end; 103 is.
        for (f64 clock : {100.4, 101.0, 102.0, 102.9}) {
            r.c.set_clock(clock);
            r.c.update();
            EXPECT_EQ(r.window(t.tested), "000.0") << "at " << clock << " s";
            EXPECT_EQ(r.window(t.other), other_before) << "at " << clock << " s";
            EXPECT_EQ(r.c.word(std::string(t.nav) + "_timer_now"), static_cast<u32>(clock));
        }
        r.c.set_clock(103.0);
        r.c.update();
        EXPECT_EQ(r.c.word(std::string(t.nav) + "_test_active"), 0u);
        // The window is back to its earlier text in the same update that ends the test, with no
        // extra update needed.
        EXPECT_EQ(r.window(t.tested), tested_before);
    }
}

TEST(Rmi, NavTestEndsAtOnceWhenTheClockRunsBackMoreThanASecond) {
    Rmi r;
    r.c.word("nav1_test_active") = 1;
    r.c.word("nav1_timer_end") = 102;
    r.c.set_clock(99.5);   // end - 3 = 99 is not past 99
    r.c.update();
    EXPECT_EQ(r.c.word("nav1_test_active"), 1u);
    // 98.9 truncates to 98, which is now below 99, so the clock counts as having run back and the
    // test ends.
    r.c.set_clock(98.9);
    r.c.update();
    EXPECT_EQ(r.c.word("nav1_test_active"), 0u);
}

}  // namespace
