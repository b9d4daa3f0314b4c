// A warning lamp that is also its aural warning's driver: lit, and its sound requested on every
// update, while the host reports the warning and the system is switched on; lit without a sound
// while the system's test (on the decision-height panel) runs.
#pragma once

#include <array>

#include "frame/gauge.h"
#include "resources/pictures.h"

namespace cvt {

template <u32 Warning, u32& On, u32& Test, SoundId Sound>
struct WarningLamp {
    // The sound driver and the lamp each look the host's warning up in a record of their own.
    static inline HostVar sound_var{.token = Warning};
    static inline HostVar lamp_var{.token = Warning};

    static bool warns(HostVar& var) { return On == 1 && mirrors_one(lookup(var)) == 1; }

    static f64 GAUGE_CALL sound_driver(ElementBase*) {
        if (warns(sound_var)) request(Sound);
        return 0;
    }
    static f64 GAUGE_CALL warning_lamp(ElementBase*) { return lamp(warns(lamp_var)); }
    static f64 GAUGE_CALL test_lamp(ElementBase*) { return lamp(Test == 1); }

    // The two lamps lie on one place with one picture, so the lamp is lit when either holds.
    static constexpr std::array<ElementSpec, 3> layer(s32 first_picture, s32 x, s32 y) {
        return elements(Icon{.id = pictures::BLANK, .frames = 1, .show = sound_driver, .switch_type = 0},
                        Icon{.id = first_picture + 10, .x = x, .y = y, .show = warning_lamp, .bright = true},
                        Icon{.id = first_picture + 10, .x = x, .y = y, .show = test_lamp, .bright = true});
    }
};

}  // namespace cvt
