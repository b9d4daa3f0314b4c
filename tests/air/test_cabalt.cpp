// Cabin pressure control: the selection buttons and their ends, the altimeter setting window,
// and the legend and warning windows judged on altitude, differential pressure and selection,
// each window holding its last text where no rule writes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../cabin/requests.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;
using cabin_test::Sounds;
using cabin_test::take_requests;

constexpr const char* G = "Cabalt";
enum Area { DOWN, UP, BARO };
// Counted within the unlit layer; adding LIT gives the same window in the lit one, so the legend
// is read at 3 and at 8.
enum Depth { WARNING = 2, LEGEND, ALTIMETER, SELECTION };
constexpr int LIT = 5;
constexpr u32 PRIMARY = MOUSE_PRIMARY_CLICK, SECONDARY = MOUSE_SECONDARY_CLICK, BOTH = PRIMARY | SECONDARY;

struct Panel {
    host::Cockpit c;
    // Gauges placed before the panel are updated before it.
    explicit Panel(const char* before = nullptr) {
        // Placing order is update order, so a gauge named here has already written its shared
        // words when Cabalt reads them in the same update.
        if (before) c.place(before);
        c.place(G);
    }
    // The click must be the only request pending, so a test that raised a warning has to take it
    // before pressing again. A failed ASSERT leaves this function only; the calling test goes on.
    void press(int area, u32 flags) {
        ASSERT_TRUE(c.click(G, area, flags));
        EXPECT_EQ(take_requests(c), Sounds{SOUND_CLICK});
    }
    // From 0 by the up button: thousands by secondary clicks up to 14000 ft, then hundreds.
    void select(u32 feet) {
        // The count here mirrors the panel's only if the panel is new and still at 0, and feet
        // must be a multiple of 100. A secondary click no longer moves the selection at 14000,
        // hence the switch: 15000 takes 14 secondary clicks and then 10 primary ones.
        u32 s = 0;
        for (; s + 1000 <= feet && s < 14000; s += 1000) press(UP, SECONDARY);
        for (; s < feet; s += 100) press(UP, PRIMARY);
        // The selection is read from what the element showed last, so the clicks are not visible
        // until an update has run.
        c.update();
        ASSERT_EQ(selection(), feet);
    }
    f64 selection() { return c.shown(G, SELECTION); }
    void fly(f64 altitude, u32 diff_pressure) {
        c.set(TOKEN_ALTITUDE, altitude);
        c.word("cabin_diff_pressure") = diff_pressure;
        c.update();
    }
    std::string warning() { return c.text(G, WARNING); }
    std::string legend() { return c.text(G, LEGEND); }
};

// The thousand-foot step has narrower ends than the hundred: it is refused at 1000 going down and
// at 14000 going up, yet 1100 drops to 100 and 13900 rises to 14900. With both flags the hundred
// goes first: 1100 down becomes 1000, where the thousand is refused. The other order would end at
// 0.
TEST(Cabalt, SelectionButtonsStepAHundredOrAThousandFeetAndStopAtTheirEnds) {
    const struct {
        u32 from;
        int area;
        u32 flags;
        f64 to;
    } cases[] = {
        {0, DOWN, PRIMARY, 0},          {0, DOWN, SECONDARY, 0},        {100, DOWN, PRIMARY, 0},
        {1000, DOWN, SECONDARY, 1000},  {1100, DOWN, SECONDARY, 100},   {5000, DOWN, PRIMARY, 4900},
        {5000, DOWN, BOTH, 3900},       {1050 + 50, DOWN, BOTH, 1000},  {14000, UP, SECONDARY, 14000},
        {13900, UP, SECONDARY, 14900},  {3000, UP, PRIMARY, 3100},      {3000, UP, BOTH, 4100},
        {15000, UP, SECONDARY, 15000},  {14900, UP, PRIMARY, 15000},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "from " << k.from << ", area " << k.area << ", flags " << k.flags);
        Panel p;
        p.select(k.from);
        p.press(k.area, k.flags);
        p.c.update();
        EXPECT_EQ(p.selection(), k.to);
        EXPECT_EQ(p.c.shown(G, SELECTION + LIT), k.to);
    }
}

