// What the host does with the key events the gauges send: the part of the simulator that the
// cockpit's switches drive. Events not in the table are logged and change nothing.
#pragma once

#include <span>

#include "frame/types.h"

namespace host {

enum class Effect {
    toggle,      // the variable goes 0 -> 1, anything else -> 0
    set_one,     // the variable becomes 1
    set_zero,    // the variable becomes 0
    set_value,   // the variable becomes the event's value
    add,         // the variable changes by `amount`, held within [low, high] where they differ
    turn,        // the variable changes by `amount` and comes round within [low, high)
    set_amount,  // the variable becomes `amount`
    // BCD variables (frequencies and codes in the low 32 bits of the value):
    mhz_step,    // whole megahertz of a NAV or COM frequency by `amount`, wrapping in its band
    khz_step,    // its fraction by `amount` channels, wrapping without carry into the megahertz
    digit_up,    // one digit (`digit`, 0 the lowest) up by one, back to 0 after `amount` - 1
    swap,        // the variable and `other` exchange values (active and standby)
};

enum class Band { none, nav, com };

struct KeyEffect {
    cvt::u32 event;
    Effect effect;
    cvt::u32 token;
    double amount = 0;
    double low = 0, high = 0;
    Band band = Band::none;
    cvt::u32 digit = 0;
    cvt::u32 other = 0;
};

std::span<const KeyEffect> key_effects();

// The new bits of a BCD variable under a mhz_step, khz_step or digit_up effect.
cvt::u32 tuned(const KeyEffect& k, cvt::u32 bits);

}  // namespace host
