// What the autopilot panels share: the engagement that the host keeps and two of them show, and
// the buttons that engage a mode only while its interlock holds.
#pragma once

#include "frame/conventions.h"

namespace cvt::autoflight {

// The AP switch and the AP lamp both set ap_engaged from the host on every update.
inline u32 autopilot_mirror(HostVar& ap_master) {
    ap_master_int = to_u32(lookup(ap_master));
    ap_engaged = ap_master_int == 1 ? 1 : 0;
    return ap_engaged;
}

// Shows the flipped engagement until the host's answer comes back at the next update.
inline void autopilot_toggle() {
    ap_engaged = toggled(ap_engaged);
    send_key(EVENT_AP_MASTER_TOGGLE, 0);
}

// A press while engaged releases; a press while released engages only when the interlock holds,
// and a refused press still tells the host to release.
inline void engage_or_release(u32& mode, bool interlock, u32 on_event, u32 off_event) {
    if (mode == 0 && interlock) {
        mode = 1;
        send_key(on_event, 0);
    } else {
        mode = 0;
        send_key(off_event, 0);
    }
}

// NAV 1 receives a glide slope, or a localizer (the flag word's bits).
constexpr u32 GLIDE_SLOPE_RECEIVED = 0x40;
constexpr u32 LOCALIZER_RECEIVED = 0x80;

}  // namespace cvt::autoflight