TEST(Cabalt, AnUpClickAtTheTopIsBroughtBackByTheNeedleAndAnotherDoesNothing) {
    Panel p;
    p.select(15000);
    p.press(UP, PRIMARY);
    p.press(UP, BOTH);
    p.c.update();
    EXPECT_EQ(p.selection(), 15000);
    // This click tells a selection really brought back from a picture merely stopped at its end:
    // an excess left at 15100 would now show 15000 instead of 14900.
    p.press(DOWN, PRIMARY);
    p.c.update();
    EXPECT_EQ(p.selection(), 14900);
}

TEST(Cabalt, BarometricButtonSendsTheHostsAltimeterSetEvent) {
    Panel p;
    p.press(BARO, PRIMARY);
    // Comparing the whole list also proves that the click sent nothing else.
    EXPECT_EQ(p.c.key_events(), (std::vector<host::KeyEvent>{{EVENT_BARO_SET_BUTTON, 0}}));
}

TEST(Cabalt, AltimeterWindowAsksForQnhOnTheGroundAndShowsTheSettingAboveWithinFourCharacters) {
    // The ground text ends exactly at 1000 ft, and a NaN altitude does not count as below it. The
    // setting loses its fraction, is padded with zeros, and is limited rather than cut off: 123456
    // gives 9999, not 1234.
    const struct {
        f64 altitude, hpa;
        const char* text;
    } cases[] = {
        {500, 1013.25, " QNH"}, {999.9, 1013, " QNH"}, {1000, 1013.9, "1013"}, {5000, 998, "0998"},
        {5000, 123456, "9999"}, {5000, -5, "-005"},    {5000, -12345, "-999"}, {5000, std::nan(""), "0000"},
        {std::nan(""), 1013, "1013"},
    };
    Panel p;
    for (const auto& k : cases) {
        p.c.set(TOKEN_ALTITUDE, k.altitude);
        p.c.set(TOKEN_BARO_HPA, k.hpa);
        p.c.update();
        EXPECT_EQ(p.c.text(G, ALTIMETER), k.text) << k.altitude << " ft, " << k.hpa << " hPa";
        EXPECT_EQ(p.c.text(G, ALTIMETER + LIT), k.text);
    }
}

// Each case starts on the ground, where the legend reads " SSL " and the warning window is
// still empty: a window showing that text has held it.
constexpr const char* HELD = " SSL ";
struct WindowCase {
    f64 altitude;
    u32 diff_pressure, selection;
    const char* legend;
    const char* warning;
};

