// Main-panel light switches with the panel-light switch.
#include <gtest/gtest.h>

#include <limits>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Lightspp";
constexpr int LAYER = 4;
enum Depth { PANEL_LIGHT_SWITCH = 1, SWITCH_11, SWITCH_619, SWITCH_368 };
// The areas run in the reverse order of the depths: area 0 belongs to depth 4 and area 3 to depth
// 1.
enum Area { LIGHT_368, LIGHT_619, LIGHT_11, PANEL_LIGHTS };

TEST(Lightspp, EachLightSwitchSendsItsToggleAndShowsTheHostsLight) {
    const struct {
        Area area;
        u32 event, token;
        int picture;
    } switches[] = {
        {LIGHT_368, EVENT_LIGHT_TOGGLE_368, TOKEN_LIGHT_STATE_368, SWITCH_368},
        {LIGHT_619, EVENT_LIGHT_TOGGLE_619, TOKEN_LIGHT_STATE_619, SWITCH_619},
        {LIGHT_11, EVENT_LIGHT_TOGGLE_11, TOKEN_LIGHT_STATE_11, SWITCH_11},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(testing::Message() << "event " << s.event);
        host::Cockpit c;
        c.place(G);
        // Each switch gets a new cockpit with its light off, so two clicks take it on and then off
        // again.
        for (f64 light : {1.0, 0.0}) {
            c.clear_log();
            c.sound_flag(SOUND_KIPPCLICK) = 0;
            c.click(G, s.area);
            EXPECT_EQ(c.key_events(), (std::vector<host::KeyEvent>{{s.event, 0}}));
            EXPECT_EQ(c.sound_flag(SOUND_KIPPCLICK), 1);
            c.update();
            EXPECT_EQ(c.shown(G, s.picture), light);
            EXPECT_EQ(c.shown(G, s.picture + LAYER), light);
        }
    }
}

TEST(Lightspp, PanelLightSwitchShowsTheHostsPanelLightsTruncated) {
    // The two expectations follow different rules. The switch shows 1 when the truncated value is
    // exactly 1, so 1.5 counts but 0.5, 2, -1 and NaN do not. The lit layer hides at exactly zero,
    // so at 0.5 the switch is off while the lit layer still shows.
    const struct {
        f64 host;
        f64 shown;
        bool lit_layer_hidden;
    } cases[] = {{0.0, 0, true}, {1.0, 1, false}, {1.5, 1, false}, {0.5, 0, false},
                 {2.0, 0, false}, {-1.0, 0, false}, {std::numeric_limits<f64>::quiet_NaN(), 0, false}};
    host::Cockpit c;
    c.place(G);
    for (const auto& k : cases) {
        c.set(TOKEN_PANEL_LIGHTS, k.host);
        c.update();
        EXPECT_EQ(c.shown(G, PANEL_LIGHT_SWITCH), k.shown) << k.host;
        // Depth 5 is the first element of the lit layer, the copy of the panel-light switch
        // itself.
        EXPECT_EQ(c.hidden(G, 1 + LAYER), k.lit_layer_hidden) << k.host;
    }
}

TEST(Lightspp, PanelLightSwitchFlipsUntilTheHostAnswersAndSendsTheToggle) {
    host::Cockpit c;
    c.place(G);
    // This update settles the switch on the host's value before the click flips it.
    c.update();
    c.click(G, PANEL_LIGHTS);
    EXPECT_EQ(c.key_events(), (std::vector<host::KeyEvent>{{EVENT_PANEL_LIGHTS_TOGGLE, 0}}));
    EXPECT_EQ(c.sound_flag(SOUND_KIPPCLICK), 1);
    // Unlike the pilots' panel-light knobs, this switch leaves the shared word untouched.
    EXPECT_EQ(c.word("panel_lights_on"), 0u) << "the captain's word is not this switch's";
    c.update();
    EXPECT_EQ(c.get(TOKEN_PANEL_LIGHTS), 1.0);
    EXPECT_EQ(c.shown(G, PANEL_LIGHT_SWITCH), 1);

    c.click(G, PANEL_LIGHTS);
    // The click asks for lights off, but the host value is put back to 1 before the update. The
    // switch must then return to 1, because the host's reading overrides its own flip.
    c.set(TOKEN_PANEL_LIGHTS, 1.0);   // the host keeps the lights on
    c.update();
    EXPECT_EQ(c.shown(G, PANEL_LIGHT_SWITCH), 1);
}

}  // namespace
