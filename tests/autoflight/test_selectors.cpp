// The heading, vertical-speed and altitude selections: drums and wheel over the host's values,
// knobs that step them through the host, the NAV source button, the altitude window's own light
// and power mask.
#include <cmath>
#include <limits>

#include "panel.h"

namespace {
using namespace cvt;
using autoflight_test::Panels;
using autoflight_test::shown;

constexpr f64 nan_value = std::numeric_limits<f64>::quiet_NaN();
enum CourseDepth { VS_WHEEL = 1, NAV_SOURCE_LAMP, HDG_HUNDREDS, HDG_TENS, HDG_UNITS };
enum CourseArea { NAV_SOURCE, HEADING_LEFT, HEADING_RIGHT, WHEEL_LOWER, WHEEL_UPPER };
enum AltDepth { TEN_THOUSANDS = 1, THOUSANDS, LAST_THREE, POWER_MASK };
enum AltArea { ALT_KNOB_LEFT, ALT_KNOB_RIGHT };
constexpr int Y = 1;   // drums and the wheel move along y

TEST(Apcourse, HeadingDrumsShowTheSelectedHeadingWithOnlyTheUnitsRolling) {
    const struct {
        f64 heading, hundreds, tens, units;
    } cases[] = {{254.5, 2, 5, 4.5}, {360, 3, 6, 0}, {0, 0, 0, 0}, {9, 0, 0, 9}, {199.75, 1, 9, 9.75}};
    // Hundreds and tens show whole digits and only the units drum carries the fraction: 254.5
    // gives 2, 5 and 4.5. At 199.75 the tens drum stays on 9 instead of turning towards 0 with the
    // units, and 360 reads 360, not 0.
    Panels p({"Apcourse"});
    for (const auto& k : cases) {
        p.c.set(TOKEN_HEADING_BUG, k.heading);
        p.c.update();
        EXPECT_EQ(shown(p.c, "Apcourse", HDG_HUNDREDS, Y), k.hundreds) << k.heading;
        EXPECT_EQ(shown(p.c, "Apcourse", HDG_TENS, Y), k.tens) << k.heading;
        EXPECT_EQ(shown(p.c, "Apcourse", HDG_UNITS, Y), k.units) << k.heading;
    }
}

TEST(Apcourse, VerticalSpeedWheelStopsAtItsEnds) {
    const struct {
        f64 selected, wheel;
    } cases[] = {{7000, 6200}, {6200, 6200}, {6200.5, 6200}, {-6200, -6200}, {-9900, -6200},
                 {-1500, -1500}, {0, 0}, {nan_value, 0}};
    // Selections beyond 6200 either way leave the wheel at its end, so 7000 and 6200.5 both show
    // 6200, and a NaN selection shows 0. One panel is kept through all the cases, so a reading
    // held over from the case before would be seen.
    Panels p({"Apcourse"});
    for (const auto& k : cases) {
        p.c.set(TOKEN_AP_VS_SELECT, k.selected);
        p.c.update();
        EXPECT_EQ(shown(p.c, "Apcourse", VS_WHEEL, Y), k.wheel) << k.selected;
        EXPECT_EQ(shown(p.c, "Apcourse", VS_WHEEL, 0), 0) << "x stays";
    }
}

TEST(Apcourse, NavSourceButtonFlipsItsLampOnEveryClickWhateverTheHostDoes) {
    Panels p({"Apcourse"});
    p.c.set(TOKEN_GPS_DRIVES_NAV, 1);   // never read back
    // The word starts at 0 and flips on each press, giving 1, 0, 1, although the host's value was
    // set to 1 beforehand. The event list is compared whole, so a press that sent a second event
    // would fail.
    for (u32 gps : {1u, 0u, 1u}) {
        p.press("Apcourse", NAV_SOURCE);
        EXPECT_EQ(p.c.key_events(), (std::vector<host::KeyEvent>{{EVENT_NAV_SOURCE_TOGGLE, 0}}));
        EXPECT_TRUE(p.sounded(SOUND_CLICK));
        p.c.update();
        EXPECT_EQ(p.c.word("nav_source_gps"), gps);
        EXPECT_EQ(shown(p.c, "Apcourse", NAV_SOURCE_LAMP), gps);
    }
}

struct Step {
    const char* gauge;
    int area;
    // Heading and vertical-speed events carry 1, altitude events 0. The size of a step is the
    // host's and not this value: an altitude event with 0 still moves the selection from 15500 to
    // 15600.
    u32 event, value;
    s32 cursor;
    u32 token;
    f64 from, to;   // the host's selection before and after the click
};

TEST(Selectors, KnobsAndWheelStepTheHostsSelectionWithAClick) {
    // Heading wraps between 0 and 359 both ways, vertical speed steps by 100 and goes below zero,
    // and the altitude stays at 0 when stepped down from there.
    const Step steps[] = {
        {"Apcourse", HEADING_LEFT, EVENT_HEADING_BUG_DEC, 1, CURSOR_DOWN, TOKEN_HEADING_BUG, 0, 359},
        {"Apcourse", HEADING_RIGHT, EVENT_HEADING_BUG_INC, 1, CURSOR_UP, TOKEN_HEADING_BUG, 359, 0},
        {"Apcourse", WHEEL_LOWER, EVENT_AP_VS_DEC, 1, CURSOR_DOWN, TOKEN_AP_VS_SELECT, 0, -100},
        {"Apcourse", WHEEL_UPPER, EVENT_AP_VS_INC, 1, CURSOR_UP, TOKEN_AP_VS_SELECT, 700, 800},
        {"Apalt", ALT_KNOB_LEFT, EVENT_AP_ALT_SELECT_DEC, 0, CURSOR_DOWN, TOKEN_AP_ALTITUDE_SELECT, 0, 0},
        {"Apalt", ALT_KNOB_RIGHT, EVENT_AP_ALT_SELECT_INC, 0, CURSOR_UP, TOKEN_AP_ALTITUDE_SELECT, 15500, 15600},
    };
    for (const Step& k : steps) {
        SCOPED_TRACE(testing::Message() << k.gauge << " area " << k.area);
        Panels p({k.gauge});
        EXPECT_EQ(p.c.area(k.gauge, k.area).flags, u32{MOUSE_PRIMARY_CLICK | MOUSE_STEPPING});
        EXPECT_EQ(p.c.area(k.gauge, k.area).cursor, k.cursor);
        p.c.set(k.token, k.from);
        p.press(k.gauge, k.area);
        EXPECT_EQ(p.c.key_events(), (std::vector<host::KeyEvent>{{k.event, k.value}}));
        EXPECT_TRUE(p.sounded(SOUND_CLICK));
        EXPECT_EQ(p.c.get(k.token), k.to) << "as the host answers";
    }
}

TEST(Apalt, DrumsShowTheSelectedAltitudeWithTheLastThreeDigitsOnOneStrip) {
    const struct {
        f64 altitude, ten_thousands, thousands, last_three;
    } cases[] = {{15500, 1, 5, 500}, {35000, 3, 5, 0}, {900, 0, 0, 900}, {99900, 9, 9, 900}, {0, 0, 0, 0}};
    Panels p({"Apalt"});
    // Only whole digits reach the two left drums: 15500 gives 1, 5 and 500 on the strip, so the
    // thousands drum does not creep to 5.5.
    for (const auto& k : cases) {
        p.c.set(TOKEN_AP_ALTITUDE_SELECT, k.altitude);
        p.c.update();
        EXPECT_EQ(shown(p.c, "Apalt", TEN_THOUSANDS, Y), k.ten_thousands) << k.altitude;
        EXPECT_EQ(shown(p.c, "Apalt", THOUSANDS, Y), k.thousands) << k.altitude;
        EXPECT_EQ(shown(p.c, "Apalt", LAST_THREE, Y), k.last_three) << k.altitude;
    }
}

TEST(Apalt, PowerMaskCoversTheWindowWhileTheBatteryMasterIsOffAndTheKnobStillWorks) {
    Panels p({"Apalt"});
    p.c.set(TOKEN_AP_ALTITUDE_SELECT, 15500);
    for (f64 battery : {0.0, 1.0}) {
        p.c.set(TOKEN_BATTERY_MASTER, battery);
        p.c.update();
        EXPECT_EQ(shown(p.c, "Apalt", POWER_MASK), battery) << "frame 0 covers, frame 1 is empty";
        EXPECT_EQ(shown(p.c, "Apalt", THOUSANDS, Y), 5);
        p.press("Apalt", ALT_KNOB_RIGHT);
        EXPECT_EQ(p.events(), std::vector<u32>{EVENT_AP_ALT_SELECT_INC});
        // The press moved the host's selection to 15600; it is put back so that both battery
        // settings start from the same altitude.
        p.c.set(TOKEN_AP_ALTITUDE_SELECT, 15500);
    }
    // layer_of gives the distance from a picture to its copy in the lit layer, so this is the
    // depth of the mask's lit copy.
    const int lit_mask = POWER_MASK + autoflight_test::layer_of(p.c, "Apalt");
    EXPECT_FALSE(p.c.element("Apalt", lit_mask)->image_flags & IMAGE_BRIGHT) << "the mask is never lit";
}

TEST(Apalt, LightsWithLight620NotWithThePanelLights) {
    const struct {
        f64 panel_lights, light_620;
        bool lit_hidden;
    } cases[] = {{1, 0, true}, {0, 1, false}, {0, 0.5, false}, {1, 0, true}};
    Panels p({"Apalt", "Apcourse"});
    const int apalt_lit = 1 + autoflight_test::layer_of(p.c, "Apalt");
    const int apcourse_lit = 1 + autoflight_test::layer_of(p.c, "Apcourse");
    // Apcourse is the control: in every case one light is on and the other off, so a panel that
    // followed the wrong variable would fail. 0.5 counts as on for light 620, and the last case
    // repeats the first to show the layer hidden again after it was shown.
    for (const auto& k : cases) {
        p.c.set(TOKEN_PANEL_LIGHTS, k.panel_lights);
        p.c.set(TOKEN_LIGHT_STATE_620, k.light_620);
        p.c.update();
        EXPECT_EQ(p.c.hidden("Apalt", apalt_lit), k.lit_hidden) << k.panel_lights << " " << k.light_620;
        EXPECT_EQ(p.c.hidden("Apcourse", apcourse_lit), k.panel_lights == 0) << "the panel lights' test";
    }
}

}  // namespace
