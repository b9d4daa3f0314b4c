// Audio selector: the microphone select buttons choose one or all, the audio push-buttons
// toggle on their own; every click sends one event and clicks.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Micsel";
// The chain holds one unlit layer of six pictures followed by its lit copy, so a lit picture's
// depth is its unlit depth plus 6: button 1 of the upper row is depth 6 unlit and 12 lit.
constexpr int LAYER = 6;
enum Area { MIC_1, MIC_2, MIC_3, AUDIO_1, AUDIO_2, AUDIO_3 };
using Lamps = std::array<int, 3>;   // buttons 1, 2, 3

// The chain draws the lower row first, right to left, then the upper row the same way.
Lamps upper(const host::Cockpit& c, int lit = 0) {
    // Button 1 is the last picture drawn in its row, hence depth 6 comes first in the result. With
    // only microphone 1 selected, depths 6, 5 and 4 read 1, 0, 0.
    return {int(c.shown(G, 6 + lit)), int(c.shown(G, 5 + lit)), int(c.shown(G, 4 + lit))};
}
Lamps lower(const host::Cockpit& c, int lit = 0) {
    return {int(c.shown(G, 3 + lit)), int(c.shown(G, 2 + lit)), int(c.shown(G, 1 + lit))};
}

struct MicCase {
    const char* what;
    std::vector<Area> clicks;
    Lamps lit;
    u32 last_event;
};

// Button 3 sets or clears more than its own lamp only when it goes on. After MIC_3 the lamps are
// 1, 1, 1; a further MIC_1 clears just lamp 1, while a second MIC_1 selects 1 and clears the other
// two.
TEST(Micsel, MicrophoneButtonsSelectOneOrAllAndSendTheirEventEitherWay) {
    const MicCase cases[] = {
        {"1 lights alone", {MIC_1}, {1, 0, 0}, EVENT_MIC_SELECT_1},
        {"1 then 2: 2 alone", {MIC_1, MIC_2}, {0, 1, 0}, EVENT_MIC_SELECT_2},
        {"2 again: all dark, the same event", {MIC_2, MIC_2}, {0, 0, 0}, EVENT_MIC_SELECT_2},
        {"3 lights all three", {MIC_2, MIC_3}, {1, 1, 1}, EVENT_MIC_SELECT_ALL},
        {"3 again darkens only 3", {MIC_3, MIC_3}, {1, 1, 0}, EVENT_MIC_SELECT_ALL},
        {"all lit, 1 goes dark alone", {MIC_3, MIC_1}, {0, 1, 1}, EVENT_MIC_SELECT_1},
        {"3 lit, 1 selects itself alone", {MIC_3, MIC_1, MIC_1}, {1, 0, 0}, EVENT_MIC_SELECT_1},
    };
    for (const MicCase& k : cases) {
        host::Cockpit c;
        c.place(G);
        // The clicks run without an update between them, so a row checks just the final lamps. An
        // intermediate state needs a row of its own.
        for (Area a : k.clicks) c.click(G, a);
        c.update();
        SCOPED_TRACE(k.what);
        EXPECT_EQ(upper(c), k.lit);
        EXPECT_EQ(upper(c, LAYER), k.lit);
        EXPECT_EQ(c.key_events().size(), k.clicks.size()) << "one event per click";
        // Both directions of a button share one event with value 0, so the event alone does not
        // tell on from off.
        EXPECT_EQ(c.key_events().back(), (host::KeyEvent{k.last_event, 0}));
        EXPECT_EQ(lower(c), (Lamps{0, 0, 0}));
    }
}

TEST(Micsel, AudioButtonsToggleOnTheirOwnSendingOnOrOff) {
    const struct {
        Area area;
        int index;
        u32 on, off;
    } buttons[] = {{AUDIO_1, 0, EVENT_AUDIO_1_ON, EVENT_AUDIO_1_OFF},
                   {AUDIO_2, 1, EVENT_AUDIO_2_ON, EVENT_AUDIO_2_OFF},
                   {AUDIO_3, 2, EVENT_AUDIO_3_ON, EVENT_AUDIO_3_OFF}};
    for (const auto& b : buttons) {
        host::Cockpit c;
        c.place(G);
        c.click(G, b.area);
        c.update();
        Lamps on{0, 0, 0};
        // The expected lamps are built from the button's index; the comparison also proves that
        // the two neighbours stay dark.
        on[b.index] = 1;
        EXPECT_EQ(lower(c), on);
        EXPECT_EQ(lower(c, LAYER), on);
        EXPECT_EQ(cabin_test::take_requests(c), cabin_test::Sounds({SOUND_CLICK}));
        c.click(G, b.area);
        c.update();
        EXPECT_EQ(lower(c), (Lamps{0, 0, 0}));
        // The log is not cleared between the two clicks, so this compares the whole history: on
        // first, then off.
        EXPECT_EQ(c.key_events(), std::vector<host::KeyEvent>({{b.on, 0}, {b.off, 0}}));
        EXPECT_EQ(upper(c), (Lamps{0, 0, 0}));
    }
}

}  // namespace
