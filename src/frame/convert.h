// Host doubles to integers. Truncation toward zero for every value in range; NaN gives 0 and
// values beyond the target's range saturate at its ends, so no host value is undefined here.
#pragma once

#include <limits>

#include "frame/types.h"

namespace cvt {

template <typename Int>
constexpr Int truncate_to(f64 v) {
    constexpr f64 lo = static_cast<f64>(std::numeric_limits<Int>::min());
    constexpr f64 hi = static_cast<f64>(std::numeric_limits<Int>::max());
    if (!(v == v)) return 0;
    if (v <= lo) return std::numeric_limits<Int>::min();
    if (v >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

constexpr u32 to_u32(f64 v) { return truncate_to<u32>(v); }
constexpr s32 to_s32(f64 v) { return truncate_to<s32>(v); }

// Mirror of a host switch: on when the value truncated toward zero is exactly 1.
constexpr u32 mirrors_one(f64 v) { return to_s32(v) == 1 ? 1u : 0u; }

// Clamp for a dial; NaN rests the dial at `rest`.
constexpr f64 clamp_dial(f64 v, f64 lo, f64 hi, f64 rest) {
    if (!(v == v)) return rest;
    return v < lo ? lo : (v > hi ? hi : v);
}

// A host value passed on to a needle, slider or drum: NaN and the infinities rest it at `rest`.
constexpr f64 finite_or(f64 v, f64 rest) { return v >= -1.7976931348623157e308 && v <= 1.7976931348623157e308 ? v : rest; }

static_assert(to_u32(-0.5) == 0 && to_u32(-1.0) == 0 && to_u32(4294967295.5) == 4294967295u);
static_assert(to_s32(-2.9) == -2 && to_s32(2.9) == 2 && to_s32(1e300) == 2147483647);
static_assert(finite_or(-1e300, 0) == -1e300 && finite_or(__builtin_inf(), 2) == 2 && finite_or(__builtin_nan(""), 2) == 2);
static_assert(mirrors_one(1.7) == 1 && mirrors_one(0.99) == 0 && mirrors_one(2.0) == 0);

}  // namespace cvt
