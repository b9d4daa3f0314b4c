// The fuel totaliser's three displays, its buttons and references, and the indicator selectors
// that choose what the side displays show. Every text stays within its three characters.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../frame/both_layers.h"
#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

constexpr f64 nan_value = std::numeric_limits<f64>::quiet_NaN();
constexpr const char* G = "Ffsys";
// Nine depths make up a layer, so the left display is at 9 and its lit copy at 18.
constexpr int LAYER = 9;
enum Depth { FUEL_ONLY_LAMP = 1, FUEL_USED_LAMP, AMBER_RIGHT, AMBER_LEFT, BLUE_RIGHT, BLUE_LEFT, CENTRE, RIGHT, LEFT };
enum Button { POWER, FUEL_USED, RESET, FUEL_ONLY };

struct Tanks {
    f64 left = 0, right = 0, centre = 0;
};

// The totaliser attached with the tanks as given, switched on, the battery on.
struct Totaliser {
    host::Cockpit c;
    explicit Totaliser(Tanks at_attach = {}) {
        // The tanks must be set before the gauge is placed, because attaching reads them as the
        // fuel used references. Tanks changed later leave those references alone.
        tanks(at_attach);
        c.place(G);
        c.word("battery_on") = 1;
        c.word("fuel_totalizer_power") = 1;
    }
    void tanks(Tanks t) {
        c.set(TOKEN_FUEL_QTY_LEFT, t.left);
        c.set(TOKEN_FUEL_QTY_RIGHT, t.right);
        c.set(TOKEN_FUEL_QTY_CENTER, t.centre);
    }
    // The fixture does not clear the event log, so the last check covers everything sent since the
    // cockpit was made, not just this press. Pressing runs no update; lamps and texts change at
    // the next one.
    void press(Button b) {
        c.sound_flag(SOUND_CLICK) = 0;
        c.click(G, b);
        EXPECT_EQ(c.sound_flag(SOUND_CLICK), 1) << "button " << b;
        EXPECT_TRUE(c.key_events().empty());
    }
    std::string text(int depth) {
        const std::string unlit = c.text(G, depth), lit = c.text(G, depth + LAYER);
        EXPECT_EQ(unlit, lit) << "depth " << depth << ": both layers alike";
        EXPECT_LE(unlit.size(), 3u) << "depth " << depth;
        return unlit;
    }
    // Runs one update and then reads left, centre, right, which is the order of the expected
    // vectors. The text and lamp helpers only read, so they need an update beforehand.
    std::vector<std::string> displays() {
        c.update();
        return {text(LEFT), text(CENTRE), text(RIGHT)};
    }
    f64 lamp(int depth) { return layers_test::shown_alike(c, G, depth, LAYER); }
};

// A blank display is three spaces. An empty string is a different result, used where the display
// has no buffer.
const std::vector<std::string> blank = {"   ", "   ", "   "};

TEST(FuelTotaliser, DisplaysAreBlankUnlessTheTotaliserAndTheBatteryAreBothOn) {
    // The first and last rows are the same, so the displays must also come back after having been
    // blank. Tanks read in tens: 4000 gives 400 and 3000 gives 300.
    const struct {
        u32 power, battery;
        bool blank;
    } cases[] = {{1, 1, false}, {1, 0, true}, {0, 1, true}, {0, 0, true}, {1, 1, false}};
    Totaliser t({.left = 4000, .right = 3000});
    t.c.set(TOKEN_FUEL_TOTAL, 1000);
    for (const auto& k : cases) {
        t.c.word("fuel_totalizer_power") = k.power;
        t.c.word("battery_on") = k.battery;
        const std::vector<std::string> shown = t.displays();
        if (k.blank) {
            EXPECT_EQ(shown, blank) << "power " << k.power << ", battery " << k.battery;
        } else {
            EXPECT_EQ(shown, (std::vector<std::string>{"400", "200", "300"}));
        }
    }
}

