// The decision height that the DH knobs of the decision-height panel and of the radio altimeter
// both set, and the DH alert that both DH lamps compute from the radio height.
#pragma once

#include "frame/conventions.h"

namespace cvt {

// Radio height in metres to whole feet; a height below zero (the antenna on the ground) is 0 ft.
inline u32 radio_height_ft(f64 metres) { return to_u32(metres * 3.2808); }

// Arms more than 100 ft above the decision height; then holds at or below a decision height
// above zero, on the ground too.
inline bool dh_reached(u32 ra_ft) {
    if (decision_height + 100 < ra_ft) dh_alert_armed = 1;
    return ra_ft <= decision_height && decision_height > 0.0 && dh_alert_armed == 1;
}

// Both words from one value, so that they never part.
inline void set_decision_height(f64 feet) {
    decision_height = feet;
    decision_height_ft = to_u32(feet);
}

// 10 ft a click, 0 to 500 ft.
inline s32 GAUGE_CALL decision_height_dec(PixelPoint*, u32) {
    set_decision_height(decision_height < 10.0 ? 0.0 : decision_height - 10.0);
    request(SOUND_CLICK);
    return 0;
}
inline s32 GAUGE_CALL decision_height_inc(PixelPoint*, u32) {
    set_decision_height(decision_height > 490.0 ? 500.0 : decision_height + 10.0);
    request(SOUND_CLICK);
    return 0;
}

}  // namespace cvt
