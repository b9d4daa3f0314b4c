// Transponder: the host's code on the drums while switched on, the mode knob, the IDNT latch
// with the ATC lamp, and the code knobs that count their clicks and step the host's digits.
#include <gtest/gtest.h>

#include <vector>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Transponder";
constexpr int LAYER = 13;
// Depths count from 1 in the unlit layer. Adding LAYER gives the same picture in the lit copy, so
// ATC_LAMP is read at 9 and again at 22.
enum Depth { THOUSANDS_KNOB = 1, HUNDREDS_KNOB, TENS_KNOB, UNITS_KNOB, DRUM_1, DRUM_2, DRUM_3, DRUM_4, ATC_LAMP,
             IDNT_BUTTON, MODE_KNOB, WINDOW_COVER, BATTERY_COVER };
// Click areas count from 0 in the panel's own order, which runs units to thousands while the knob
// depths run thousands to units. An Area can therefore never stand in for a Depth.
enum Area { MODE_DOWN, MODE_UP, IDNT, UNITS, TENS, HUNDREDS, THOUSANDS };

// Reads the drums from the thousands to the units; lit is 0 for the unlit layer or LAYER for its
// copy. The cast drops any fraction, so a drum resting between two digits reads as the lower one.
std::vector<int> code_shown(const host::Cockpit& c, int lit = 0) {
    std::vector<int> digits;
    for (int d = DRUM_1; d <= DRUM_4; ++d) digits.push_back(static_cast<int>(c.shown(G, d + lit, 1)));
    return digits;
}

struct WindowCase {
    const char* what;
    u32 mode, latch_clicks, avionics;
    f64 battery;
    std::vector<int> code;
    f64 atc, idnt, cover, battery_cover;   // covers: 0 crosses the window out
};

TEST(Transponder, WindowShowsTheCodeOnlyWhileSwitchedOnAndPowered) {
    // The two covers answer to different supplies: avionics off takes only cover to 0, battery off
    // takes only battery_cover to 0. Mode 0 also takes cover to 0.
    const WindowCase cases[] = {
        {"mode 1, powered", 1, 0, 1, 1, {7, 7, 0, 0}, 0, 0, 1, 1},
        {"identing", 2, 1, 1, 1, {7, 7, 0, 0}, 1, 1, 1, 1},
        {"mode 0: drums at 0, dark, IDNT shown released", 0, 1, 1, 1, {0, 0, 0, 0}, 0, 0, 0, 1},
        {"avionics off: crossed out, the latch still shown", 2, 1, 0, 1, {7, 7, 0, 0}, 1, 1, 0, 1},
        {"battery off: crossed out whatever the mode", 3, 0, 1, 0, {7, 7, 0, 0}, 0, 0, 1, 0},
    };
    for (const WindowCase& k : cases) {
        host::Cockpit c;
        c.place(G);
        // The code is held as one digit to each four bits, so 0x7700 must appear on the drums as
        // 7, 7, 0, 0.
        c.set_bits(TOKEN_XPDR_CODE, 0x7700);
        c.set(TOKEN_BATTERY_MASTER, k.battery);
        c.word("avionics_power") = k.avionics;
        // The IDNT clicks are made in mode 1 because a click in mode 0 does not latch. The mode of
        // the case is written only afterwards, so the mode 0 row really has a latch set that the
        // panel must not show.
        c.word("xpdr_mode") = 1;
        for (u32 i = 0; i < k.latch_clicks; ++i) c.click(G, IDNT);
        c.word("xpdr_mode") = k.mode;
        c.update();
        SCOPED_TRACE(k.what);
        for (int lit : {0, LAYER}) {
            EXPECT_EQ(code_shown(c, lit), k.code);
            EXPECT_EQ(c.shown(G, ATC_LAMP + lit), k.atc);
            EXPECT_EQ(c.shown(G, IDNT_BUTTON + lit), k.idnt);
            EXPECT_EQ(c.shown(G, MODE_KNOB + lit), k.mode);
            EXPECT_EQ(c.shown(G, WINDOW_COVER + lit), k.cover);
            EXPECT_EQ(c.shown(G, BATTERY_COVER + lit), k.battery_cover);
        }
    }
}

