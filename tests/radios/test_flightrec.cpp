// Flight recorder panel: the counter or the date on the display, never past its fields, the
// thumbwheels, the recorder switch and the lamps of the right quadrant's switch.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr const char* G = "Flightrec";
constexpr int LAYER = 11;
// The wheels must stay consecutive because the test adds an index to WHEEL_1. The month comes
// after the day here although it is the left field on the display.
enum Depth { RIGHT_LAMP = 1, LEFT_LAMP, ON_LEGEND, WHEEL_1, WHEEL_2, WHEEL_3, WHEEL_4, WHEEL_5, COUNTER, DAY, MONTH };
// The thumbwheel areas run from 5 down to 1, the opposite of their depths, so a wheel's area and
// depth have to be paired by name.
enum Area { MODE_BUTTON, THUMBWHEEL_5, THUMBWHEEL_4, THUMBWHEEL_3, THUMBWHEEL_2, THUMBWHEEL_1, RECORDER_SWITCH };

constexpr f64 NaN = std::numeric_limits<f64>::quiet_NaN();

struct DisplayCase {
    const char* what;
    bool date;
    f64 number, month, day;
    // Expected texts: the counter, the month on the left and the day on the right. A blanked field
    // holds one space, not an empty string.
    const char *counter, *left, *right;
};

// The counter is the host's number divided by 100, so 987 gives 00009. The month gains one, 11
// reading 12, and 12 wraps to 01. Fractions are cut off, so day 1.9 reads 01. Limits apply to the
// result, and a minus sign uses up one place: month -50 becomes -49 and is held at -9. NaN gives
// 00 even for the month, without the added one.
TEST(Flightrec, DisplayShowsTheCounterOrTheDateAndBlanksTheOtherFields) {
    const DisplayCase cases[] = {
        {"counter: hundreds of the host's number", false, 987.0, 12, 5, "00009", " ", " "},
        {"counter of 1234567", false, 1234567.0, 0, 0, "12345", " ", " "},
        {"date: month 12 reads 01", true, 987.0, 12, 5, " ", "01", "05"},
        {"date: month 11 reads 12", true, 0, 11, 31, " ", "12", "31"},
        {"date: month 0 reads 01 too", true, 0, 0, 1.9, " ", "01", "01"},
        {"counter beyond its five places holds at 99999", false, 1e12, 0, 0, "99999", " ", " "},
        {"a negative counter holds at -9999", false, -5e9, 0, 0, "-9999", " ", " "},
        {"a date beyond two places holds at 99", true, 0, 500, 1e9, " ", "99", "99"},
        {"negative date fields hold at -9", true, 0, -50, -7e9, " ", "-9", "-9"},
        {"NaN from the host reads 0", true, NaN, NaN, NaN, " ", "00", "00"},
    };
    for (const DisplayCase& k : cases) {
        host::Cockpit c;
        c.place(G);
        // A new panel starts with the counter, so one click is enough to reach the date.
        if (k.date) c.click(G, MODE_BUTTON);
        c.set(TOKEN_RECORDER_NUMBER, k.number);
        c.set(TOKEN_RECORDER_MONTH, k.month);
        c.set(TOKEN_RECORDER_DAY, k.day);
        c.update();
        SCOPED_TRACE(k.what);
        for (int lit : {0, LAYER}) {
            EXPECT_EQ(c.text(G, COUNTER + lit), k.counter);
            EXPECT_EQ(c.text(G, MONTH + lit), k.left);
            EXPECT_EQ(c.text(G, DAY + lit), k.right);
        }
    }
}

