// Clicks that move between the host's panel windows. None of them sounds.
#pragma once

#include "frame/gauge.h"

namespace cvt::ground {

template <u32 Panel>
s32 GAUGE_CALL open_window(PixelPoint*, u32) {
    open_panel(Panel);
    return 0;
}

template <u32 Panel>
s32 GAUGE_CALL close_window(PixelPoint*, u32) {
    close_panel(Panel);
    return 0;
}

// The new window opens before the old one closes, so one is always open.
template <u32 Open, u32 Close>
s32 GAUGE_CALL swap_windows(PixelPoint*, u32) {
    open_panel(Open);
    close_panel(Close);
    return 0;
}

template <u32 Event>
s32 GAUGE_CALL toggle_host_window(PixelPoint*, u32) {
    send_key(Event);
    return 0;
}

// An invisible gauge: its black background and one area over almost all of it.
constexpr auto hot_spot_chain(s32 picture) { return background_only(picture); }
constexpr Box hot_spot_box(u32 width) { return {2, 2, s32(width) - 4, 36}; }

}  // namespace cvt::ground