TEST(FuelTotaliser, SideDisplaysShowTheTankTheFlowOrZerosBySelectorWithinThreeCharacters) {
    // Selector 0 shows the tank in tens, 1 the flow in thousands, 2 zeros and 3 blanks. Tanks too
    // large or too low stop at 999 and -99, while a flow from 999900 up goes blank. NaN differs as
    // well: a tank reads 000, a flow is blank. The minus sign takes one of the three places, so
    // -50 becomes -05.
    const struct {
        u32 selector;
        f64 tank, flow;
        const char* text;
    } cases[] = {
        {0, 1234, 0, "123"},     {0, 5, 0, "000"},           {0, 9999, 0, "999"},    {0, 10000, 0, "999"},
        {0, 1e12, 0, "999"},     {0, -50, 0, "-05"},         {0, -5000, 0, "-99"},   {0, nan_value, 0, "000"},
        {1, 0, 16384, "016"},    {1, 0, 999899, "999"},      {1, 0, 999900, "   "},  {1, 0, 1e15, "   "},
        {1, 0, -500, "000"},     {1, 0, nan_value, "   "},   {2, 1234, 5000, "000"}, {3, 1234, 5000, "   "},
    };
    const struct {
        const char* selector;
        u32 tank, flow;
        int depth;
    } sides[] = {{"fuel_ind_select_1", TOKEN_FUEL_QTY_LEFT, TOKEN_ENG1_FUEL_FLOW, LEFT},
                 {"fuel_ind_select_2", TOKEN_FUEL_QTY_RIGHT, TOKEN_ENG2_FUEL_FLOW, RIGHT}};
    for (const auto& side : sides) {
        // One totaliser serves all rows of a side, so each text has to replace the one before it,
        // including blanks over digits.
        Totaliser t;
        for (const auto& k : cases) {
            t.c.word(side.selector) = k.selector;
            t.c.set(side.tank, k.tank);
            t.c.set(side.flow, k.flow);
            t.c.update();
            EXPECT_EQ(t.text(side.depth), k.text)
                << side.selector << " at " << k.selector << ", tank " << k.tank << ", flow " << k.flow;
        }
    }
}

TEST(FuelTotaliser, AmberDotWarnsOfLowFuelOnTheFlowReadingAndBlueDotMarksZeros) {
    // Amber needs selector 1 and a total below 250, so 249 lights it and 250 does not; a total of
    // 100 leaves it dark at the other positions. Blue depends on position 2 alone.
    const struct {
        u32 selector;
        f64 total;
        f64 amber, blue;
    } cases[] = {{1, 249, 1, 0}, {1, 250, 0, 0}, {0, 100, 0, 0}, {2, 100, 0, 1}, {2, 5000, 0, 1}, {0, 5000, 0, 0}};
    Totaliser t;
    t.c.word("fuel_totalizer_power") = 0;
    t.c.word("battery_on") = 0;   // the dots need neither
    for (const auto& k : cases) {
        t.c.word("fuel_ind_select_1") = k.selector;
        // The right selector is only ever 0 or 2 here, so its amber dot must stay dark even when
        // the total is low, and its blue dot must follow its own selector rather than the left
        // one.
        t.c.word("fuel_ind_select_2") = k.selector == 0 ? 2 : 0;
        t.c.set(TOKEN_FUEL_TOTAL, k.total);
        t.c.update();
        SCOPED_TRACE(testing::Message() << "selector " << k.selector << ", total " << k.total);
        EXPECT_EQ(t.lamp(AMBER_LEFT), k.amber);
        EXPECT_EQ(t.lamp(BLUE_LEFT), k.blue);
        EXPECT_EQ(t.lamp(AMBER_RIGHT), 0);
        EXPECT_EQ(t.lamp(BLUE_RIGHT), k.selector == 0 ? 1 : 0);
    }
}

TEST(FuelTotaliser, CentreDisplayShowsGrossWeightOrFuelWeightInHundredsOfKilograms) {
    // With no fuel the gross weight still reads 171, and fuel adds to that: 10000 gallons give 299
    // alone and 470 together. Fractions go downwards, so 1000 gallons, about 29.9 hundred, read
    // 029 and the same amount below zero reads -30. NaN gives 000 in both modes.
    const struct {
        f64 total;
        const char* gross;
        const char* fuel_only;
    } cases[] = {{1000, "200", "029"},    {0, "171", "000"},     {10000, "470", "299"},
                 {40000, "999", "999"},   {60000, "999", "999"}, {-1000, "141", "-30"},
                 {-10000, "-99", "-99"},  {-1e12, "-99", "-99"}, {nan_value, "000", "000"}};
    Totaliser t;
    for (const auto& k : cases) {
        t.c.set(TOKEN_FUEL_TOTAL, k.total);
        EXPECT_EQ(t.displays()[1], k.gross) << "gross weight at " << k.total << " gallons";
        t.press(FUEL_ONLY);
        EXPECT_EQ(t.displays()[1], k.fuel_only) << "fuel only at " << k.total << " gallons";
        EXPECT_EQ(t.lamp(FUEL_ONLY_LAMP), 1);
        // The second press returns the display to gross weight, which the next row expects to find
        // first.
        t.press(FUEL_ONLY);
        t.c.update();
        EXPECT_EQ(t.lamp(FUEL_ONLY_LAMP), 0);
    }
}

