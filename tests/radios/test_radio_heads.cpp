// The NAV and COM control heads: drums of the host's BCD frequencies, the covers and FAIL flags,
// the knobs and the spring-loaded transfer switch, with the host tuning and swapping.
#include <gtest/gtest.h>

#include <vector>

#include "../cabin/requests.h"
#include "heads.h"

namespace {
using namespace radio_test;
using host::KeyEvent;

// A frequency is four groups of four bits, one for each drum: 0x1345 turns the drums to 1, 3, 4,
// 5, and the leading 1 of 113.45 is a picture of its own. 0x00AF has groups above 9, which must
// reach the drums unchanged as 10 and 15.
TEST(RadioHeads, DrumsShowTheFourBcdGroupsOfEachWindowInBothLayers) {
    const u32 frequencies[] = {0x1345, 0x0800, 0x1795, 0x3697, 0x0000, 0x00AF};
    for (const Head& h : all_heads) {
        host::Cockpit c;
        c.place(h.gauge);
        for (u32 f : frequencies) {
            c.set_bits(h.active, f);
            // The exclusive or flips the lowest bit of all four groups, so no drum has the same
            // digit in both windows: 0x1345 becomes 0x0254.
            c.set_bits(h.standby, f ^ 0x1111);   // another value, so the windows are not mixed up
            c.update();
            SCOPED_TRACE(std::string(h.gauge) + " " + std::to_string(f));
            for (int lit : {0, h.layer}) {
                EXPECT_EQ(window_reads(c, h.gauge, active_window(h), lit), f);
                EXPECT_EQ(window_reads(c, h.gauge, standby_window(h), lit), f ^ 0x1111);
            }
            EXPECT_EQ(c.shown(h.gauge, active_window(h).first_drum + 3, 0), 0) << "the last drum's x stays 0";
        }
    }
}

// Expected pictures for one power state. The leading 1 and the cover depend on the avionics and
// are opposite to each other; the flag depends on the battery alone.
struct PowerCase {
    const char* what;
    f64 avionics_master, battery_master;
    f64 leading_one, cover, fail_flag;   // fail_flag: the host's frame, 0 shows the flag
};

TEST(RadioHeads, AvionicsOffCrossesTheWindowsOutAndBatteryOffShowsTheFailFlags) {
    const PowerCase cases[] = {
        {"all on: the leading 1, no cover, no flag", 1, 1, 1, 0, 1},
        {"avionics off: crossed out, no leading 1", 0, 1, 0, 1, 1},
        {"battery off: the FAIL flags whatever the avionics", 1, 0, 1, 0, 0},
        {"both off", 0, 0, 0, 1, 0},
    };
    for (const PowerCase& k : cases) {
        host::Cockpit c;
        // The avionics state comes from the host's variable with the Avimaster gauge in place, and
        // not from a word written by the test.
        c.place("Avimaster");
        for (const Head& h : all_heads) c.place(h.gauge);
        c.set(TOKEN_AVIONICS_MASTER, k.avionics_master);
        c.set(TOKEN_BATTERY_MASTER, k.battery_master);
        c.set_bits(TOKEN_NAV1_ACTIVE_FREQ, 0x1345);
        c.update();
        for (const Head& h : all_heads) {
            SCOPED_TRACE(std::string(h.gauge) + ": " + k.what);
            for (int lit : {0, h.layer}) {
                EXPECT_EQ(c.shown(h.gauge, standby_window(h).leading_one + lit), k.leading_one);
                EXPECT_EQ(c.shown(h.gauge, active_window(h).leading_one + lit), k.leading_one);
                EXPECT_EQ(c.shown(h.gauge, standby_cover(h) + lit), k.cover);
                EXPECT_EQ(c.shown(h.gauge, active_cover(h) + lit), k.cover);
                EXPECT_EQ(c.shown(h.gauge, standby_fail(h) + lit), k.fail_flag);
                EXPECT_EQ(c.shown(h.gauge, active_fail(h) + lit), k.fail_flag);
            }
        }
        // Checked in all four power states: losing power changes the covers and flags but does not
        // stop the drums from following the host.
        EXPECT_EQ(window_reads(c, "Vhf1nav", active_window(vhf1nav)), 0x1345u) << "the drums turn under the covers";
    }
}

TEST(RadioHeads, KnobsAndTransferSendTheirEventsWithValueZeroAndSoundWithThePowerOff) {
    for (const Head& h : all_heads) {
        host::Cockpit c;
        c.place(h.gauge);
        c.update();
        // The knob_events order is left down, left up, right down, right up. The transfer switch
        // has a sound different from the knobs'.
        const struct {
            Area area;
            u32 event;
            u32 sound;
        } controls[] = {{TRANSFER, h.transfer_event, SOUND_KIPPCLICK},
                        {LEFT_DEC, h.knob_events[0], SOUND_CLICK},
                        {LEFT_INC, h.knob_events[1], SOUND_CLICK},
                        {RIGHT_DEC, h.knob_events[2], SOUND_CLICK},
                        {RIGHT_INC, h.knob_events[3], SOUND_CLICK}};
        for (const auto& k : controls) {
            // Emptying the log first lets the comparison below demand exactly one event and one
            // sound for the control under test.
            c.clear_log();
            c.click(h.gauge, k.area);
            EXPECT_EQ(c.key_events(), std::vector<KeyEvent>({{k.event, 0}})) << h.gauge << " area " << k.area;
            EXPECT_EQ(cabin_test::take_requests(c), cabin_test::Sounds({k.sound})) << h.gauge << " area " << k.area;
        }
    }
}

// The host's answer: the left pair tunes the standby megahertz, the right pair its channel.
struct TuningCase {
    const char* what;
    const Head* head;
    u32 standby;
    std::vector<Area> clicks;
    u32 tuned;
};

// Channels step without touching the megahertz. The third decimal is dropped: three steps of 25
// kHz from 118.00 give 118.075, held as 0x1807, and the next gives 118.10, held as 0x1810. Two NAV
// steps of 50 kHz take 113.45 to 113.55, which is 0x1355.
TEST(RadioHeads, HostTunesTheStandbyFrequencyAndTheDrumsFollow) {
    const TuningCase cases[] = {
        {"NAV megahertz up", &vhf1nav, 0x1345, {LEFT_INC}, 0x1445},
        {"NAV megahertz wraps from 117 to 108", &vhf2nav, 0x1750, {LEFT_INC}, 0x0850},
        {"NAV megahertz wraps from 108 down to 117", &nav1rad, 0x0800, {LEFT_DEC}, 0x1700},
        {"NAV channels of 50 kHz", &vhf1nav, 0x1345, {RIGHT_INC, RIGHT_INC}, 0x1355},
        {"NAV channel wraps without carry", &vhf1nav, 0x1795, {RIGHT_INC}, 0x1700},
        {"NAV channel down from .00", &vhf2nav, 0x1000, {RIGHT_DEC}, 0x1095},
        {"COM channels of 25 kHz show two decimals", &comm, 0x1800, {RIGHT_INC, RIGHT_INC, RIGHT_INC}, 0x1807},
        {"COM .075 up to .10", &comm, 0x1807, {RIGHT_INC}, 0x1810},
        {"COM .97 wraps to .00 without carry", &comm, 0x3697, {RIGHT_INC}, 0x3600},
        {"COM .00 down to .97", &comm, 0x2300, {RIGHT_DEC}, 0x2397},
        {"COM megahertz wraps from 136 to 118", &comm, 0x3650, {LEFT_INC}, 0x1850},
        {"COM megahertz wraps from 118 down to 136", &comm, 0x1805, {LEFT_DEC}, 0x3605},
    };
    for (const TuningCase& k : cases) {
        host::Cockpit c;
        c.place(k.head->gauge);
        c.set_bits(k.head->active, 0x1000);
        c.set_bits(k.head->standby, k.standby);
        for (Area a : k.clicks) c.click(k.head->gauge, a);
        c.update();
        SCOPED_TRACE(k.what);
        // The host's variable is checked before the drums, so a failure tells whether the tuning
        // or the display went wrong.
        EXPECT_EQ(c.get_bits(k.head->standby), k.tuned);
        EXPECT_EQ(window_reads(c, k.head->gauge, standby_window(*k.head)), k.tuned);
        EXPECT_EQ(c.get_bits(k.head->active), 0x1000u) << "the active frequency stays";
    }
}

// The click has to reach the host, which exchanges the two values; the following update then
// copies them to the drums. The two test values differ in three of their four digits, so an
// exchange that did not happen is visible.
TEST(RadioHeads, TransferSwapsActiveAndStandbyOnTheDrumsAtTheNextUpdate) {
    for (const Head& h : all_heads) {
        host::Cockpit c;
        c.place(h.gauge);
        c.set_bits(h.active, 0x1345);
        c.set_bits(h.standby, 0x0890);
        c.update();
        c.click(h.gauge, TRANSFER);
        c.update();
        EXPECT_EQ(window_reads(c, h.gauge, active_window(h)), 0x0890u) << h.gauge;
        EXPECT_EQ(window_reads(c, h.gauge, standby_window(h)), 0x1345u) << h.gauge;
    }
}

// The two lists run in parallel: thrown[i] is expected after the update at clock[i], so they must
// have the same length.
struct SpringCase {
    const char* what;
    f64 click_at;
    std::vector<f64> clock;   // readings at the following updates
    std::vector<f64> thrown;
};

// The end is the click's whole second plus 2, and the switch stays thrown while the present whole
// second lies from end - 3 to end. A click at 50.0 gives end 52 and the range 49 to 52: 49.5 keeps
// it thrown, 48.9 does not. A click at 0.4 gives end 2, where 2 - 3 wraps to a huge unsigned
// number that second 0 falls below.
TEST(RadioHeads, TransferSwitchSpringsBackOnceTheClocksWholeSecondPassesTheEnd) {
    const SpringCase cases[] = {
        {"click at 100.7: thrown through 102.99", 100.7, {100.7, 101.5, 102.0, 102.99, 103.0}, {1, 1, 1, 1, 0}},
        {"clock two seconds back: springs at once", 50.0, {50.2, 48.9}, {1, 0}},
        {"clock one second back: still thrown", 50.0, {49.5, 50.5}, {1, 1}},
        {"click in the first second: end - 3 wraps, springs at once", 0.4, {0.4}, {0}},
    };
    for (const Head& h : all_heads) {
        for (const SpringCase& k : cases) {
            host::Cockpit c;
            c.place(h.gauge);
            c.set_clock(k.click_at);
            c.click(h.gauge, TRANSFER);
            SCOPED_TRACE(std::string(h.gauge) + ": " + k.what);
            // The switch is clicked once, before the loop; the updates share that one timer, so
            // the order of the readings matters.
            for (std::size_t i = 0; i < k.clock.size(); ++i) {
                c.set_clock(k.clock[i]);
                c.update();
                EXPECT_EQ(c.shown(h.gauge, transfer_switch(h)), k.thrown[i]) << "at " << k.clock[i];
                EXPECT_EQ(c.shown(h.gauge, transfer_switch(h) + h.layer), k.thrown[i]) << "lit, at " << k.clock[i];
            }
        }
    }
}

// The first click alone would end at 12 and the switch would be back by 13. Finding it thrown at
// 13.9 proves that the second click, at 11, moved the end to 13.
TEST(RadioHeads, SecondTransferClickRestartsTheTwoSeconds) {
    host::Cockpit c;
    c.place("Comm");
    c.set_clock(10.0);
    c.click("Comm", TRANSFER);
    c.set_clock(11.0);
    c.update();
    c.click("Comm", TRANSFER);   // ends past 13
    c.set_clock(13.9);
    c.update();
    EXPECT_EQ(c.shown("Comm", transfer_switch(comm)), 1);
    c.set_clock(14.0);
    c.update();
    EXPECT_EQ(c.shown("Comm", transfer_switch(comm)), 0);
    EXPECT_EQ(c.key_event_ids(), std::vector<u32>({EVENT_COM_TRANSFER, EVENT_COM_TRANSFER}));
}

TEST(RadioHeads, EachHeadHasItsOwnTransferTimer) {
    host::Cockpit c;
    for (const Head& h : all_heads) c.place(h.gauge);
    c.set_clock(20.0);
    c.click("Nav1rad", TRANSFER);
    c.update();
    EXPECT_EQ(c.shown("Nav1rad", transfer_switch(nav1rad)), 1);
    // Comparing with a std::string compares the text; two char pointers would compare addresses.
    // The Vhf1nav depth serves for Vhf2nav as well.
    for (const char* other : {"Vhf1nav", "Vhf2nav", "Comm"})
        EXPECT_EQ(c.shown(other, transfer_switch(other == std::string("Comm") ? comm : vhf1nav)), 0) << other;
    // On Vhf1nav the transfer writes this word, since it shares it with the NAV TEST button. The
    // narrow head must keep its time elsewhere, or its transfer would move the end of a running
    // NAV 1 test.
    EXPECT_EQ(c.word("nav1_timer_end"), 0u) << "the narrow head leaves the NAV 1 test's timer alone";
}

}  // namespace
