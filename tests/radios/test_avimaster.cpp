// Avionics master: avionics_power mirrors the host's avionics master, a click flips it until
// the host answers.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Avimaster";
// One layer has two elements, so the lit copies follow at 3 and 4.
enum Depth { LAMP = 1, SWITCH, LIT_LAMP, LIT_SWITCH };

// The host's value is cut to a whole number and compared with 1: 1.9 is on, 0.99 and 2.0 are off.
// NaN must be caught before the conversion, since converting it to an integer is undefined in C++.
TEST(Avimaster, AvionicsPowerIsOnOnlyWhenTheHostsMasterTruncatesToOne) {
    const struct {
        f64 host;
        u32 on;
    } cases[] = {{0.0, 0}, {1.0, 1}, {1.9, 1}, {0.99, 0}, {2.0, 0}, {-1.0, 0},
                 {std::numeric_limits<f64>::quiet_NaN(), 0}};
    host::Cockpit c;
    c.place(G);
    for (const auto& k : cases) {
        c.set(TOKEN_AVIONICS_MASTER, k.host);
        c.update(2);   // the lamp stands before the switch that refreshes the mirror
        EXPECT_EQ(c.word("avionics_power"), k.on) << k.host;
        for (int d : {LAMP, SWITCH, LIT_LAMP, LIT_SWITCH}) EXPECT_EQ(c.shown(G, d), k.on) << k.host << " depth " << d;
    }
}

TEST(Avimaster, ClickFlipsTheDisplaysAtOnceAndTheHostsAnswerWinsFromTheNextUpdate) {
    host::Cockpit c;
    c.place(G);
    c.place("Comm");
    c.update();
    c.click(G, 0);
    // Read before any update, so the click itself must have flipped the word.
    EXPECT_EQ(c.word("avionics_power"), 1u);
    EXPECT_EQ(c.key_events(), std::vector<host::KeyEvent>({{EVENT_AVIONICS_TOGGLE, 0}}));
    EXPECT_EQ(cabin_test::take_requests(c), cabin_test::Sounds({SOUND_KIPPCLICK}));
    EXPECT_EQ(c.get(TOKEN_AVIONICS_MASTER), 1.0) << "the host switched its master on";
    c.update();
    // Depth 11 is Comm's standby cover, 1 + 10 by the layout in heads.h. Here 0 means uncovered,
    // the reverse of the ADF covers.
    EXPECT_EQ(c.shown("Comm", 11), 0) << "Comm's cover is off";

    c.click(G, 0);                          // off, but the host refuses
    // The click has just toggled the host's master off, so setting it back to 1 before the next
    // update plays a refusal.
    c.set(TOKEN_AVIONICS_MASTER, 1.0);
    EXPECT_EQ(c.word("avionics_power"), 0u) << "until the next refresh";
    c.update();
    EXPECT_EQ(c.word("avionics_power"), 1u);
    // Two clicks give two events, so the refresh that restored the word sent nothing to the host.
    EXPECT_EQ(c.key_event_ids(), std::vector<u32>({EVENT_AVIONICS_TOGGLE, EVENT_AVIONICS_TOGGLE}));
}

}  // namespace
