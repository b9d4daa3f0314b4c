// Engine start panel: START MASTER, the start switches, the selector with its starter events,
// the sequencer that keeps the starter turning (once per call, so twice per update: once per
// layer) and the start lamp.
#include "panel.h"

namespace {
using namespace cvt;
using namespace air_test;

// Tests the engine start panel by clicking its areas, setting shared words and N2, and counting
// the key events that follow. StartPanel::arm() brings one engine to the state in which the
// sequencer runs; tests then change a single input and update. Clicks on the selector send a
// starter event themselves, while the sequencer sends its events during updates, so events() is
// called in between to keep the two apart. The engines table lets the same checks run for both
// sides.
enum Depth { SELECTOR = 1, ENG2_SWITCH, ENG1_SWITCH, START_LAMP, START_MASTER };
// The selector has one area for each position, so a click turns it straight there from wherever it
// stands.
enum Area { MASTER_AREA, ENG1_AREA, ENG2_AREA, SELECTOR_CENTRE, SELECTOR_LEFT, SELECTOR_RIGHT, LAMP_AREA };

struct Engine {
    const char* name;
    u32 n2_token;
    const char* start_switch;
    Area selector_area;
    u32 starter_event;
    u32 other_n2_token;
};
// Engine 1 must stay first: the test that turns the selector away takes engines[0] and pairs it
// with engine 1's N2 and the right-hand position.
const Engine engines[] = {
    {"engine 1", TOKEN_ENG1_N2, "eng1_start_switch", SELECTOR_LEFT, EVENT_ENG1_STARTER, TOKEN_ENG2_N2},
    {"engine 2", TOKEN_ENG2_N2, "eng2_start_switch", SELECTOR_RIGHT, EVENT_ENG2_STARTER, TOKEN_ENG1_N2},
};

struct StartPanel : Panel {
    StartPanel() : Panel("Engstart", 5) {}
    // Start air, START MASTER on, the engine's switch at the centre and the selector turned to it.
    void arm(const Engine& e) {
        word("start_air_available") = 1;
        word("start_master") = 1;
        word(e.start_switch) = 1;
        click(e.selector_area);
        // Turning the selector has just sent a starter event and a sound. Left in the logs, they
        // would add one to every count a test makes afterwards.
        events();
        sounds();
    }
};

TEST(Engstart, StartMasterSendsItsEventOnlyWhenSwitchedOn) {
    StartPanel p;
    p.click(MASTER_AREA);
    p.c.update();
    EXPECT_EQ(p.shown(START_MASTER), 1);
    // Read from the cockpit before events() empties the log, because the event's parameter is
    // checked here as well as its id.
    ASSERT_EQ(p.c.key_events().size(), 1u);
    EXPECT_EQ(p.c.key_events()[0], (host::KeyEvent{EVENT_START_MASTER_ON, 0}));
    p.events();
    EXPECT_EQ(p.sounds(), Sounds{SOUND_KIPPCLICK});
    p.click(MASTER_AREA);
    p.c.update();
    EXPECT_EQ(p.shown(START_MASTER), 0);
    EXPECT_EQ(p.events(), Events{});
    EXPECT_EQ(p.sounds(), Sounds{SOUND_KIPPCLICK});
}

// Positions are 0 down, 1 centre and 2 up, and the click after up wraps to 0. The selector is
// never turned, so passing through the centre sends no starter event.
TEST(Engstart, StartSwitchesStepDownCentreUpAndFromUpBackDown) {
    for (const Engine& e : engines) {
        StartPanel p;
        const Area area = e.selector_area == SELECTOR_LEFT ? ENG1_AREA : ENG2_AREA;
        const Depth depth = e.selector_area == SELECTOR_LEFT ? ENG1_SWITCH : ENG2_SWITCH;
        for (u32 expected : {1u, 2u, 0u, 1u}) {
            p.click(area);
            p.c.update();
            EXPECT_EQ(p.word(e.start_switch), expected) << e.name;
            EXPECT_EQ(p.shown(depth), expected) << e.name;
            EXPECT_EQ(p.sounds(), Sounds{SOUND_KIPPCLICK});
        }
        EXPECT_EQ(p.events(), Events{}) << e.name;
    }
}

// The event belongs to the click and needs neither air nor master. Going left, right and left
// again shows that it is sent afresh on each turn.
TEST(Engstart, SelectorSendsTheStarterEventOnEveryTurnToAnEngineWhateverTheSwitches) {
    const struct {
        Area area;
        f64 position;
        Events events;
    } turns[] = {{SELECTOR_LEFT, 2, {EVENT_ENG1_STARTER}}, {SELECTOR_RIGHT, 1, {EVENT_ENG2_STARTER}},
                 {SELECTOR_LEFT, 2, {EVENT_ENG1_STARTER}}, {SELECTOR_CENTRE, 0, {}}};
    StartPanel p;   // no start air, master off
    for (const auto& t : turns) {
        p.click(t.area);
        EXPECT_EQ(p.events(), t.events) << "area " << t.area;
        p.c.update();
        EXPECT_EQ(p.shown(SELECTOR), t.position);
        EXPECT_EQ(p.events(), Events{}) << "the sequencer does not run";
        EXPECT_EQ(p.sounds(), Sounds{SOUND_KIPPCLICK});
    }
}

TEST(Engstart, SequencerSendsOneStarterEventPerWholePercentUpToTenEachCall) {
    const struct {
        f64 n2;
        std::size_t per_call;
    } cases[] = {{0, 0}, {1.0, 0}, {1.01, 1}, {5.5, 5}, {10.0, 9}, {10.5, 10}, {12, 10}, {25.0, 10}};
    for (const Engine& e : engines) {
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << e.name << " at N2 " << k.n2);
            StartPanel p;
            p.arm(e);
            p.c.set(e.n2_token, k.n2);
            p.c.update();
            EXPECT_EQ(p.c.callback_calls("Engstart", SELECTOR) + p.c.callback_calls("Engstart", SELECTOR + 5), 2u);
            EXPECT_EQ(p.events(), Events(2 * k.per_call, e.starter_event));
            EXPECT_EQ(p.word(e.start_switch), 1u);
        }
    }
}

