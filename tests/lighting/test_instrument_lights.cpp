// The pilots' backlight and panel-light knobs, and the backlight every face overlay shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using host::PanelCall;
using host::PanelOp;

enum Depth { PANEL_LIGHT_KNOB = 1, BACKLIGHT_KNOB };
// Areas are numbered separately from depths: the backlight knob is one picture with two click
// areas, and the panel-light knob is depth 1 but area 2.
enum Area { BACKLIGHT_DOWN, BACKLIGHT_UP, PANEL_LIGHT_AREA };
constexpr int LAYER = 2;

// Each pilot's knob gauge goes with the two windows it swaps, so the same test body can run for
// both sides.
struct Pilot {
    const char* gauge;
    u32 unlit_panel, lit_panel;
};
constexpr Pilot pilots[] = {{"Cainstlg", PANEL_CAPTAIN_UNLIT, PANEL_CAPTAIN_LIT},
                            {"Foinstlg", PANEL_FO_UNLIT, PANEL_FO_LIT}};

TEST(InstrumentLights, BacklightKnobStepsOffDimBrightAndStopsAtBothEnds) {
    for (const Pilot& p : pilots) {
        SCOPED_TRACE(p.gauge);
        host::Cockpit c;
        c.place(p.gauge);
        // One click and one update, after which the shared word and both copies of the knob must
        // agree on the level.
        auto turn = [&](Area a, u32 level) {
            // The flag is cleared first so that a 1 afterwards can come from this click alone.
            c.sound_flag(SOUND_CLICK) = 0;
            c.click(p.gauge, a);
            c.update();
            EXPECT_EQ(c.word("instrument_light_level"), level);
            EXPECT_EQ(c.shown(p.gauge, BACKLIGHT_KNOB), level);
            EXPECT_EQ(c.shown(p.gauge, BACKLIGHT_KNOB + LAYER), level);
            EXPECT_EQ(c.sound_flag(SOUND_CLICK), 1);
        };
        // The level starts at 0, so the first turn down tests the lower stop. After two turns that
        // both end at 2, a single turn down must give 1, which shows that the level did not run on
        // past the stop. A turn against a stop still clicks.
        turn(BACKLIGHT_DOWN, 0);
        turn(BACKLIGHT_UP, 1);
        turn(BACKLIGHT_UP, 2);
        turn(BACKLIGHT_UP, 2);
        turn(BACKLIGHT_DOWN, 1);
        // The backlight level lives in the shared word, so no key event goes to the host for it.
        EXPECT_TRUE(c.key_events().empty());
    }
}

TEST(InstrumentLights, PanelLightKnobSwapsItsPilotsWindowsThenSendsTheToggle) {
    for (const Pilot& p : pilots) {
        SCOPED_TRACE(p.gauge);
        host::Cockpit c;
        c.place(p.gauge);
        c.update();
        c.click(p.gauge, PANEL_LIGHT_AREA);
        // The word changes within the click itself, before any update.
        EXPECT_EQ(c.word("panel_lights_on"), 1u);
        EXPECT_EQ(c.panel_calls(), (std::vector<PanelCall>{{PanelOp::open, p.lit_panel},
                                                           {PanelOp::close, p.unlit_panel}}));
        EXPECT_EQ(c.key_events(), (std::vector<host::KeyEvent>{{EVENT_PANEL_LIGHTS_TOGGLE, 0}}));
        // Window calls and key events are also checked in separate lists, which cannot show their
        // order relative to each other; this merged log can.
        EXPECT_EQ(c.host_calls(), (std::vector<std::string>{"open " + std::to_string(p.lit_panel),
                                                           "close " + std::to_string(p.unlit_panel),
                                                           "key 65750 0"}))
            << "the windows swap before the host hears of it";
        EXPECT_EQ(c.sound_flag(SOUND_CLICK), 1);
        c.update();
        EXPECT_EQ(c.get(TOKEN_PANEL_LIGHTS), 1.0);
        EXPECT_EQ(c.shown(p.gauge, PANEL_LIGHT_KNOB), 1);

        // Clearing the log leaves the second click's calls alone in the lists compared below.
        c.clear_log();
        c.click(p.gauge, PANEL_LIGHT_AREA);
        EXPECT_EQ(c.word("panel_lights_on"), 0u);
        EXPECT_EQ(c.panel_calls(), (std::vector<PanelCall>{{PanelOp::open, p.unlit_panel},
                                                           {PanelOp::close, p.lit_panel}}));
        EXPECT_EQ(c.key_events(), (std::vector<host::KeyEvent>{{EVENT_PANEL_LIGHTS_TOGGLE, 0}}));
        c.update();
        EXPECT_EQ(c.get(TOKEN_PANEL_LIGHTS), 0.0);
        EXPECT_EQ(c.shown(p.gauge, PANEL_LIGHT_KNOB), 0);
    }
}

