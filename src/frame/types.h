// Fixed-width types and the host's calling convention, shared by the module and the host.
#pragma once

#include <cstdint>

namespace cvt {

using u8 = std::uint8_t;
using u32 = std::uint32_t;
using s32 = std::int32_t;
using f32 = float;
using f64 = double;

static_assert(sizeof(void*) == 4, "the gauge interface is 32-bit: build with -m32 or for i686");

}  // namespace cvt

// Every call across the gauge interface is stdcall, in both directions.
#if defined(_WIN32)
#define GAUGE_CALL __stdcall
#else
#define GAUGE_CALL __attribute__((stdcall))
#endif

// The two records the host reads by name.
#if defined(_WIN32)
#define CVT_EXPORT
#else
#define CVT_EXPORT __attribute__((visibility("default")))
#endif