TEST(FuelTotaliser, AttachTakesEachWingTankAndHalfTheCentreInWholeUnitsAsTheFuelUsedReference) {
    Totaliser t({.left = 500.7, .right = 300.2, .centre = 201});
    t.press(FUEL_USED);
    t.c.update();
    EXPECT_EQ(t.lamp(FUEL_USED_LAMP), 1);
    // Left: 500 plus 100, half of 201 cut to a whole number, makes 600; less 400 that is 200 used,
    // shown in tens as 020. Right: 300 plus 100 less 390 leaves 10, shown as 001. The centre stays
    // at 171 because the total fuel token is not set.
    t.tanks({.left = 400, .right = 390, .centre = 0});
    EXPECT_EQ(t.displays(), (std::vector<std::string>{"020", "171", "001"})) << "references 600 and 400";
    t.tanks({.left = 700, .right = -1e7});
    EXPECT_EQ(t.displays(), (std::vector<std::string>{"000", "171", "999"}))
        << "more than the reference reads nothing used; a long way below it, the most the display holds";
}

TEST(FuelTotaliser, ATankBelowZeroAtAttachCountsAsEmpty) {
    Totaliser t({.left = -50, .right = 30, .centre = -10});
    t.press(FUEL_USED);
    // Only the reference is raised to zero; the present reading is not. Left: 0 less -20 is 20
    // used, shown as 002. Right: 30 less 0 is shown as 003.
    t.tanks({.left = -20, .right = 0});
    EXPECT_EQ(t.displays(), (std::vector<std::string>{"002", "171", "003"}));
}

TEST(FuelTotaliser, ReferencesAreTakenAtAttachNotAtInstall) {
    Totaliser t({.left = 100, .right = 100});
    t.press(FUEL_USED);
    GaugeHeader* g = t.c.gauge(G);
    // The tanks read 900 while install is called. Had install taken references, 50 in the tank
    // would show 850 used, or 085. The expected 005 is 100 less 50.
    t.tanks({.left = 900, .right = 900});
    g->callback(g, SERVICE_INSTALL, t.c.module().handle_word());
    t.tanks({.left = 50, .right = 50});
    EXPECT_EQ(t.displays()[0], "005") << "still the reference of the first attach";
    t.tanks({.left = 900, .right = 900});
    // A second attach takes new references of 900, giving 100 and 50 used. FUEL_USED was pressed
    // once at the top and is still in force, so attaching does not leave that mode.
    g->callback(g, SERVICE_ATTACH, 0);
    t.tanks({.left = 800, .right = 850});
    EXPECT_EQ(t.displays(), (std::vector<std::string>{"010", "171", "005"}));
}

TEST(FuelTotaliser, ResetTakesTheWingTanksAsTheyStandAndSetsOrReleasesTheHold) {
    Totaliser t({.left = 600, .right = 400});
    t.press(FUEL_USED);
    t.tanks({.left = 500, .right = 350});
    EXPECT_EQ(t.displays(), (std::vector<std::string>{"010", "171", "005"}));

    t.press(RESET);   // hold: the texts stay
    EXPECT_EQ(t.displays(), (std::vector<std::string>{"010", "171", "005"}));
    t.tanks({.left = 200, .right = 100});
    t.c.word("fuel_ind_select_1") = 1;
    EXPECT_EQ(t.displays(), (std::vector<std::string>{"010", "171", "005"})) << "held through tanks and selectors";
    // Losing the battery blanks the displays even during a hold. The held texts are not kept
    // elsewhere, so power coming back does not restore them.
    t.c.word("battery_on") = 0;
    EXPECT_EQ(t.displays(), blank);
    t.c.word("battery_on") = 1;
    EXPECT_EQ(t.displays()[0], "   ") << "blank until the hold is released";

    t.press(RESET);   // release: fuel used since now
    EXPECT_EQ(t.displays(), (std::vector<std::string>{"000", "171", "000"}));
    // The references are now 200 and 100. Left has used 10.1, which makes one whole ten; right has
    // used 9.9, which does not reach one and stays at 000.
    t.tanks({.left = 189.9, .right = 90.1});
    EXPECT_EQ(t.displays(), (std::vector<std::string>{"001", "171", "000"})) << "the reset's references unrounded";

    t.press(FUEL_USED);
    // The left selector was moved to 1 during the hold, so leaving the fuel used mode brings up
    // the flow, which is zero because no test step set it.
    EXPECT_EQ(t.displays()[0], "000") << "the left selector's flow again";
    t.c.update();
    EXPECT_EQ(t.lamp(FUEL_USED_LAMP), 0);
}

