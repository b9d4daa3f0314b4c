/*
 * Holds the effects of key events as data and does the digit arithmetic for the tuned ones. The
 * cockpit walks the table in order and applies each row whose event matches, so an event that
 * changes two variables simply has two rows. Plain effects are carried out by the cockpit on its
 * numeric variables. For the megahertz, kilohertz and single-digit effects it passes the row and
 * the current bits to tuned, which keeps no state and returns the new bits for the caller to
 * store.
 */
#include "key_effects.h"

#include <algorithm>

#include "frame/ids.h"

namespace host {
namespace {
using namespace cvt;

// One line per event the cockpit sends; grows with the gauges.
constexpr KeyEffect table[] = {
    {EVENT_BATTERY_TOGGLE, Effect::toggle, TOKEN_BATTERY_MASTER},
    {EVENT_NO_SMOKING_SIGN_TOGGLE, Effect::toggle, TOKEN_SIGN_NO_SMOKING},
    {EVENT_SEAT_BELT_SIGN_TOGGLE, Effect::toggle, TOKEN_SIGN_SEAT_BELT},
    {EVENT_PANEL_LIGHTS_TOGGLE, Effect::toggle, TOKEN_PANEL_LIGHTS},
    {EVENT_LIGHT_TOGGLE_11, Effect::toggle, TOKEN_LIGHT_STATE_11},
    {EVENT_LIGHT_TOGGLE_14, Effect::toggle, TOKEN_LIGHT_STATE_14},
    {EVENT_LIGHT_TOGGLE_368, Effect::toggle, TOKEN_LIGHT_STATE_368},
    {EVENT_LIGHT_TOGGLE_369, Effect::toggle, TOKEN_LIGHT_STATE_369},
    {EVENT_LIGHT_TOGGLE_619, Effect::toggle, TOKEN_LIGHT_STATE_619},
    {EVENT_LIGHT_TOGGLE_620, Effect::toggle, TOKEN_LIGHT_STATE_620},
    {EVENT_CLOCK_SET_DEC, Effect::turn, TOKEN_CLOCK_MINUTES, -1, 0, 60},
    {EVENT_CLOCK_SET_INC, Effect::turn, TOKEN_CLOCK_MINUTES, 1, 0, 60},
    {EVENT_ENG_ANTI_ICE_ON, Effect::set_one, TOKEN_ENG_ANTI_ICE},
    {EVENT_ENG_ANTI_ICE_OFF, Effect::set_zero, TOKEN_ENG_ANTI_ICE},
    {EVENT_RAM_AIR_TOGGLE, Effect::toggle, TOKEN_RAM_AIR},
    {EVENT_PARKING_BRAKE_TOGGLE, Effect::toggle, TOKEN_PARKING_BRAKE},
    {EVENT_SPEED_BRAKE_TOGGLE, Effect::toggle, TOKEN_SPEED_BRAKE},
    {EVENT_ANTISKID_TOGGLE, Effect::toggle, TOKEN_ANTISKID},
    {EVENT_THROTTLE1_SET, Effect::set_value, TOKEN_THROTTLE1},
    {EVENT_THROTTLE2_SET, Effect::set_value, TOKEN_THROTTLE2},
    {EVENT_FLAPS_INC, Effect::add, TOKEN_FLAPS, 16383.0 / 5, 0, 16383},
    {EVENT_FLAPS_DEC, Effect::add, TOKEN_FLAPS, -16383.0 / 5, 0, 16383},
    {EVENT_GEAR_UP, Effect::set_zero, TOKEN_GEAR_HANDLE},
    {EVENT_GEAR_DOWN, Effect::set_amount, TOKEN_GEAR_HANDLE, 16383},
    {EVENT_LIFT_DUMPERS_ARM, Effect::set_one, TOKEN_LIFT_DUMPER_ARM},
    {EVENT_LIFT_DUMPERS_DISARM, Effect::set_zero, TOKEN_LIFT_DUMPER_ARM},
    {EVENT_LIFT_DUMPERS_DEPLOY, Effect::set_amount, TOKEN_SPOILER_LEFT, 16383},
    {EVENT_LIFT_DUMPERS_DEPLOY, Effect::set_amount, TOKEN_SPOILER_RIGHT, 16383},
    {EVENT_LIFT_DUMPERS_RETRACT, Effect::set_zero, TOKEN_SPOILER_LEFT},
    {EVENT_LIFT_DUMPERS_RETRACT, Effect::set_zero, TOKEN_SPOILER_RIGHT},
    {EVENT_AVIONICS_TOGGLE, Effect::toggle, TOKEN_AVIONICS_MASTER},
    {EVENT_ENG1_FUEL_VALVE_TOGGLE, Effect::toggle, TOKEN_ENG1_FUEL_VALVE},
    {EVENT_ENG2_FUEL_VALVE_TOGGLE, Effect::toggle, TOKEN_ENG2_FUEL_VALVE},
    // the autopilot and the flight director
    {EVENT_AP_MASTER_TOGGLE, Effect::toggle, TOKEN_AP_MASTER},
    {EVENT_AP_HDG_ON, Effect::set_one, TOKEN_AP_HEADING_HOLD},
    {EVENT_AP_HDG_OFF, Effect::set_zero, TOKEN_AP_HEADING_HOLD},
    {EVENT_AP_ALT_HOLD_ON, Effect::set_one, TOKEN_AP_ALTITUDE_HOLD},
    {EVENT_AP_ALT_HOLD_OFF, Effect::set_zero, TOKEN_AP_ALTITUDE_HOLD},
    {EVENT_HEADING_BUG_INC, Effect::turn, TOKEN_HEADING_BUG, 1, 0, 360},
    {EVENT_HEADING_BUG_DEC, Effect::turn, TOKEN_HEADING_BUG, -1, 0, 360},
    {EVENT_AP_ALT_SELECT_INC, Effect::add, TOKEN_AP_ALTITUDE_SELECT, 100, 0, 99900},
    {EVENT_AP_ALT_SELECT_DEC, Effect::add, TOKEN_AP_ALTITUDE_SELECT, -100, 0, 99900},
    {EVENT_AP_VS_INC, Effect::add, TOKEN_AP_VS_SELECT, 100, -9900, 9900},
    {EVENT_AP_VS_DEC, Effect::add, TOKEN_AP_VS_SELECT, -100, -9900, 9900},
    {EVENT_AP_SPEED_INC, Effect::add, TOKEN_AP_AIRSPEED_SELECT, 1, 0, 999},
    {EVENT_AP_SPEED_DEC, Effect::add, TOKEN_AP_AIRSPEED_SELECT, -1, 0, 999},
    {EVENT_FD_TOGGLE, Effect::toggle, TOKEN_FD_ON},
    // the APU
    {EVENT_APU_MASTER_TOGGLE, Effect::toggle, TOKEN_APU_MASTER},
    // radios: the knobs tune the standby frequency, the transfer swaps it with the active one
    {EVENT_COM_LEFT_KNOB_DEC, Effect::mhz_step, TOKEN_COM_STANDBY_FREQ, -1, 0, 0, Band::com},
    {EVENT_COM_LEFT_KNOB_INC, Effect::mhz_step, TOKEN_COM_STANDBY_FREQ, +1, 0, 0, Band::com},
    {EVENT_COM_RIGHT_KNOB_DEC, Effect::khz_step, TOKEN_COM_STANDBY_FREQ, -1, 0, 0, Band::com},
    {EVENT_COM_RIGHT_KNOB_INC, Effect::khz_step, TOKEN_COM_STANDBY_FREQ, +1, 0, 0, Band::com},
    {EVENT_COM_TRANSFER, Effect::swap, TOKEN_COM_ACTIVE_FREQ, 0, 0, 0, Band::none, 0, TOKEN_COM_STANDBY_FREQ},
    {EVENT_NAV1_LEFT_KNOB_DEC, Effect::mhz_step, TOKEN_NAV1_STANDBY_FREQ, -1, 0, 0, Band::nav},
    {EVENT_NAV1_LEFT_KNOB_INC, Effect::mhz_step, TOKEN_NAV1_STANDBY_FREQ, +1, 0, 0, Band::nav},
    {EVENT_NAV1_RIGHT_KNOB_DEC, Effect::khz_step, TOKEN_NAV1_STANDBY_FREQ, -1, 0, 0, Band::nav},
    {EVENT_NAV1_RIGHT_KNOB_INC, Effect::khz_step, TOKEN_NAV1_STANDBY_FREQ, +1, 0, 0, Band::nav},
    {EVENT_NAV1_TRANSFER, Effect::swap, TOKEN_NAV1_ACTIVE_FREQ, 0, 0, 0, Band::none, 0, TOKEN_NAV1_STANDBY_FREQ},
    {EVENT_NAV2_LEFT_KNOB_DEC, Effect::mhz_step, TOKEN_NAV2_STANDBY_FREQ, -1, 0, 0, Band::nav},
    {EVENT_NAV2_LEFT_KNOB_INC, Effect::mhz_step, TOKEN_NAV2_STANDBY_FREQ, +1, 0, 0, Band::nav},
    {EVENT_NAV2_RIGHT_KNOB_DEC, Effect::khz_step, TOKEN_NAV2_STANDBY_FREQ, -1, 0, 0, Band::nav},
    {EVENT_NAV2_RIGHT_KNOB_INC, Effect::khz_step, TOKEN_NAV2_STANDBY_FREQ, +1, 0, 0, Band::nav},
    {EVENT_NAV2_TRANSFER, Effect::swap, TOKEN_NAV2_ACTIVE_FREQ, 0, 0, 0, Band::none, 0, TOKEN_NAV2_STANDBY_FREQ},
    {EVENT_ADF_100_INC, Effect::digit_up, TOKEN_ADF_FREQ, 10, 0, 0, Band::none, 2},
    {EVENT_ADF_10_INC, Effect::digit_up, TOKEN_ADF_FREQ, 10, 0, 0, Band::none, 1},
    {EVENT_ADF_1_INC, Effect::digit_up, TOKEN_ADF_FREQ, 10, 0, 0, Band::none, 0},
    {EVENT_ADF_TENTHS_INC, Effect::digit_up, TOKEN_ADF_FREQ_EXT, 10, 0, 0, Band::none, 0},
    // squawk codes are octal; the host takes no notice of the knob's count sent with the step
    {EVENT_XPDR_THOUSANDS_INC, Effect::digit_up, TOKEN_XPDR_CODE, 8, 0, 0, Band::none, 3},
    {EVENT_XPDR_HUNDREDS_INC, Effect::digit_up, TOKEN_XPDR_CODE, 8, 0, 0, Band::none, 2},
    {EVENT_XPDR_TENS_INC, Effect::digit_up, TOKEN_XPDR_CODE, 8, 0, 0, Band::none, 1},
    {EVENT_XPDR_UNITS_INC, Effect::digit_up, TOKEN_XPDR_CODE, 8, 0, 0, Band::none, 0},
    // the flight instruments' knobs
    {EVENT_COURSE_DEC, Effect::turn, TOKEN_NAV1_COURSE, -1, 0, 360},
    {EVENT_COURSE_INC, Effect::turn, TOKEN_NAV1_COURSE, 1, 0, 360},
    {EVENT_BARO_INC, Effect::add, TOKEN_BARO_HPA, 1},
    {EVENT_BARO_INC, Effect::add, TOKEN_BARO_INHG, 0.03},
    {EVENT_BARO_DEC, Effect::add, TOKEN_BARO_HPA, -1},
    {EVENT_BARO_DEC, Effect::add, TOKEN_BARO_INHG, -0.03},
};

// Digit k is the nibble at bit 4k, with 0 the lowest: digit 2 of 0x1345 is 3. The nibble is
// returned as it is, even above 9. k must stay below 8, or the shift would reach the width of the
// word.
u32 digit_of(u32 bits, u32 k) { return (bits >> (4 * k)) & 0xF; }

// Two BCD digits from bit 4k on as a number; a nibble above 9 counts as 9.
u32 pair_of(u32 bits, u32 k) { return std::min(digit_of(bits, k + 1), 9u) * 10 + std::min(digit_of(bits, k), 9u); }

// Replaces two neighbouring digits and leaves the others alone. n must be 0 to 99, or the tens
// nibble would no longer be a decimal digit. For 0x1345 with k 2 and n 14, clearing gives 0x0045,
// and adding 0x1000 and 0x0400 gives 0x1445.
u32 with_pair(u32 bits, u32 k, u32 n) {
    bits &= ~(0xFFu << (4 * k));
    return bits | ((n / 10) << (4 * (k + 1))) | ((n % 10) << (4 * k));
}

// The remainder in C++ takes the sign of v, so n is added and the remainder taken again to land in
// 0 to n - 1. With n 19, -1 gives 18 and 19 gives 0. n must be positive.
int wrapped(int v, int n) { return ((v % n) + n) % n; }

struct BandLimits {
    // Both megahertz limits belong to the band. The channel width has to divide 1000, or stepping
    // round the fraction would not return to .00.
    int lowest_mhz, highest_mhz, channel_khz;
};
// Anything other than Band::com gets the NAV limits, Band::none included.
BandLimits limits(Band b) { return b == Band::com ? BandLimits{118, 136, 25} : BandLimits{108, 117, 50}; }
}  // namespace

// The span refers to a table with static storage, so it stays valid for the whole run.
std::span<const KeyEffect> key_effects() { return table; }

// The leading 1 of the megahertz is not stored: 0x1345 is 113.45. A COM fraction in 25 kHz
// channels keeps only its first two decimals, so .02 stands for .025 and .07 for .075.
u32 tuned(const KeyEffect& k, u32 bits) {
    // Only the sign of amount counts for the two frequency effects: one call moves by one
    // megahertz or one channel.
    const int step = k.amount < 0 ? -1 : 1;
    switch (k.effect) {
        case Effect::mhz_step: {
            BandLimits b = limits(k.band);
            // Digits 2 and 3 are the megahertz without their leading 1. Clamping before the step
            // brings an unset or out-of-band value to the nearest limit: for COM, bits of 0 read
            // as 100 and become 118, so a step up gives 119.
            int mhz = std::clamp(100 + int(pair_of(bits, 2)), b.lowest_mhz, b.highest_mhz);
            // Wraps over the count of megahertz in the band, where the + 1 takes in the upper
            // limit. COM has 19: from 136 a step up gives offset 19, which wraps to 0 and so to
            // 118. From 118 a step down gives 136.
            mhz = b.lowest_mhz + wrapped(mhz - b.lowest_mhz + step, b.highest_mhz - b.lowest_mhz + 1);
            // The fraction in digits 0 and 1 is kept, so 136.50 steps up to 118.50.
            return with_pair(bits, 2, u32(mhz - 100));
        }
        case Effect::khz_step: {
            BandLimits b = limits(k.band);
            int hundredths = int(pair_of(bits, 0));
            // Puts back the 5 kHz that two decimals cannot hold. Without it .02 would count as 20,
            // and a step up would give 45, which is stored as .04 and lies off the channels.
            int khz = hundredths * 10 + (b.channel_khz == 25 && hundredths % 5 == 2 ? 5 : 0);
            // Wraps within one megahertz and carries nothing: 975 + 25 gives 0, and 0 - 25 gives
            // 975.
            khz = wrapped(khz + step * b.channel_khz, 1000);
            // The division drops the last digit, so 25 is stored as 02 and 975 as 97. Stepping up
            // from .00 in 25 kHz channels stores .02, .05, .07 and .10.
            return with_pair(bits, 0, u32(khz / 10));
        }
        case Effect::digit_up: {
            u32 d = digit_of(bits, k.digit) + 1;
            // amount is the number of values the digit can take, 10 for decimal and 8 for octal,
            // and not a step size. Testing with >= also returns an out-of-range digit to 0: an
            // octal digit holding 9 becomes 10 and then 0.
            if (d >= u32(k.amount)) d = 0;
            // Rewrites this nibble alone, so no carry reaches the next digit: the code 0x7777 with
            // digit 0 stepped becomes 0x7770.
            return (bits & ~(0xFu << (4 * k.digit))) | (d << (4 * k.digit));
        }
        // Effects that are not digit arithmetic leave the bits as they were.
        default: return bits;
    }
}

}  // namespace host
