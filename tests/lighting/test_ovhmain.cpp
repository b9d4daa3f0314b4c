// Overhead light panel: push buttons with ON legends, the three-lamp switch and a toggle.
#include <gtest/gtest.h>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Ovhmain";
constexpr int LAYER = 5;
// Depth and area orders differ here too: PUSH_368 is area 0 but lights the legend at depth 3, with
// its lit copy at 8. The table below pairs them by name.
enum Depth { SWITCH_369 = 1, LEGEND_11, LEGEND_368, LEGEND_619, THREE_LAMP_SWITCH };
enum Area { PUSH_368, PUSH_619, PUSH_11, THREE_LAMP, TOGGLE_369 };

TEST(Ovhmain, EachControlSendsItsLightToggleWithItsSoundAndShowsTheHostsLight) {
    const struct {
        Area area;
        u32 event, token;
        int picture;
        SoundId sound;
    } controls[] = {
        {PUSH_368, EVENT_LIGHT_TOGGLE_368, TOKEN_LIGHT_STATE_368, LEGEND_368, SOUND_CLICK},
        {PUSH_619, EVENT_LIGHT_TOGGLE_619, TOKEN_LIGHT_STATE_619, LEGEND_619, SOUND_CLICK},
        {PUSH_11, EVENT_LIGHT_TOGGLE_11, TOKEN_LIGHT_STATE_11, LEGEND_11, SOUND_CLICK},
        {THREE_LAMP, EVENT_LIGHT_TOGGLE_14, TOKEN_LIGHT_STATE_14, THREE_LAMP_SWITCH, SOUND_KIPPCLICK},
        {TOGGLE_369, EVENT_LIGHT_TOGGLE_369, TOKEN_LIGHT_STATE_369, SWITCH_369, SOUND_KIPPCLICK},
    };
    for (const auto& k : controls) {
        SCOPED_TRACE(testing::Message() << "event " << k.event);
        host::Cockpit c;
        c.place(G);
        // The light starts off in each new cockpit, so the first click expects 1 and the second 0.
        for (f64 light : {1.0, 0.0}) {
            c.clear_log();
            // Both flags are cleared before the click, since the test checks that one sound was
            // requested and that the other was not.
            c.sound_flag(SOUND_CLICK) = 0;
            c.sound_flag(SOUND_KIPPCLICK) = 0;
            c.click(G, k.area);
            EXPECT_EQ(c.key_events(), (std::vector<host::KeyEvent>{{k.event, 0}}));
            EXPECT_EQ(c.sound_flag(k.sound), 1);
            // This picks whichever of the two sounds the control should not make.
            EXPECT_EQ(c.sound_flag(k.sound == SOUND_CLICK ? SOUND_KIPPCLICK : SOUND_CLICK), 0);
            c.update();
            EXPECT_EQ(c.shown(G, k.picture), light);
            // The legend and its lit copy must follow the same host light, five elements apart.
            EXPECT_EQ(c.shown(G, k.picture + LAYER), light);
        }
    }
}

}  // namespace
