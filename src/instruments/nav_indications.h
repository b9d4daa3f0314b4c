// What the captain's navigation instruments share: the VOR test that the NAV heads start and the
// RMI and HSI show, and the glide-slope pointer and flag of the HSI and the ADI.
#pragma once

#include "frame/conventions.h"

namespace cvt {

// VOR test: the heads' VOR test switch on, RMI pointer 1 on VOR and the selected heading at
// exactly 180. The selected heading is looked up only while pointer 1 is on VOR.
inline bool vor_test_condition() {
    return rmi_needle1_source == 0 && vor_test_switch == 1 && lookup(rmi_heading_bug_var) == 180.0;
}

constexpr u32 NAV1_GLIDE_SLOPE = 0x40;
constexpr u32 NAV1_LOCALIZER = 0x80;

// The glide-slope flag: in view during an ILS test, and while a glide slope is received but not
// valid; out of view (no frame) otherwise.
inline f64 glide_slope_flag_frame(HostVar& nav1_flags, HostVar& gs_valid) {
    if (ils_test_switch != 0) return 0;
    lookup(nav1_flags);
    if (host_var_bit_test(nav1_flags, NAV1_GLIDE_SLOPE) == 0) return -1;
    return lookup(gs_valid) == 1.0 ? -1 : 0;
}

// An element its callback shows or hides by itself.
inline void show_self(ElementBase* e, bool shown) {
    if (shown)
        e->image_flags &= ~u32{IMAGE_HIDE_SELF};
    else
        e->image_flags |= IMAGE_HIDE_SELF;
}

// The glide-slope pointer: in view with the deviation while a glide slope is received.
inline f64 glide_slope_pointer_value(ElementBase* pointer, HostVar& nav1_flags, HostVar& gs_deviation) {
    lookup(nav1_flags);
    bool received = host_var_bit_test(nav1_flags, NAV1_GLIDE_SLOPE) == 1;
    show_self(pointer, received);
    return received ? finite_or(lookup(gs_deviation), 0) : 0;
}

}  // namespace cvt
