// What the captain's and the first officer's lighting knobs do alike: one backlight level and one
// panel-light state for both pilots.
#pragma once

#include "frame/records.h"

namespace cvt::lighting {

f64 GAUGE_CALL backlight_knob(ElementBase*);
s32 GAUGE_CALL backlight_down(PixelPoint*, u32);
s32 GAUGE_CALL backlight_up(PixelPoint*, u32);

// Swaps the pilot's panel window for its lit or unlit version, opening the new one first, and
// turns the host's panel lights over.
void panel_light_knob_click(u32 lit_window, u32 unlit_window);

}  // namespace cvt::lighting