TEST(Flightrec, TextsWriteNothingBeyondTheirFieldNorWithoutABuffer) {
    host::Cockpit c;
    c.place(G);
    c.click(G, MODE_BUTTON);
    c.set(TOKEN_RECORDER_MONTH, 1e9);
    c.set(TOKEN_RECORDER_DAY, -1e9);
    for (int d : {int(COUNTER), int(DAY), int(MONTH)}) {
        auto& field = *reinterpret_cast<ElementString*>(c.element(G, d));
        char* host_buffer = field.text;
        // The fill leaves no terminator in these 8 bytes, so the length checks depend on the
        // update writing one, and a stray write further on becomes visible.
        std::memset(host_buffer, 'x', 8);
        c.update();
        EXPECT_EQ(std::strlen(host_buffer), std::strlen(c.text(G, d).c_str()));
        EXPECT_LE(std::strlen(host_buffer), field.max_length) << "depth " << d;
        // For a field of 5 characters the text takes bytes 0 to 4 and the terminator byte 5, so
        // byte 6 must still hold the fill. The index has to stay below the 8 bytes filled.
        EXPECT_EQ(host_buffer[field.max_length + 1], 'x') << "nothing past the terminator, depth " << d;
        field.text = nullptr;
        c.update();   // must not write anywhere
        // The buffer is put back because the updates for the following depths write to this field
        // again.
        field.text = host_buffer;
    }
}

// The cases share one cockpit, so their order counts: wheel 3 is first held at 0, then climbs from
// there and stops at 9 after twelve clicks instead of wrapping. When both button bits are set the
// primary one wins, taking wheel 2 from 6 to 4.
TEST(Flightrec, ThumbwheelsStartAt16011AndStepDownOnPrimaryUpOnSecondary) {
    host::Cockpit c;
    c.place(G);
    c.update();
    const int start[] = {1, 6, 0, 1, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.shown(G, WHEEL_1 + i), start[i]) << "wheel " << i + 1;

    const struct {
        Area wheel;
        Depth shown;
        u32 flags;
        int clicks;
        int after;
    } cases[] = {
        {THUMBWHEEL_3, WHEEL_3, MOUSE_PRIMARY_CLICK, 1, 0},   // at 0 stays 0
        {THUMBWHEEL_3, WHEEL_3, MOUSE_SECONDARY_CLICK, 12, 9},   // up, stopping at 9
        {THUMBWHEEL_2, WHEEL_2, MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK, 2, 4},   // both bits: down
        {THUMBWHEEL_5, WHEEL_5, MOUSE_SECONDARY_CLICK, 1, 2},
        {THUMBWHEEL_1, WHEEL_1, MOUSE_PRIMARY_CLICK, 3, 0},
    };
    for (const auto& k : cases) {
        for (int i = 0; i < k.clicks; ++i) {
            c.click(G, k.wheel, k.flags);
            EXPECT_EQ(cabin_test::take_requests(c), cabin_test::Sounds({SOUND_CLICK})) << "also at the limit";
        }
        c.update();
        EXPECT_EQ(c.shown(G, k.shown), k.after) << "area " << k.wheel;
        EXPECT_EQ(c.shown(G, k.shown + LAYER), k.after) << "area " << k.wheel;
    }
    EXPECT_TRUE(c.key_events().empty());
}

TEST(Flightrec, RecorderSwitchAndModeButtonAreSilentAndTheLampsFollowTheQuadrantSwitch) {
    host::Cockpit c;
    c.place(G);
    c.click(G, RECORDER_SWITCH);
    c.click(G, MODE_BUTTON);
    EXPECT_TRUE(cabin_test::take_requests(c).empty());
    EXPECT_TRUE(c.key_events().empty());
    EXPECT_EQ(c.word("recorder_switch"), 1u);
    for (u32 position : {0u, 1u, 2u}) {
        // No quadrant is placed, so the test plays its switch by writing the shared word.
        // Positions 1 and 2 both light the two lamps; the centre puts them out.
        c.word("thright_horizontal_switch") = position;
        c.update();
        // The casts give the list a single type, as adding LAYER turns the other two entries into
        // int.
        for (int d : {int(RIGHT_LAMP), int(LEFT_LAMP), RIGHT_LAMP + LAYER, LEFT_LAMP + LAYER})
            EXPECT_EQ(c.shown(G, d), position != 0 ? 1 : 0) << position << " depth " << d;
    }
    EXPECT_EQ(c.shown(G, ON_LEGEND), 1);
    c.click(G, RECORDER_SWITCH);
    c.update();
    EXPECT_EQ(c.shown(G, ON_LEGEND), 0);
}

}  // namespace
