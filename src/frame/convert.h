// Host doubles to integers. Truncation toward zero for every value in range; NaN gives 0 and
// values beyond the target's range saturate at its ends, so no host value is undefined here.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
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

// std::fmod(v, m), bit for bit. For a whole modulus from 1 to 2^31 and |v| below 2^32 (every
// drum) it works on the bits of v: exact as fmod is, whatever the FPU's precision and rounding,
// at a fraction of the cost of the FPU's partial remainder. Anything else goes to std::fmod.
inline f64 fast_fmod(f64 v, f64 m) {
    using u64 = std::uint64_t;
    constexpr u64 fraction_bits = (u64{1} << 52) - 1;
    if (!(m >= 1 && m <= 2147483648.0) || m != f64(u32(m))) return std::fmod(v, m);
    const u64 bits = std::bit_cast<u64>(v);
    const u32 biased = u32(bits >> 52) & 0x7FF;
    if (biased < 1023) return v;                              // |v| < 1 <= m, zeros too
    if (biased >= 1023 + 32) return std::fmod(v, m);          // 2^32 and beyond, inf, NaN
    const u32 k = 1023 + 52 - biased;                         // |v| = mantissa / 2^k, 21 <= k <= 52
    const u64 mantissa = (bits & fraction_bits) | (u64{1} << 52);
    const u32 whole = u32(mantissa >> k);
    const u64 rest = (u64(whole % u32(m)) << k) | (mantissa & ((u64{1} << k) - 1));   // below 2^53
    const u64 sign = bits & (u64{1} << 63);
    if (rest == 0) return std::bit_cast<f64>(sign);          // the sign of v, on a zero too
    const u32 shift = u32(std::countl_zero(rest)) - 11;       // back to 53 significant bits
    return std::bit_cast<f64>(sign | (u64(biased - shift) << 52) | ((rest << shift) & fraction_bits));
}

static_assert(to_u32(-0.5) == 0 && to_u32(-1.0) == 0 && to_u32(4294967295.5) == 4294967295u);
static_assert(to_s32(-2.9) == -2 && to_s32(2.9) == 2 && to_s32(1e300) == 2147483647);
static_assert(finite_or(-1e300, 0) == -1e300 && finite_or(__builtin_inf(), 2) == 2 && finite_or(__builtin_nan(""), 2) == 2);
static_assert(mirrors_one(1.7) == 1 && mirrors_one(0.99) == 0 && mirrors_one(2.0) == 0);

}  // namespace cvt