TEST(Transponder, ModeKnobStopsAtBothEndsAndClicksEveryTime) {
    host::Cockpit c;
    c.place(G);
    const struct {
        Area area;
        u32 mode;
    } steps[] = {{MODE_DOWN, 0}, {MODE_UP, 1}, {MODE_UP, 2}, {MODE_UP, 3}, {MODE_UP, 3}, {MODE_DOWN, 2}};
    // The knob starts at mode 0, so the first step already presses against the lower stop, and the
    // second MODE_UP at 3 against the upper one. Both must still give exactly one click sound.
    for (const auto& s : steps) {
        c.click(G, s.area);
        EXPECT_EQ(c.word("xpdr_mode"), s.mode);
        EXPECT_EQ(cabin_test::take_requests(c), cabin_test::Sounds({SOUND_CLICK}));
    }
    EXPECT_TRUE(c.key_events().empty());
}

// The latch and what the button shows are separate: mode 0 hides a set latch without clearing it,
// and only a click there clears it.
TEST(Transponder, IdentLatchSurvivesModeZeroUnlessClickedThere) {
    host::Cockpit c;
    c.place(G);
    c.word("avionics_power") = 1;
    c.word("xpdr_mode") = 1;
    c.click(G, IDNT);                    // latched
    c.word("xpdr_mode") = 0;
    c.update();
    EXPECT_EQ(c.shown(G, IDNT_BUTTON), 0);
    c.word("xpdr_mode") = 2;
    c.update();
    EXPECT_EQ(c.shown(G, IDNT_BUTTON), 1) << "shows again above mode 0";
    EXPECT_EQ(c.shown(G, ATC_LAMP), 1);
    c.word("xpdr_mode") = 0;
    c.click(G, IDNT);                    // a click in mode 0 clears it
    c.word("xpdr_mode") = 2;
    c.update();
    EXPECT_EQ(c.shown(G, IDNT_BUTTON), 0);
    c.click(G, IDNT);
    c.click(G, IDNT);                    // and a second click above 0 releases it
    c.update();
    EXPECT_EQ(c.shown(G, IDNT_BUTTON), 0);
    EXPECT_TRUE(c.key_events().empty());
}

TEST(Transponder, IdentClickedInModeZeroDoesNotLatch) {
    host::Cockpit c;
    c.place(G);
    c.word("avionics_power") = 1;
    c.click(G, IDNT);   // mode 0 at load
    c.word("xpdr_mode") = 1;
    c.update();
    EXPECT_EQ(c.shown(G, IDNT_BUTTON), 0);
    EXPECT_EQ(c.shown(G, ATC_LAMP), 0);
}

// Each digit is octal and wraps without a carry: from 7577 the units go 7 to 0 and leave the tens
// alone, giving 7570, while the hundreds go 5 to 6, giving 7677.
TEST(Transponder, CodeKnobsSendTheirCountAndTheHostStepsTheOctalDigit) {
    const struct {
        Area area;
        u32 event;
        Depth knob;
        u32 code_after;   // from 7577
    } knobs[] = {{UNITS, EVENT_XPDR_UNITS_INC, UNITS_KNOB, 0x7570},
                 {TENS, EVENT_XPDR_TENS_INC, TENS_KNOB, 0x7507},
                 {HUNDREDS, EVENT_XPDR_HUNDREDS_INC, HUNDREDS_KNOB, 0x7677},
                 {THOUSANDS, EVENT_XPDR_THOUSANDS_INC, THOUSANDS_KNOB, 0x0577}};
    for (const auto& k : knobs) {
        // A new cockpit for each knob starts the click count at 1 and the code at 7577 again.
        host::Cockpit c;
        c.place(G);
        c.set_bits(TOKEN_XPDR_CODE, 0x7577);
        c.click(G, k.area);   // mode 0, window off: the knobs still act
        EXPECT_EQ(c.get_bits(TOKEN_XPDR_CODE), k.code_after) << k.area;
        EXPECT_EQ(cabin_test::take_requests(c), cabin_test::Sounds({SOUND_KIPPCLICK}));
        for (u32 n = 2; n <= 9; ++n) c.click(G, k.area);
        c.update();
        std::vector<host::KeyEvent> expected;
        // The event carries the number of clicks so far, not a digit: the ninth click sends 9,
        // although the digit has wrapped by then.
        for (u32 n = 1; n <= 9; ++n) expected.push_back({k.event, n});
        EXPECT_EQ(c.key_events(), expected) << k.area;
        EXPECT_EQ(c.shown(G, k.knob), 9) << "the knob's value runs past its last detent";
        EXPECT_EQ(c.shown(G, k.knob + LAYER), 9);
    }
}

}  // namespace
