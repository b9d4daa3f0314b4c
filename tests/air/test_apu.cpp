// APU panel: start interlocks, start and stop, master shutdown, the generator and bleed
// switches, the three amber lamps and the lamp test; and the APU lamp elsewhere in the cockpit.
#include "panel.h"

namespace {
using namespace cvt;
using namespace air_test;

// Drives the APU panel by presetting the shared words, clicking areas and reading back words, key
// events, sounds and pictures. A click changes words, events and sounds at once, but a picture
// only follows at the next update, so tests that look at pictures update first. Reading events or
// sounds through Panel also clears them, which lets a test separate one click from the next.
// Depths count from 1 and are the unlit layer's.
enum Depth { START_STOP = 1, TEST_LAMP, STARTING_LAMP, BLEED_SWITCH, MASTER_SWITCH, GEN_OFF_LAMP, GEN_SWITCH };
// Area numbers count from 0 in the order the gauge lists its areas, which is not the order of the
// pictures: the button is area 4 but picture 1.
enum Area { GEN_UPPER, GEN_LOWER, MASTER, BLEED, START_STOP_BUTTON };

// Seven pictures make a layer, so the lit copy of depth d is read at d + 7.
struct Apu : Panel {
    Apu() : Panel("Apu", 7) {}
    void press_start_stop() { click(START_STOP_BUTTON); }
};

// The master and generator decide between start and stop; the packs can only hold back a start.
// Each stopping case has exactly one pack on, so the master at 0 or the generator at 1 or 2 is the
// sole reason for the stop, and the stop event goes out although nothing was running.
TEST(Apu, StartNeedsMasterOnGeneratorOffAndExactlyOnePackElseTheButtonStops) {
    const struct {
        u32 master, gen, left_pack, right_pack;
        bool starts, stops;
    } cases[] = {
        {1, 0, 1, 0, true, false},  {1, 0, 0, 1, true, false},
        {1, 0, 1, 1, false, false}, {1, 0, 0, 0, false, false},   // both packs or none: nothing at all
        {0, 0, 1, 0, false, true},  {1, 1, 1, 0, false, true},  {1, 2, 0, 1, false, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "master " << k.master << ", generator " << k.gen << ", packs "
                                        << k.left_pack << k.right_pack);
        // A new cockpit for each case keeps words, sounds and logged events from leaking into the
        // next.
        Apu p;
        p.word("apu_master") = k.master;
        p.word("apu_gen_switch") = k.gen;
        p.word("pack_left_switch") = k.left_pack;
        p.word("pack_right_switch") = k.right_pack;
        p.press_start_stop();
        EXPECT_EQ(p.word("apu_running"), k.starts ? 1u : 0u);
        Events expected;
        if (k.starts) expected = {EVENT_APU_START};
        if (k.stops) expected = {EVENT_APU_STOP};
        // The values have to be read before events(), which clears the log.
        for (const host::KeyEvent& e : p.c.key_events()) EXPECT_EQ(e.value, 0u);
        EXPECT_EQ(p.events(), expected);
        EXPECT_EQ(p.sounds(), k.starts ? Sounds{SOUND_APU} : Sounds{});
    }
}

TEST(Apu, SecondPressStopsARunningApuWithoutASound) {
    Apu p;
    p.word("apu_master") = 1;
    p.word("pack_left_switch") = 1;
    p.press_start_stop();
    // Takes away the start's event and sound, so the checks below see the second press alone.
    p.events();
    p.sounds();
    p.press_start_stop();
    EXPECT_EQ(p.word("apu_running"), 0u);
    EXPECT_EQ(p.events(), Events{EVENT_APU_STOP});
    EXPECT_EQ(p.sounds(), Sounds{});
}

// Shutting down by the master clears both running and on speed in the click itself, and sends the
// same toggle event as switching on, with no APU stop event beside it.
TEST(Apu, MasterOffShutsTheApuDownWithOnlyTheMasterEvent) {
    Apu p;
    p.click(MASTER);
    EXPECT_EQ(p.word("apu_master"), 1u);
    EXPECT_EQ(p.events(), Events{EVENT_APU_MASTER_TOGGLE});
    EXPECT_EQ(p.sounds(), Sounds{SOUND_KIPPCLICK});
    // Set by hand, since switching the master on does not start the APU and no gauge here runs it
    // up.
    p.word("apu_running") = 1;
    p.word("apu_on_speed") = 1;
    p.click(MASTER);
    EXPECT_EQ(p.word("apu_master"), 0u);
    EXPECT_EQ(p.word("apu_running"), 0u);
    EXPECT_EQ(p.word("apu_on_speed"), 0u);
    EXPECT_EQ(p.events(), Events{EVENT_APU_MASTER_TOGGLE});
    EXPECT_EQ(p.sounds(), Sounds{SOUND_KIPPCLICK});
}

// Off is 0, the upper position 1 and the lower 2. Going from one end to the other takes two
// clicks: from 1 a click on the lower half gives 0, and only a second one gives 2.
TEST(Apu, GeneratorSwitchGoesFromOffToTheHalfClickedAndFromEitherEndBackToOff) {
    const struct {
        u32 from;
        Area area;
        u32 to;
    } cases[] = {{0, GEN_UPPER, 1}, {0, GEN_LOWER, 2}, {1, GEN_LOWER, 0}, {1, GEN_UPPER, 0},
                 {2, GEN_UPPER, 0}, {2, GEN_LOWER, 0}};
    for (const auto& k : cases) {
        Apu p;
        p.word("apu_gen_switch") = k.from;
        p.click(k.area);
        p.c.update();
        EXPECT_EQ(p.word("apu_gen_switch"), k.to) << "from " << k.from << ", area " << k.area;
        EXPECT_EQ(p.shown(GEN_SWITCH), k.to);
        EXPECT_EQ(p.sounds(), Sounds{SOUND_KIPPCLICK});
        EXPECT_EQ(p.events(), Events{});
    }
}

// Two clicks are made, expecting the word and picture at 1 and then back at 0.
TEST(Apu, BleedSwitchTogglesWithAClickAndNoEvent) {
    Apu p;
    p.expect_flips(BLEED, BLEED_SWITCH, "apu_bleed_switch", SOUND_KIPPCLICK);
}

TEST(Apu, LampsAndPicturesFollowTheWordsWithoutPower) {
    // start_lamp_off is inverted: 0 lights the starting lamp, whatever the master says, as the
    // last case shows. The amber lamps are inverted too, with picture 0 lit and 1 dark, while the
    // button shows 1 for running.
    const struct {
        u32 master, running, gen, start_lamp_off;
        f64 button, starting_lamp, gen_off_lamp;
    } cases[] = {
        {0, 0, 0, 1, 0, AMBER_DARK, AMBER_DARK},   // at load: all dark
        {1, 0, 0, 1, 0, AMBER_DARK, AMBER_LIT},    // GEN OFF lit with the master on, running or not
        {1, 1, 0, 0, 1, AMBER_LIT, AMBER_LIT},
        {1, 1, 1, 1, 1, AMBER_DARK, AMBER_DARK},
        {1, 1, 2, 1, 1, AMBER_DARK, AMBER_DARK},
        {0, 1, 0, 0, 0, AMBER_LIT, AMBER_DARK},    // the button shows running only under the master
    };
    for (const auto& k : cases) {
        Apu p;   // battery off throughout
        p.word("apu_master") = k.master;
        p.word("apu_running") = k.running;
        p.word("apu_gen_switch") = k.gen;
        p.word("apu_start_lamp_off") = k.start_lamp_off;
        p.c.update();
        SCOPED_TRACE(testing::Message() << "master " << k.master << ", running " << k.running << ", generator "
                                        << k.gen << ", starting lamp off " << k.start_lamp_off);
        EXPECT_EQ(p.shown(START_STOP), k.button);
        EXPECT_EQ(p.shown(STARTING_LAMP), k.starting_lamp);
        EXPECT_EQ(p.shown(GEN_OFF_LAMP), k.gen_off_lamp);
        EXPECT_EQ(p.shown(MASTER_SWITCH), k.master);
        EXPECT_EQ(p.shown(TEST_LAMP), AMBER_DARK);
    }
}

// The end is the whole second of the click plus 2, and the lamp stays lit through that second. The
// click at 100.4 gives 102, the one at 101.8 gives 103, so 103.9 is still lit and 104.0 is dark. A
// test can thus last almost three seconds.
TEST(Apu, SecondaryClickTestsTheLampForTwoSecondsAndRestartsTheWindow) {
    Apu p;
    p.c.set_clock(100.4);
    EXPECT_TRUE(p.click(START_STOP_BUTTON, MOUSE_SECONDARY_CLICK));
    p.c.set_clock(101.8);
    p.click(START_STOP_BUTTON, MOUSE_SECONDARY_CLICK);   // end moves from 102 to 103
    p.c.set_clock(103.9);
    p.c.update();
    EXPECT_EQ(p.shown(TEST_LAMP), AMBER_LIT);
    p.c.set_clock(104.0);
    p.c.update();
    EXPECT_EQ(p.shown(TEST_LAMP), AMBER_DARK);
    EXPECT_EQ(p.word("apu_running"), 0u) << "the test never starts the APU";
    EXPECT_EQ(p.events(), Events{});
    EXPECT_EQ(p.sounds(), Sounds{});
}

// The primary flag wins when both arrive together. Master on and one pack on make this a valid
// start, so the press has a visible result to compare with the dark test lamp.
TEST(Apu, ClickWithBothButtonsOnlyStartsOrStops) {
    Apu p;
    p.word("apu_master") = 1;
    p.word("pack_right_switch") = 1;
    p.c.set_clock(50);
    p.click(START_STOP_BUTTON, MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK);
    p.c.update();
    EXPECT_EQ(p.word("apu_running"), 1u);
    EXPECT_EQ(p.events(), Events{EVENT_APU_START});
    EXPECT_EQ(p.shown(TEST_LAMP), AMBER_DARK) << "a primary click never touches the lamp test";
}

// Uses the cockpit directly because two gauges must share it: the click on Apu changes the word
// that Apulg shows. The speed gauge is not placed, so on speed stays 0 and the lamp can only be
// following the start command. Depths 1 and 2 are the one lamp's unlit and lit copies.
TEST(Apulg, LightsAtTheStartCommandBeforeAnyRunUp) {
    host::Cockpit c;
    c.place("Apu");
    c.place("Apulg");
    c.update();
    EXPECT_EQ(c.shown("Apulg", 1), 0);
    EXPECT_EQ(c.area_count("Apulg"), 0);
    c.word("apu_master") = 1;
    c.word("pack_left_switch") = 1;
    c.click("Apu", START_STOP_BUTTON);
    c.update();
    EXPECT_EQ(c.shown("Apulg", 1), 1);
    EXPECT_EQ(c.shown("Apulg", 2), 1);
    EXPECT_EQ(c.word("apu_on_speed"), 0u);
    c.click("Apu", START_STOP_BUTTON);
    c.update();
    EXPECT_EQ(c.shown("Apulg", 1), 0);
}

}  // namespace
