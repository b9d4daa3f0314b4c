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
};

struct KeyEffect {
    cvt::u32 event;
    Effect effect;
    cvt::u32 token;
    double amount = 0;
    double low = 0, high = 0;
};

std::span<const KeyEffect> key_effects();

}  // namespace host