TEST(InstrumentLights, SecondClickBeforeTheHostAnswersSwapsTheWindowsBack) {
    host::Cockpit c;
    c.place("Cainstlg");
    c.update();
    c.click("Cainstlg", PANEL_LIGHT_AREA);
    // With no update in between, this click has to decide by the shared word, which the first one
    // already set to 1. It therefore opens the unlit window again, and the two toggles sent cancel
    // out at the host.
    c.click("Cainstlg", PANEL_LIGHT_AREA);
    EXPECT_EQ(c.word("panel_lights_on"), 0u);
    EXPECT_EQ(c.panel_calls(), (std::vector<PanelCall>{{PanelOp::open, PANEL_CAPTAIN_LIT},
                                                       {PanelOp::close, PANEL_CAPTAIN_UNLIT},
                                                       {PanelOp::open, PANEL_CAPTAIN_UNLIT},
                                                       {PanelOp::close, PANEL_CAPTAIN_LIT}}));
    EXPECT_EQ(c.key_event_ids(), (std::vector<u32>{EVENT_PANEL_LIGHTS_TOGGLE, EVENT_PANEL_LIGHTS_TOGGLE}));
}

TEST(InstrumentLights, CaptainsKnobMirrorsThePanelLightsWordTheFirstOfficersDoesNot) {
    host::Cockpit c;
    c.place("Foinstlg");
    // The fraction is dropped, so 1.5 shows as position 1.
    c.set(TOKEN_PANEL_LIGHTS, 1.5);
    c.update();
    EXPECT_EQ(c.shown("Foinstlg", PANEL_LIGHT_KNOB), 1) << "the FO's knob shows the host without the captain's";
    EXPECT_EQ(c.word("panel_lights_on"), 0u) << "and leaves the shared word alone";

    // The FO's knob decides by the shared word: still 0, so it turns the lights "on" again.
    c.click("Foinstlg", PANEL_LIGHT_AREA);
    EXPECT_EQ(c.panel_calls().front(), (PanelCall{PanelOp::open, PANEL_FO_LIT}));

    c.place("Cainstlg");
    // The click above left the shared word at 1, so finding 0 after this update proves that the
    // captain's gauge wrote it from the host's value.
    c.set(TOKEN_PANEL_LIGHTS, 0.0);
    c.update();
    EXPECT_EQ(c.word("panel_lights_on"), 0u) << "the captain's knob refreshes it";
    // Truncation applies to the word as well: 1.7 becomes 1, where rounding would give 2.
    c.set(TOKEN_PANEL_LIGHTS, 1.7);
    c.update();
    EXPECT_EQ(c.word("panel_lights_on"), 1u);
    EXPECT_EQ(c.shown("Cainstlg", PANEL_LIGHT_KNOB), 1);
}

TEST(InstrumentLights, EveryFaceOverlayShowsTheSharedBacklightLevel) {
    const struct {
        const char* gauge;
        int layer;
    } faces[] = {{"Acdc", 5}, {"Acload", 4}, {"Gendrive", 3}};
    host::Cockpit c;
    c.place("Cainstlg");
    c.place("Foinstlg");
    for (const auto& f : faces) c.place(f.gauge);
    const struct {
        const char* knob;
        Area area;
        // The level expected after each turn counts the turns of both knobs. They alternate, so a
        // private level in either gauge would soon disagree: the first officer's turn up from 0
        // gives 1, and the captain's next turn up must give 2.
        f64 level;
    } turns[] = {{"Cainstlg", BACKLIGHT_DOWN, 0}, {"Foinstlg", BACKLIGHT_UP, 1}, {"Cainstlg", BACKLIGHT_UP, 2},
                 {"Foinstlg", BACKLIGHT_DOWN, 1}, {"Cainstlg", BACKLIGHT_DOWN, 0}};
    for (const auto& t : turns) {
        c.click(t.knob, t.area);
        c.update();
        for (const auto& f : faces) {
            EXPECT_EQ(c.shown(f.gauge, 1), t.level) << f.gauge << " after " << t.knob;
            // The face overlay is element 1, so its lit copy is at 6 in Acdc, 5 in Acload and 4 in
            // Gendrive.
            EXPECT_EQ(c.shown(f.gauge, 1 + f.layer), t.level) << f.gauge << " lit, after " << t.knob;
        }
    }
}

}  // namespace