// The side that warns changes with the pressure. At 32000 ft and 75 a low selection warns: 6800
// does, 6900 does not. At 10000 ft and 80 a high one does: 9100 warns, 9000 does not. The limit
// itself belongs to the quiet side in both.
TEST(Cabalt, LegendAndWarningFollowAltitudeDifferentialPressureAndSelection) {
    const WindowCase cases[] = {
        // the cabin pressure below 67 (under 30000 ft)
        {22000, 65, 3000, " ", "PRESS"},
        {22000, 65, 3800, "25000", " "},
        {22000, 60, 3700, HELD, " "},
        {22000, 60, 6400, HELD, " "},
        {26000, 65, 6000, " ", "PRESS"},
        {26000, 65, 7000, "30000", " "},
        {17000, 65, 3000, "20000", ""},
        {25000, 65, 0, "20000", ""},
        {22000, 65, 9000, HELD, " "},
        // between 67 and 78 (30000 to 36000 ft)
        {32000, 75, 6000, " ", "PRESS"},
        {32000, 75, 7000, "35000", " "},
        {32000, 75, 6800, " ", "PRESS"},   // the band's limit is 6900
        {32000, 75, 6900, HELD, " "},
        {22000, 70, 2000, " ", "PRESS"},
        {27000, 70, 4000, " ", "PRESS"},
        {27000, 70, 5000, "30000", " "},
        {35500, 77, 8000, "35000", ""},
        {36500, 77, 8000, "35000", "PRESS"},
        {37000, 77, 9000, HELD, "PRESS"},
        // exactly 67 or 78
        {22000, 67, 0, HELD, " "},
        {37000, 78, 9500, HELD, " "},
        // above 78 (from 37000 ft)
        {39000, 100, 9500, HELD, "PRESS"},
        {39000, 100, 9000, HELD, " "},
        {10000, 80, 9100, " ", "PRESS"},
        {10000, 80, 9000, HELD, " "},
        // low down
        {10000, 36, 0, " SSL ", ""},
        {15500, 78, 5000, " SSL ", " "},
        {std::nan(""), 10, 0, " SSL ", ""},
    };
    for (const WindowCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.altitude << " ft, pressure " << k.diff_pressure << ", selection "
                                        << k.selection);
        // Windows keep their text between updates, so a panel shared by the cases would let one
        // case's text pass for the next one's.
        Panel p;
        p.select(k.selection);
        // Drops whatever the update inside select asked for, leaving only the requests of the
        // update in fly to be judged below.
        take_requests(p.c);
        p.fly(k.altitude, k.diff_pressure);
        EXPECT_EQ(p.legend(), k.legend);
        EXPECT_EQ(p.warning(), k.warning);
        EXPECT_EQ(p.c.text(G, LEGEND + LIT), k.legend);
        EXPECT_EQ(p.c.text(G, WARNING + LIT), k.warning);
        // Text and sound may be tied together here because no case starts with PRESS on the
        // window. Once held from an earlier update, the text stays without the sound.
        const bool warns = std::string(k.warning) == "PRESS";
        EXPECT_EQ(take_requests(p.c), warns ? Sounds{SOUND_CABWARN} : Sounds{});
    }
}

TEST(Cabalt, TheWarningSoundsOnEveryUpdateWhileItHolds) {
    Panel p;
    p.select(3000);
    // Each pass takes the request before the next update, so a warning raised only when the
    // condition begins would fail at update 1.
    for (int i = 0; i < 3; ++i) {
        p.fly(22000, 65);
        EXPECT_EQ(take_requests(p.c), Sounds{SOUND_CABWARN}) << "update " << i;
    }
}

// At 17000 ft and then at 10000 ft only the legend is rewritten, so PRESS survives both. It goes
// when a rule writes a blank over it, as happens at a pressure of exactly 67.
TEST(Cabalt, PressStaysOnTheWindowAfterLeavingTheBandButTheSoundStops) {
    Panel p;
    p.select(3000);
    p.fly(22000, 65);
    take_requests(p.c);
    p.fly(17000, 65);
    EXPECT_EQ(p.warning(), "PRESS");
    EXPECT_EQ(p.legend(), "20000");
    EXPECT_TRUE(take_requests(p.c).empty());
    p.fly(10000, 36);
    EXPECT_EQ(p.warning(), "PRESS");
    EXPECT_EQ(p.legend(), " SSL ");
    p.fly(22000, 67);
    EXPECT_EQ(p.warning(), " ");
}

TEST(Cabalt, WithTheDifferentialPressureDialPlacedTheWarningFollowsTheAltitudeAlone) {
    const struct {
        f64 altitude;
        u32 selection;
        const char* warning;
    } cases[] = {{22000, 3000, "PRESS"}, {22000, 3800, " "}, {32000, 6000, "PRESS"}, {32000, 7000, " "},
                 {39000, 9500, "PRESS"}, {39000, 9000, " "}};
    for (const auto& k : cases) {
        // The dial goes first so that its update precedes the panel's. The test sets only the
        // altitude and leaves the pressure word alone, which is why fly is not used.
        Panel p("Diffpress");
        p.select(k.selection);
        p.c.set(TOKEN_ALTITUDE, k.altitude);
        p.c.update();
        EXPECT_EQ(p.warning(), k.warning) << k.altitude << " ft, selection " << k.selection;
    }
}

}  // namespace
