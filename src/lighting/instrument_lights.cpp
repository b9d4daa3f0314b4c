/*
 * Steps the one backlight level that both pilots' knobs show, and swaps a pilot's panel window
 * while toggling the host's panel lights.
 */
#include "lighting/instrument_lights.h"

#include "frame/conventions.h"

namespace cvt::lighting {

f64 GAUGE_CALL backlight_knob(ElementBase*) { return instrument_light_level; }

s32 GAUGE_CALL backlight_down(PixelPoint*, u32) {
    instrument_light_level = step_down(instrument_light_level);
    request(SOUND_CLICK);
    return 0;
}

s32 GAUGE_CALL backlight_up(PixelPoint*, u32) {
    instrument_light_level = step_up(instrument_light_level, 2);
    request(SOUND_CLICK);
    return 0;
}

void panel_light_knob_click(u32 lit_window, u32 unlit_window) {
    // The shared flag picks the direction, not the window now open, so it has to agree with the
    // host before the click.
    if (panel_lights_on == 0) {
        panel_lights_on = 1;
        open_panel(lit_window);
        close_panel(unlit_window);
    } else {
        panel_lights_on = 0;
        open_panel(unlit_window);
        close_panel(lit_window);
    }
    // The event carries no on or off state, so it is sent once, whichever branch ran.
    send_key(EVENT_PANEL_LIGHTS_TOGGLE);
    request(SOUND_CLICK);
}

}  // namespace cvt::lighting
