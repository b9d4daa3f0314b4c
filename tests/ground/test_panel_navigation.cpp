// The hot spots and window buttons: each area's tooltip and what it asks of the host's windows.
#include <gtest/gtest.h>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using Calls = std::vector<std::string>;

// One row per hot spot. calls is the complete, ordered log that a single click must leave in a
// fresh cockpit, so an extra, missing or reordered host call fails the row.
struct Button {
    const char* gauge;
    int area;
    const char* tooltip;
    Calls calls;
};

// Fopselect and Pselect area 4 mirror each other: each opens its own window before it closes the
// other. Pselect areas 3 and 5 list only an open, because the panel starts closed and one click
// does not reach the closing half.
const Button buttons[] = {
    {"Ovhtoggle", 0, "Close Overhead Panel", {"close 502"}},
    {"Pedtg", 0, "Close Pedestal Panel", {"close 503"}},
    {"Thrtg", 0, "Close Throttle Panel", {"close 504"}},
    {"Fopselect", 0, "Open Captains Panel", {"open 500", "close 501"}},
    {"Checktg", 0, "Open/Close Kneeboard", {"key 65876 0"}},
    {"Caradar", 0, "Open/Close ATC Window", {"key 65564 0"}},
    {"Caradar", 1, "Open/Close Flightmap Window", {"key 66432 0"}},
    {"Pselect", 0, "Open Overhead Panel", {"open 502"}},
    {"Pselect", 1, "Open Pedestal Panel", {"open 503"}},
    {"Pselect", 2, "Open Throttle Panel", {"open 504"}},
    {"Pselect", 3, "Open/Close Pushback Panel", {"open 505"}},
    {"Pselect", 4, "Open First Officer Panel", {"open 501", "close 500"}},
    {"Pselect", 5, "Open/Close Utility Panel", {"open 506"}},
    {"Pselect", 6, "Open/Close Kneeboard Panel", {"key 65876 0"}},
    {"Pselect", 7, "Open/Close GPS Panel", {"toggle 507"}},
};

TEST(PanelNavigation, EveryButtonCarriesItsTooltipAndMovesTheWindowsSilently) {
    for (const Button& b : buttons) {
        SCOPED_TRACE(std::string(b.gauge) + " area " + std::to_string(b.area));
        // A new cockpit per row keeps the log to one click's calls and stops an earlier click from
        // changing what the next one does.
        host::Cockpit c;
        c.place(b.gauge);
        c.update();
        EXPECT_EQ(c.tooltip(b.gauge, b.area), b.tooltip);
        EXPECT_TRUE(c.click(b.gauge, b.area));
        EXPECT_EQ(c.host_calls(), b.calls);
        for (u32 s = 0; s < SOUND_COUNT; ++s) EXPECT_EQ(c.sound_flag(s), 0) << "sound " << s;
    }
}

TEST(PanelNavigation, EachGaugeHasExactlyItsButtons) {
    // The counts add up to 15, the number of rows in the table above, so an area added to a gauge
    // needs both its count raised here and a row there.
    const std::pair<const char*, int> counts[] = {{"Ovhtoggle", 1}, {"Pedtg", 1},   {"Thrtg", 1}, {"Fopselect", 1},
                                                   {"Checktg", 1},   {"Caradar", 2}, {"Pselect", 8}};
    host::Cockpit c;
    for (auto [gauge, n] : counts) EXPECT_EQ(c.area_count(gauge), n) << gauge;
}

TEST(PanelNavigation, PushbackAndUtilityButtonsGoByWhatTheyLastDid) {
    const std::pair<int, u32> buttons[] = {{3, PANEL_PUSHBACK}, {5, PANEL_UTILITY}};
    for (auto [area, panel] : buttons) {
        SCOPED_TRACE(area);
        host::Cockpit c;
        c.place("Pselect");
        const std::string n = std::to_string(panel);
        // An odd number of clicks leaves the panel open: open, close, open. panel_open then
        // confirms that the window state agrees with the log.
        for (int i = 0; i < 3; ++i) c.click("Pselect", area);
        EXPECT_EQ(c.host_calls(), (Calls{"open " + n, "close " + n, "open " + n}));
        EXPECT_TRUE(c.panel_open(panel));
    }
}

TEST(PanelNavigation, LegendsLightWithThePanelLightsAndPselectsAlsoWithTheBacklight) {
    struct Case {
        u32 panel_lights, backlight;
        f64 pselect, caradar;
    };
    // The panel lights light both gauges. The backlight alone, at 1 or at 2, lights only Pselect.
    // The rows share one cockpit, so the third row also proves that Caradar goes dark again after
    // the second lit it.
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 1, 1}, {0, 1, 1, 0}, {0, 2, 1, 0}, {1, 2, 1, 1}};
    host::Cockpit c;
    c.place("Pselect");
    c.place("Caradar");
    for (const Case& k : cases) {
        c.word("panel_lights_on") = k.panel_lights;
        c.word("instrument_light_level") = k.backlight;
        c.update();
        EXPECT_EQ(c.shown("Pselect", 1), k.pselect) << k.panel_lights << "/" << k.backlight;
        EXPECT_EQ(c.shown("Pselect", 2), k.pselect);
        EXPECT_EQ(c.shown("Caradar", 1), k.caradar) << k.panel_lights << "/" << k.backlight;
        EXPECT_EQ(c.shown("Caradar", 2), k.caradar);
    }
}

TEST(PanelNavigation, ButtonStripsStartUnlitAndFollowThePanelLights) {
    for (const char* gauge : {"Pselect", "Caradar"}) {
        host::Cockpit c;
        c.place(gauge);
        // No update has run yet, so this checks the state the gauge loads with. The same depth
        // must appear after a single update with the lights on.
        EXPECT_TRUE(c.hidden(gauge, 2)) << gauge << " before the first test";
        c.set(TOKEN_PANEL_LIGHTS, 1);
        c.update();
        EXPECT_FALSE(c.hidden(gauge, 2)) << gauge;
    }
}

}  // namespace
