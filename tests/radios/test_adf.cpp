// ADF head: five drums from the host's two ADF variables, the window crossed out without
// avionics or battery, and four knobs stepping the host's digits up.
#include <gtest/gtest.h>

#include <vector>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Adf";
// Added to a depth, this gives the same element in the lit copy: the drums at 1 to 5 are repeated
// at 8 to 12.
constexpr int LAYER = 7;
// The five drums must stay consecutive and in this order, because reads() steps from THOUSANDS to
// TENTHS by adding 1.
enum Depth { THOUSANDS = 1, HUNDREDS, TENS, UNITS, TENTHS, AVIONICS_COVER, BATTERY_COVER };
// The knobs run from the smallest digit to the largest, opposite to the drums, and the thousands
// have no knob here.
enum Area { TENTHS_KNOB, UNITS_KNOB, TENS_KNOB, HUNDREDS_KNOB };

// The five drums as digits, thousands to tenths.
std::vector<int> reads(const host::Cockpit& c, int lit = 0) {
    std::vector<int> digits;
    for (int d = THOUSANDS; d <= TENTHS; ++d) digits.push_back(static_cast<int>(c.shown(G, d + lit, 1)));
    return digits;
}

// The digits are groups of four bits. Hundreds, tens and units are the low three groups of the
// first variable; in the second, bits 8 to 11 hold the thousands and the lowest four bits the
// tenths. So 0x0234 with 0x0105 reads 1234.5. A group above 9 is passed on as it is, which is why
// F shows 15.
TEST(Adf, DrumsReadTheFrequencyFromBothVariables) {
    const struct {
        u32 freq, ext;
        std::vector<int> shown;
    } cases[] = {
        {0x0234, 0x0105, {1, 2, 3, 4, 5}},   // 1234.5
        {0x0350, 0x0000, {0, 3, 5, 0, 0}},   // 0350.0, leading zero shown
        {0x0FFF, 0x0F0F, {15, 15, 15, 15, 15}},   // unclamped groups
        {0xF0F0, 0x00F0, {0, 0, 15, 0, 0}},   // groups the drums do not use stay out
    };
    for (const auto& k : cases) {
        host::Cockpit c;
        c.place(G);
        c.set_bits(TOKEN_ADF_FREQ, k.freq);
        c.set_bits(TOKEN_ADF_FREQ_EXT, k.ext);
        c.update();
        EXPECT_EQ(reads(c), k.shown) << std::hex << k.freq << " " << k.ext;
        EXPECT_EQ(reads(c, LAYER), k.shown) << "lit";
    }
}

// Each cover answers to its own supply, so losing one leaves the other cover at 1. The last case
// shows that an avionics word of 2 counts as on, not just 1.
TEST(Adf, WindowIsCrossedOutWithoutAvionicsOrBattery) {
    const struct {
        u32 avionics;
        f64 battery;
        f64 avionics_cover, battery_cover;   // 0 crosses the window out
    } cases[] = {{1, 1, 1, 1}, {0, 1, 0, 1}, {1, 0, 1, 0}, {2, 1, 1, 1}};
    for (const auto& k : cases) {
        host::Cockpit c;
        c.place(G);
        // The word can be written directly because no Avimaster is placed in this cockpit; its
        // update would overwrite the word from the host.
        c.word("avionics_power") = k.avionics;
        c.set(TOKEN_BATTERY_MASTER, k.battery);
        c.update();
        for (int lit : {0, LAYER}) {
            EXPECT_EQ(c.shown(G, AVIONICS_COVER + lit), k.avionics_cover) << k.avionics << " " << k.battery;
            EXPECT_EQ(c.shown(G, BATTERY_COVER + lit), k.battery_cover) << k.avionics << " " << k.battery;
        }
    }
}

// Starting with 9 in units and tenths exposes a carry: the units knob turns 1239.9 into 1230.9,
// with the tens still at 3. The knob just sends its event, and the drums show what the host made
// of it.
TEST(Adf, KnobsStepTheirDigitUpWithoutCarryAndClick) {
    const struct {
        Area knob;
        u32 event;
        std::vector<int> after;   // from 1239.9
    } cases[] = {{TENTHS_KNOB, EVENT_ADF_TENTHS_INC, {1, 2, 3, 9, 0}},
                 {UNITS_KNOB, EVENT_ADF_1_INC, {1, 2, 3, 0, 9}},
                 {TENS_KNOB, EVENT_ADF_10_INC, {1, 2, 4, 9, 9}},
                 {HUNDREDS_KNOB, EVENT_ADF_100_INC, {1, 3, 3, 9, 9}}};
    for (const auto& k : cases) {
        host::Cockpit c;
        c.place(G);
        c.set_bits(TOKEN_ADF_FREQ, 0x0239);
        c.set_bits(TOKEN_ADF_FREQ_EXT, 0x0109);
        c.click(G, k.knob);   // avionics off: the knobs still act
        c.update();
        EXPECT_EQ(c.key_events(), std::vector<host::KeyEvent>({{k.event, 0}})) << k.knob;
        EXPECT_EQ(cabin_test::take_requests(c), cabin_test::Sounds({SOUND_KIPPCLICK})) << k.knob;
        EXPECT_EQ(reads(c), k.after) << k.knob;
    }
}

TEST(Adf, EachKnobCarriesItsTooltip) {
    host::Cockpit c;
    std::vector<std::string> tips;
    // The area table has no length and ends at the MOUSE_AREA_END entry. The tooltip is read only
    // from entries of that kind, and the tips come out in table order, so the tenths knob is
    // first.
    for (const MouseArea* a = c.gauge(G)->mouse; a->kind != MOUSE_AREA_END; ++a)
        if (a->kind == MOUSE_AREA_TOOLTIP) tips.emplace_back(a->target.tooltip);
    EXPECT_EQ(tips, std::vector<std::string>({"Set ADF Freq 0.1Hz", "Set ADF Freq 1Hz", "Set ADF Freq 10Hz",
                                              "Set ADF Freq 100Hz"}));
}

}  // namespace
