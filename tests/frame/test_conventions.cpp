// Shared conventions of the module, reached through the test build's probe: conversions, the
// press-to-test timer, drums, the bit test and the state's start values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "cockpit.h"

namespace {
using namespace cvt;

// Calls functions of the loaded module directly by their exported probe names, to check
// conversions, the timer, digit drums, the bit test and number formatting on edge values. probe()
// casts the symbol to the function type its caller names; nothing verifies that type, so it must
// match the exported function exactly, while an unknown name throws. The pointers belong to the
// cockpit's module and are used only while that cockpit exists. The last tests read shared words
// by name to check what a newly built cockpit starts with.
template <typename Fn>
Fn probe(host::Cockpit& c, const char* name) {
    void* p = c.module().symbol(name);
    if (!p) throw std::logic_error(name);
    return reinterpret_cast<Fn>(p);
}

constexpr f64 nan_value = std::numeric_limits<f64>::quiet_NaN();
constexpr f64 inf = std::numeric_limits<f64>::infinity();

struct Conversion {
    f64 in;
    u32 as_u32;
    s32 as_s32;
};

// Casting NaN or an out-of-range double to an integer is undefined in C++, so the expected results
// saturate: 2147483648.0 fits u32 but becomes 2147483647 as s32, and -1.7 gives 0 unsigned but -1
// signed. NaN gives 0 in both.
TEST(Conversions, EveryHostDoubleHasADefinedIntegerAndInRangeValuesTruncateTowardZero) {
    host::Cockpit c;
    auto u = probe<u32 (*)(f64)>(c, "probe_to_u32");
    auto s = probe<s32 (*)(f64)>(c, "probe_to_s32");
    const Conversion cases[] = {
        {0.0, 0, 0},
        {-0.0, 0, 0},
        {1.7, 1, 1},
        {-1.7, 0, -1},
        {100.9, 100, 100},
        {2147483647.9, 2147483647u, 2147483647},
        {2147483648.0, 2147483648u, 2147483647},
        {4294967295.9, 4294967295u, 2147483647},
        {4294967296.0, 4294967295u, 2147483647},
        {-2147483648.5, 0, std::numeric_limits<s32>::min()},
        {1e300, 4294967295u, 2147483647},
        {-1e300, 0, std::numeric_limits<s32>::min()},
        {inf, 4294967295u, 2147483647},
        {-inf, 0, std::numeric_limits<s32>::min()},
        {nan_value, 0, 0},
        {-nan_value, 0, 0},
    };
    for (const Conversion& k : cases) {
        EXPECT_EQ(u(k.in), k.as_u32) << k.in;
        EXPECT_EQ(s(k.in), k.as_s32) << k.in;
    }
}

TEST(Conversions, MirrorsOfHostSwitchesAreOnOnlyWhenTheTruncatedValueIsOne) {
    host::Cockpit c;
    auto mirror = probe<u32 (*)(f64)>(c, "probe_mirrors_one");
    for (f64 on : {1.0, 1.7, 1.999}) EXPECT_EQ(mirror(on), 1u) << on;
    // 4294967297.0 is 2^32 + 1: a conversion that wrapped would give 1 and read as on, a
    // saturating one does not. 2.0 is off because the test is for equality with one, not for
    // non-zero.
    for (f64 off : {0.0, 0.99, 2.0, -1.0, nan_value, inf, -inf, 4294967297.0}) EXPECT_EQ(mirror(off), 0u) << off;
}

// ---- press-to-test timer ---------------------------------------------------------------------

struct TimerCase {
    const char* what;
    f64 pressed_at;
    // How many seconds before the end second the clock may stand before the timer counts as over.
    u32 guard;
    f64 later;
    u32 lit_later;
};

// The rows fit a window in unsigned whole seconds: the end is the press second plus 2, and the
// lamp is lit from end - guard up to end. Pressed at 100.9 with guard 18 the window is 84 to 102.
// Pressed at 15.9 the lower bound is 17 - 18, which wraps to a huge number, so the lamp is dark at
// once; at 16 it is exactly 0.
TEST(PressToTest, LampFollowsTheClockWithItsGuard) {
    const TimerCase cases[] = {
        {"a press at 100.9 s ends at 102", 100.9, 18, 102.99, 1},
        {"and is dark from 103 s", 100.9, 18, 103.0, 0},
        {"lit at the press's own second", 100.9, 18, 100.9, 1},
        {"a press at 5 s with guard 18 wraps and goes dark at once", 5.0, 18, 5.0, 0},
        {"a press at 15.9 s with guard 18 wraps too", 15.9, 18, 15.9, 0},
        {"a press at 16 s with guard 18 is lit", 16.0, 18, 16.0, 1},
        {"a press at 20 s with guard 18 is lit a second later", 20.0, 18, 21.0, 1},
        {"a press at 0.5 s with guard 3 goes dark at once", 0.5, 3, 0.5, 0},
        {"a press at 1 s with guard 3 is lit", 1.0, 3, 1.0, 1},
        {"the clock running back 17 s ends the test (guard 18)", 100.0, 18, 83.0, 0},
        {"the clock running back 16 s does not (guard 18)", 100.0, 18, 84.0, 1},
        {"the clock running back 2 s ends it with guard 3", 100.0, 3, 98.0, 0},
        {"the clock running back 1 s does not with guard 3", 100.0, 3, 99.0, 1},
    };
    for (const TimerCase& k : cases) {
        // A new cockpit for each row, so that a timer ended in one cannot affect the next.
        host::Cockpit c;
        auto press = probe<void (*)(u32)>(c, "probe_timer_press");
        auto step = probe<u32 (*)(u32)>(c, "probe_timer_step");
        c.set_clock(k.pressed_at);
        // The press takes its start from the clock, which must therefore be set before it; the 2
        // is the duration in seconds.
        press(2);
        c.set_clock(k.later);
        EXPECT_EQ(step(k.guard), k.lit_later) << k.what;
    }
}

TEST(PressToTest, StaysDarkAfterItEndedEvenWhenTheClockComesBack) {
    host::Cockpit c;
    auto press = probe<void (*)(u32)>(c, "probe_timer_press");
    auto step = probe<u32 (*)(u32)>(c, "probe_timer_step");
    c.set_clock(50);
    press(2);
    c.set_clock(53);
    // This step is what ends the timer, one second past the end at 52. Back at 51 the clock is
    // inside the old window again, so only a cleared timer stays dark.
    EXPECT_EQ(step(18), 0u);
    c.set_clock(51);
    EXPECT_EQ(step(18), 0u);
}

// ---- drums and bits ----------------------------------------------------------------------------

TEST(DigitDrums, BcdDrumsShowOneNibbleEach) {
    host::Cockpit c;
    // The second argument counts nibbles from the right, starting at 0; 7 is the topmost of a
    // 32-bit word.
    auto digit = probe<u32 (*)(u32, u32)>(c, "probe_bcd_digit");
    // NAV 113.45 is stored as 0x1345 without the leading 1 of 1xx.xx.
    EXPECT_EQ(digit(0x1345, 0), 5u);
    EXPECT_EQ(digit(0x1345, 1), 4u);
    EXPECT_EQ(digit(0x1345, 2), 3u);
    EXPECT_EQ(digit(0x1345, 3), 1u);
    EXPECT_EQ(digit(0x7700, 3), 7u);
    EXPECT_EQ(digit(0xFFFFFFFF, 7), 15u);
}

TEST(DigitDrums, DecimalCascadeTakesEachDigitAboveAPowerOfTen) {
    host::Cockpit c;
    // The second argument is the power of ten: 1234.5 with 1 asks for the tens, where 34.5 / 10 is
    // cut to 3.
    auto digit = probe<f64 (*)(f64, int)>(c, "probe_decimal_digit");
    EXPECT_DOUBLE_EQ(digit(35000, 4), 3);
    EXPECT_DOUBLE_EQ(digit(35000, 3), 5);
    EXPECT_DOUBLE_EQ(digit(1234.5, 1), 3);
    EXPECT_DOUBLE_EQ(digit(1234.5, 2), 2);
    EXPECT_DOUBLE_EQ(digit(9, 1), 0);
}

// The drums' remainder must be fmod's own result to the bit: sign, zeros, fractions and the
// values it hands on to fmod itself.
TEST(DigitDrums, TheDrumsRemainderIsFmodsToTheBit) {
    host::Cockpit c;
    auto remainder = probe<f64 (*)(f64, f64)>(c, "probe_fast_fmod");
    // Compares bytes because == would take 0.0 and -0.0 as equal. Two NaNs match whatever their
    // bits.
    auto same_bits = [](f64 a, f64 b) {
        if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    // The first seven entries are the ones the random loop below picks from, so further moduli
    // belong after them.
    const f64 moduli[] = {1, 7, 10, 100, 832, 1000, 10000, 2147483647.0, 2147483648.0, 0.5, 2.5, 0, -10,
                          3e9, nan_value, inf};
    // Includes both zeros, the smallest subnormal, values around 2^32 and the neighbours of 1000,
    // where a remainder rounded the wrong way would jump between nearly 0 and nearly the modulus.
    const f64 values[] = {0.0, -0.0, 0.25, -0.75, 1, 9.999999999999998, 10, -10, 20, -20, 35000, -35000.5,
                          1234.5678, 29.92, 2992.0000000000005, 1e-300, 4.9e-324, 4294967295.75, 4294967296.0,
                          -4294967296.5, 1e15 + 0.5, 1e300, -1e300, inf, -inf, nan_value,
                          std::nextafter(1000.0, 0.0), std::nextafter(1000.0, 2000.0), 2147483648.0 * 1.5};
    for (f64 m : moduli)
        for (f64 v : values) EXPECT_TRUE(same_bits(remainder(v, m), std::fmod(v, m))) << v << " by " << m;
    // Every magnitude from 2^-8 to 2^40 with fractions, both signs, over the drums' moduli.
    std::uint64_t x = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 200000; ++i) {
        // A xorshift generator with a fixed seed: every run tests the same values, so a failure
        // can be repeated. The seed must not be zero, as the sequence would then stay at zero.
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // The upper 53 bits divided by 2^53 give a fraction from 0 up to but not including 1, x %
        // 49 - 8 an exponent from -8 to 40, and bit 10 the sign.
        const f64 v = std::ldexp(f64(x >> 11) / 9007199254740992.0, int(x % 49) - 8) * ((x >> 10) & 1 ? -1 : 1);
        const f64 m = moduli[(x >> 3) % 7];
        // ASSERT stops at the first mismatch, and hexfloat prints the operands exactly, so they
        // can be copied into a test case.
        ASSERT_TRUE(same_bits(remainder(v, m), std::fmod(v, m))) << std::hexfloat << v << " by " << m;
    }
}

TEST(DigitDrums, AHostValueThatIsNotFiniteLeavesEveryDrumAtZero) {
    host::Cockpit c;
    c.place("Apcourse");   // the selected heading on three drums, 3 to 5 in the chain
    // fmod of any of these is NaN, so the digits need a check of their own to come out as 0.
    for (f64 v : {nan_value, inf, -inf}) {
        c.set(TOKEN_HEADING_BUG, v);
        c.update();
        for (int d = 3; d <= 5; ++d) EXPECT_EQ(c.shown("Apcourse", d, 1), 0.0) << v << " drum " << d;
    }
}

TEST(BitTest, ReportsWhetherTheFlagWordAndTheMaskShareABit) {
    host::Cockpit c;
    // The result is 1 and not the masked value: 0xC0 and 0x40 share 0x40 but report 1.
    auto bit = probe<u32 (*)(u32, u32)>(c, "probe_bit_test");
    EXPECT_EQ(bit(0xC0, 0x40), 1u);
    EXPECT_EQ(bit(0x80, 0x40), 0u);
    EXPECT_EQ(bit(0x80, 0x80), 1u);
    EXPECT_EQ(bit(0, 0xFFFFFFFF), 0u);
    EXPECT_EQ(bit(0x80000000u, 0x80000000u), 1u);
}

struct Readout {
    u32 width;
    const char* format;
    s32 value;
    const char* text;
};

// A field of n places holds at most n nines, or n - 1 after a minus sign: in two places 100
// becomes 99 and -50 becomes -9. A width of 10 keeps the limits of nine places, so the largest s32
// is written as nine nines.
TEST(Readouts, NumbersAreWrittenAsTheFormatSaysAndClampedToTheirField) {
    host::Cockpit c;
    auto put = probe<void (*)(char*, u32, const char*, s32)>(c, "probe_put_number");
    const Readout cases[] = {
        {2, "%02d", 7, "07"},        {2, "%02d", 0, "00"},      {2, "%02d", 42, "42"},
        {2, "%02d", 100, "99"},      {2, "%02d", -5, "-5"},     {2, "%02d", -50, "-9"},
        {3, "%03d", 5, "005"},       {3, "%03d", -7, "-07"},    {3, "%03d", 359, "359"},
        {3, "%03d", 2147483647, "999"},                        {3, "%03d", -2147483647 - 1, "-99"},
        {4, "%d", 0, "0"},           {4, "%d", -123, "-123"},   {9, "%09d", 1234, "000001234"},
        {10, "%d", 2147483647, "999999999"},                   {10, "%d", -2147483647 - 1, "-99999999"},
        {4, "%x", 255, "ff"},        {6, "%+d", 12, "+12"},     {4, "%4d", 7, "   7"},   // other formats
    };
    for (const Readout& r : cases) {
        char out[32];
        // Filled with x so that a missing terminator shows: the comparison would run on into the
        // filling.
        std::memset(out, 'x', sizeof out);
        put(out, r.width, r.format, r.value);
        EXPECT_STREQ(out, r.text) << r.format << " of " << r.value << " in " << r.width;
    }
}

// ---- start values ----------------------------------------------------------------------------

TEST(SharedState, FiveWordsStartAtOneAndEveryOtherAtZero) {
    // No gauge is placed and no update run, so the words still hold their load values.
    host::Cockpit c;
    const char* start_at_one[] = {"windshield_main_switch", "windshield_sel_left", "windshield_sel_right",
                                  "apu_start_lamp_off", "dh_alert_armed"};
    for (const char* w : start_at_one) EXPECT_EQ(c.word(w), 1u) << w;
    const char* some_at_zero[] = {"battery_on", "instrument_light_level", "panel_lights_on", "fire_test_active",
                                  "apu_gen_switch", "avionics_power", "ap_engaged", "cabin_door_unlocked",
                                  "decision_height_ft", "radalt_test"};
    for (const char* w : some_at_zero) EXPECT_EQ(c.word(w), 0u) << w;
    EXPECT_EQ(c.double_word("decision_height"), 0.0);
    for (u32 s = 0; s < SOUND_COUNT; ++s) EXPECT_EQ(c.sound_flag(s), 0) << s;
}

TEST(SharedState, EachFreshModuleStartsFromTheFilesValues) {
    {
        // The inner scope destroys the first cockpit before the second is built. One word is
        // changed from 0 and one from 1, so neither leftover values nor a plain zero fill would
        // pass.
        host::Cockpit c;
        c.word("battery_on") = 1;
        c.word("dh_alert_armed") = 0;
    }
    host::Cockpit again;
    EXPECT_EQ(again.word("battery_on"), 0u);
    EXPECT_EQ(again.word("dh_alert_armed"), 1u);
}

}  // namespace
