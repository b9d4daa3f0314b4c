// From cold and dark to a running engine 1 on APU air, through the overhead panels as a pilot
// works them; the host's N2 is set by the test as the simulator's engine would spool up.
// tools/cockpit/engine_start.cockpit runs the same procedure in the cockpit program.
#include "panel.h"

namespace {
using namespace cvt;
using namespace air_test;

// Mouse areas of the panels the procedure works.
enum { BATTERY = 0 };
enum { LEFT_PACK = 0 };
enum { APU_MASTER = 2, APU_BLEED = 3, APU_START_STOP = 4 };
enum { BLEED_TOGGLE_1 = 0, BLEED_TOGGLE_2, BLEED_TOGGLE_3, BLEED_KNOB_1 = 4, BLEED_KNOB_2, BLEED_KNOB_3, BLEED_KNOB_4,
       BLEED_KNOB_5 };
enum { START_MASTER = 0, ENG1_START_SWITCH = 1, SELECTOR_LEFT = 4 };
// Pictures read on the way.
constexpr int APU_STARTING_LAMP = 3, BLEED_BAND_LAMP = 1, ENGSTART_START_LAMP = 4;

struct Overhead {
    host::Cockpit c;
    Overhead() {
        for (const char* g : {"Masterbat", "Bleedair", "Tempcon", "Apu", "Apuins", "Grdpsi", "Engstart"}) c.place(g);
        c.set_clock(1000);
        c.update();
    }
    // Updates until the word reads 1; how many it took, or -1 after `limit`.
    int updates_until(const char* word, int limit) {
        for (int n = 1; n <= limit; ++n) {
            c.update();
            if (c.word(word) == 1) return n;
        }
        return -1;
    }
    Events starter_events() {
        Events sent;
        for (const host::KeyEvent& k : c.key_events())
            if (k.event == EVENT_ENG1_STARTER || k.event == EVENT_ENG2_STARTER) sent.push_back(k.event);
        c.clear_log();
        return sent;
    }
};

TEST(EngineStart, FromColdAndDarkToEngineOneRunningOnApuAir) {
    Overhead o;
    host::Cockpit& c = o.c;

    // Battery on: the host's battery master answers, the switch mirrors it.
    c.click("Masterbat", BATTERY);
    c.update();
    ASSERT_EQ(c.word("battery_on"), 1u);

    // One pack on, APU master on, START.
    c.click("Tempcon", LEFT_PACK);
    c.click("Apu", APU_MASTER);
    EXPECT_EQ(c.get(TOKEN_APU_MASTER), 1.0);
    c.clear_log();
    c.click("Apu", APU_START_STOP);
    EXPECT_EQ(c.key_event_ids(), Events{EVENT_APU_START});
    EXPECT_EQ(c.sound_flag(SOUND_APU), 1);
    // The APU panel is updated before its instruments, so it shows their words an update later.
    c.update(2);
    EXPECT_EQ(c.shown("Apu", APU_STARTING_LAMP), AMBER_LIT);

    // Run-up: 4 counts an update, past 1000 the starting lamp goes out, past 1200 on speed.
    EXPECT_EQ(o.updates_until("apu_start_lamp_off", 400), 246);
    c.update();
    EXPECT_EQ(c.shown("Apu", APU_STARTING_LAMP), AMBER_DARK);
    EXPECT_EQ(o.updates_until("apu_on_speed", 400), 49);

    // No duct pressure counts as start air until the APU bleed and the bleed supply are on.
    c.update(100);
    EXPECT_EQ(c.word("start_air_available"), 0u);
    EXPECT_EQ(c.shown("Bleedair", BLEED_BAND_LAMP), 0) << "no pressure without the APU bleed";
    for (int area : {BLEED_TOGGLE_1, BLEED_TOGGLE_2, BLEED_TOGGLE_3, BLEED_KNOB_1, BLEED_KNOB_2, BLEED_KNOB_3,
                     BLEED_KNOB_4, BLEED_KNOB_5})
        c.click("Bleedair", area);
    c.update();
    EXPECT_EQ(c.word("bleed_supply_on"), 1u);
    c.click("Apu", APU_BLEED);
    EXPECT_EQ(o.updates_until("start_air_available", 100), 53);   // 222 tenths of a psi
    c.update(60);
    EXPECT_EQ(c.shown("Bleedair", BLEED_BAND_LAMP), 1) << "green";

    // START MASTER, engine 1 start switch to the centre, selector left: one starter event each.
    c.clear_log();
    c.click("Engstart", START_MASTER);
    EXPECT_EQ(c.key_event_ids(), Events{EVENT_START_MASTER_ON});
    c.click("Engstart", ENG1_START_SWITCH);
    c.clear_log();
    c.click("Engstart", SELECTOR_LEFT);
    EXPECT_EQ(o.starter_events(), Events{EVENT_ENG1_STARTER});
    c.update();
    EXPECT_EQ(c.shown("Engstart", ENGSTART_START_LAMP), AMBER_LIT);

    // The starter turns on while N2 rises: one event a call for each whole percent up to ten.
    const struct {
        f64 n2;
        std::size_t events;
    } spool_up[] = {{0.8, 0}, {3.5, 6}, {9.2, 18}, {18, 20}, {24.9, 20}};
    for (const auto& s : spool_up) {
        c.set(TOKEN_ENG1_N2, s.n2);
        c.update();
        EXPECT_EQ(o.starter_events(), Events(s.events, EVENT_ENG1_STARTER)) << "N2 " << s.n2;
        EXPECT_EQ(c.word("eng1_start_switch"), 1u);
    }
    c.set(TOKEN_ENG1_N2, 26);
    c.update();
    EXPECT_EQ(o.starter_events(), Events(10, EVENT_ENG1_STARTER)) << "the last call before the switch goes up";
    EXPECT_EQ(c.word("eng1_start_switch"), 2u);
    c.set(TOKEN_ENG1_N2, 60);
    c.update(10);
    EXPECT_EQ(o.starter_events(), Events{});
    EXPECT_EQ(c.shown("Engstart", ENGSTART_START_LAMP), AMBER_LIT) << "engine 2 still below 25 %";
    EXPECT_EQ(c.word("start_air_available"), 1u);
}

}  // namespace