// The reset takes the tanks with their fractions: 10.1 units used from 200.9 reads 001, where a
// reference cut to 200 would read 000.
TEST(FuelTotaliser, ResetReferencesKeepTheTanksFractions) {
    Totaliser t;
    t.press(FUEL_USED);
    t.press(RESET);   // hold
    t.tanks({.left = 200.9, .right = 100.5});
    t.press(RESET);   // release, the references taken now
    t.tanks({.left = 190.8, .right = 90.1});
    EXPECT_EQ(t.displays(), (std::vector<std::string>{"001", "171", "001"}));
}

TEST(FuelTotaliser, PowerButtonSwitchesTheDisplays) {
    Totaliser t({.left = 4000});
    t.press(POWER);
    EXPECT_EQ(t.displays(), blank);
    t.press(POWER);
    EXPECT_EQ(t.displays()[0], "400");
    EXPECT_EQ(t.c.word("fuel_totalizer_power"), 1u);
}

TEST(FuelTotaliser, DisplaysWriteNothingWhileTheHostHasGivenThemNoBuffer) {
    Totaliser t({.left = 4000});
    // Both layers lose their buffers, and the update has to pass over all six. The casts to int
    // give the list one element type, since adding LAYER turns an enumerator into an int.
    for (int d : {int(CENTRE), int(RIGHT), int(LEFT), CENTRE + LAYER, RIGHT + LAYER, LEFT + LAYER})
        reinterpret_cast<ElementString*>(t.c.element(G, d))->text = nullptr;
    t.c.update();
    for (int d : {CENTRE, RIGHT, LEFT}) EXPECT_EQ(t.text(d), "") << "depth " << d;
}

// ---- indicator selectors ---------------------------------------------------------------------

TEST(IndicatorSelectors, EachThirdSetsItsPositionAndClicksEvenWhenAlreadyThere) {
    const struct {
        int area;
        const char* word;
        int depth;
        u32 position;
    } areas[] = {{0, "fuel_ind_select_1", 2, 1}, {1, "fuel_ind_select_1", 2, 0}, {2, "fuel_ind_select_1", 2, 2},
                 {3, "fuel_ind_select_2", 1, 1}, {4, "fuel_ind_select_2", 1, 0}, {5, "fuel_ind_select_2", 1, 2}};
    host::Cockpit c;
    c.place("Coltsw");
    for (const auto& a : areas) {
        // The second round clicks a selector that already stands there. The flag is zeroed before
        // each click, so the sound must come again although the position does not change.
        for (int twice = 0; twice < 2; ++twice) {
            c.sound_flag(SOUND_KIPPCLICK) = 0;
            c.click("Coltsw", a.area);
            c.update();
            EXPECT_EQ(c.word(a.word), a.position) << "area " << a.area;
            EXPECT_EQ(c.shown("Coltsw", a.depth), a.position) << "area " << a.area;
            EXPECT_EQ(c.shown("Coltsw", a.depth + 2), a.position) << "area " << a.area;
            EXPECT_EQ(c.sound_flag(SOUND_KIPPCLICK), 1) << "area " << a.area;
        }
    }
    EXPECT_TRUE(c.key_events().empty());
}

TEST(IndicatorSelectors, TurningTheLeftSelectorRightShowsZerosAndLightsTheFuelPanelsLamp) {
    Totaliser t({.left = 4000});
    t.c.place("Coltsw");
    t.c.place("Cutoff");
    const int left_selector_right_third = 2, cutoff_left_green_lamp = 2;
    // The click writes the shared selector word. The single update inside displays then carries it
    // to the text, the blue dot and the other panel's lamp. Without the change the left display
    // would read 400.
    t.c.click("Coltsw", left_selector_right_third);
    EXPECT_EQ(t.displays()[0], "000");
    EXPECT_EQ(t.lamp(BLUE_LEFT), 1);
    EXPECT_EQ(t.c.shown("Cutoff", cutoff_left_green_lamp), 1);
}

}  // namespace