TEST(Engstart, PastTwentyFivePercentTheSwitchGoesToRunAndTheSequencerStops) {
    for (const Engine& e : engines) {
        StartPanel p;
        p.arm(e);
        p.c.set(e.n2_token, 25.5);
        p.c.update();   // the first call sends its ten and moves the switch; the second finds it at 2
        // Ten and not twenty: the events go out before the switch moves, so the first call still
        // sends its full share and the second sends none.
        EXPECT_EQ(p.events(), Events(10, e.starter_event)) << e.name;
        EXPECT_EQ(p.word(e.start_switch), 2u) << e.name;
        p.c.update(5);
        EXPECT_EQ(p.events(), Events{}) << e.name;
    }
}

TEST(Engstart, SequencerSendsNothingWhenAnyConditionFails) {
    const struct {
        const char* what;
        const char* word;
        u32 value;
    } failures[] = {
        {"no start air", "start_air_available", 0}, {"master off", "start_master", 0},
        {"switch down", nullptr, 0},                {"switch up", nullptr, 2},
    };
    for (const Engine& e : engines) {
        for (const auto& f : failures) {
            SCOPED_TRACE(testing::Message() << e.name << ": " << f.what);
            StartPanel p;
            p.arm(e);
            // A null word stands for the engine's own start switch, whose name differs between the
            // two engines.
            p.word(f.word ? f.word : e.start_switch) = f.value;
            // At 30 an armed engine would send ten events and move its switch to 2, so a switch
            // still at 1 shows that the whole sequence was skipped.
            p.c.set(e.n2_token, 30);
            p.c.update();
            EXPECT_EQ(p.events(), Events{});
            EXPECT_EQ(p.word(e.start_switch), f.word ? 1u : f.value) << "a switch at 0 or 2 is never touched";
        }
    }
}

TEST(Engstart, SelectorAtTheOtherEngineOrCentreStopsTheStarterAtOnce) {
    for (Area elsewhere : {SELECTOR_CENTRE, SELECTOR_RIGHT}) {
        StartPanel p;
        p.arm(engines[0]);
        p.c.set(TOKEN_ENG1_N2, 12);
        p.c.update();
        EXPECT_EQ(p.events().size(), 20u);
        p.click(elsewhere);
        // Turning to the right sends engine 2's starter event at once; it is dropped here so that
        // only the sequencer's events are counted after the update.
        p.events();
        p.c.update();
        EXPECT_EQ(p.events(), Events{}) << "area " << elsewhere;
    }
}

// An engine at exactly 25 counts as neither below nor past the limit: 25 and 0 leave the lamp
// dark, although 30 and 0 light it.
TEST(Engstart, StartLampIsLitWithTheMasterOnUntilBothEnginesPass25Percent) {
    const struct {
        u32 master;
        f64 n2_1, n2_2;
        f64 lamp;
    } cases[] = {
        {0, 0, 0, AMBER_DARK},   {1, 0, 0, AMBER_LIT},     {1, 30, 0, AMBER_LIT},   {1, 0, 30, AMBER_LIT},
        {1, 30, 30, AMBER_DARK}, {1, 25, 0, AMBER_DARK},   {1, 30, 25, AMBER_DARK}, {0, 30, 0, AMBER_DARK},
    };
    for (const auto& k : cases) {
        StartPanel p;
        p.word("start_master") = k.master;
        p.c.set(TOKEN_ENG1_N2, k.n2_1);
        p.c.set(TOKEN_ENG2_N2, k.n2_2);
        p.c.update();
        EXPECT_EQ(p.shown(START_LAMP), k.lamp) << "master " << k.master << ", N2 " << k.n2_1 << "/" << k.n2_2;
    }
}

// Time is counted in whole seconds: a click at 60.3 counts as 60 and lasts through second 62, so
// 62.9 is still lit, 2.6 seconds later, and 63 is dark.
TEST(Engstart, StartLampTestLightsItForTwoSecondsWithTheMasterOff) {
    StartPanel p;
    p.c.set_clock(60.3);
    p.click(LAMP_AREA);
    EXPECT_EQ(p.sounds(), Sounds{});
    p.c.set_clock(62.9);
    p.c.update();
    EXPECT_EQ(p.shown(START_LAMP), AMBER_LIT);
    p.c.set_clock(63);
    p.c.update();
    EXPECT_EQ(p.shown(START_LAMP), AMBER_DARK);
}

}  // namespace
