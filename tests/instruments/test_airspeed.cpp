// The airspeed indicator: pointer, barber pole, disk, the four bugs and the speed bug, and the
// first officer's take-off callouts.
#include <gtest/gtest.h>

#include <string>

#include "instrument.h"

namespace {
using namespace cvt;
using instruments_test::Instrument;
using instruments_test::ShippedSounds;

// The bugs run backwards here, from BUG_4 at 4 to BUG_1 at 7, while their knobs below run forwards
// from 0.
enum Depth { DISK = 2, SPEED_BUG, BUG_4, BUG_3, BUG_2, BUG_1, BARBER_POLE, POINTER };
enum Area { BUG_1_KNOB, BUG_2_KNOB, BUG_3_KNOB, BUG_4_KNOB, SPEED_DEC, SPEED_INC };
using Sounds = std::vector<u32>;

struct Airspeed : Instrument {
    Airspeed() : Instrument("Airspeed", 9) {}
    // Runs one update at this speed and returns what was asked for; requests() clears the flags as
    // it reads them, so one call's sounds do not show up in the next.
    Sounds callouts_at(f64 ias) {
        c.set(TOKEN_IAS, ias);
        c.update();
        return requests();
    }
};

// The callout word must be 1 and the thrust above 10000. Eighty knots sounds between 78 and 82,
// both excluded, with flaps below 10000. V1 and rotate depend on the flaps: 140 and 144 at 5000,
// 130 and 134 at 7000, 126 and 131 at 9900. Flap settings such as 3250 and 6500 give neither at
// the speeds tried, nor does 142 knots at 5000, between the two windows.
TEST(Airspeed, TakeOffCalloutsComeInsideTheirSpeedWindowForTheFlapSetting) {
    const struct {
        f64 ias, flaps, thrust;
        u32 enabled;
        Sounds heard;
    } cases[] = {
        {80, 5000, 12000, 1, {SOUND_80KTS}},   {78, 5000, 12000, 1, {}},
        {82, 5000, 12000, 1, {}},              {78.1, 0, 12000, 1, {SOUND_80KTS}},
        {80, 9999, 10001, 1, {SOUND_80KTS}},   {80, 10000, 12000, 1, {}},
        {140, 5000, 12000, 1, {SOUND_V1}},     {144, 5000, 12000, 1, {SOUND_ROTATE}},
        {130, 7000, 12000, 1, {SOUND_V1}},     {134, 7000, 12000, 1, {SOUND_ROTATE}},
        {126, 9900, 12000, 1, {SOUND_V1}},     {131, 9900, 12000, 1, {SOUND_ROTATE}},
        {140, 3250, 12000, 1, {}},             {130, 6500, 12000, 1, {}},
        {134, 6500, 12000, 1, {}},             {126, 9800, 12000, 1, {}},
        {131, 10000, 12000, 1, {}},            {142, 5000, 12000, 1, {}},
        {80, 5000, 10000, 1, {}},              {80, 5000, 12000, 0, {}},
        {140, 5000, 12000, 2, {}},             {450, 5000, 12000, 1, {}},
    };
    Airspeed a;
    for (const auto& k : cases) {
        a.c.set(TOKEN_FLAPS, k.flaps);
        a.c.set(TOKEN_THROTTLE1, k.thrust);
        a.c.word("fo_callouts_enabled") = k.enabled;
        EXPECT_EQ(a.callouts_at(k.ias), k.heard)
            << k.ias << " kt, flaps " << k.flaps << ", thrust " << k.thrust << ", callouts " << k.enabled;
    }
}

// The gauge keeps no memory of a callout already made: the request is raised again on each update
// inside the window, even while slowing.
TEST(Airspeed, CalloutRepeatsWhileTheSpeedStaysInItsWindowEitherWay) {
    Airspeed a;
    a.c.word("fo_callouts_enabled") = 1;
    a.c.set(TOKEN_THROTTLE1, 16384);
    a.c.set(TOKEN_FLAPS, 16383);
    for (f64 ias : {81.0, 80.0, 79.0}) EXPECT_EQ(a.callouts_at(ias), Sounds{}) << "landing flaps: none";
    a.c.set(TOKEN_FLAPS, 0);
    for (f64 ias : {81.0, 80.0, 79.0}) EXPECT_EQ(a.callouts_at(ias), Sounds{SOUND_80KTS}) << "slowing through " << ias;
}

// A take-off roll with the first officer's callouts on, flaps 5000 and take-off thrust,
// accelerating half a knot each update, heard through the sound manager.
TEST(Airspeed, ATakeOffRollHearsEightyKnotsV1AndRotateOnceInOrder) {
    // Declared before the cockpit so that the platform is reset and its working folder set before
    // any gauge is placed, and is reset again only after the cockpit has gone.
    ShippedSounds pack;
    host::Cockpit c;
    c.place("Msnd");
    c.place("Airspeed");
    c.word("fo_callouts_enabled") = 1;
    c.set(TOKEN_FLAPS, 5000);
    c.set(TOKEN_THROTTLE1, 15000);
    Sounds heard;
    // Half-knot steps put several updates inside a window, six of them from 78.5 to 81 alone. Each
    // sound is still heard once, because started() skips a play of a sound that is already
    // playing.
    for (f64 ias = 0; ias <= 170; ias += 0.5) {
        c.set(TOKEN_IAS, ias);
        c.set_clock(c.clock() + 1.0 / 18);
        c.update();
        for (u32 s : pack.started()) heard.push_back(s);
    }
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(heard, (Sounds{SOUND_80KTS, SOUND_V1, SOUND_ROTATE}));
}

// Pointer and speed bug are held between 0 and 430. The barber pole is the host's value divided by
// 128, held between 60 and 430: 38400 gives 300, 64000 would give 500 and stops at 430, 5000 would
// give 39 and stops at 60. Speed test 1 puts the bug at 145; 2 leaves it on the selected speed.
TEST(Airspeed, NeedlesStayOnTheDial) {
    const struct {
        f64 ias, max_speed, selected;
        u32 speed_test;
        f64 pointer, barber_pole, speed_bug;
    } cases[] = {
        {250, 38400, 200, 0, 250, 300, 200},
        {450, 64000, 500, 0, 430, 430, 430},
        {-5, 5000, -3, 0, 0, 60, 0},
        {120, 38400, 200, 1, 120, 300, 145},
        {120, 38400, 145.5, 2, 120, 300, 145.5},
    };
    Airspeed a;
    for (const auto& k : cases) {
        a.c.set(TOKEN_IAS, k.ias);
        a.c.set(TOKEN_MAX_SPEED, k.max_speed);
        a.c.set(TOKEN_AP_AIRSPEED_SELECT, k.selected);
        a.c.word("speed_cmd_test") = k.speed_test;
        EXPECT_EQ(a.after_update(POINTER), k.pointer) << k.ias;
        EXPECT_EQ(a.shows(BARBER_POLE), k.barber_pole) << k.max_speed;
        EXPECT_EQ(a.shows(SPEED_BUG), k.speed_bug) << k.selected;
    }
}

TEST(Airspeed, DiskTurnsByTheHostsValueOver20_48) {
    Airspeed a;
    a.c.set(TOKEN_ASI_DISK, 2048);
    EXPECT_DOUBLE_EQ(a.after_update(DISK, 2), 100);
}

TEST(Airspeed, BugsStartAtTheirSpeedsAndStepByFiveBetween60And430) {
    Airspeed a;
    EXPECT_EQ(a.after_update(BUG_1), 80);
    EXPECT_EQ(a.shows(BUG_2), 135);
    EXPECT_EQ(a.shows(BUG_3), 145);
    EXPECT_EQ(a.shows(BUG_4), 215);

    // Five steps down from 80 would reach 55; the lower limit holds the bug at 60.
    for (int i = 0; i < 5; ++i) a.c.click(a.gauge, BUG_1_KNOB, MOUSE_SECONDARY_CLICK);
    EXPECT_EQ(a.after_update(BUG_1), 60);
    a.c.click(a.gauge, BUG_1_KNOB, MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK);
    EXPECT_EQ(a.after_update(BUG_1), 65) << "both buttons: the step up alone";
    for (int i = 0; i < 80; ++i) a.c.click(a.gauge, BUG_1_KNOB, MOUSE_PRIMARY_CLICK);
    EXPECT_EQ(a.after_update(BUG_1), 430);
    // The update between the two clicks matters: it brings 435 back to 430, so the step down lands
    // on 425 and not on 430.
    a.c.click(a.gauge, BUG_1_KNOB, MOUSE_PRIMARY_CLICK);
    a.c.update();
    a.c.click(a.gauge, BUG_1_KNOB, MOUSE_SECONDARY_CLICK);
    EXPECT_EQ(a.after_update(BUG_1), 425) << "a step up from 430 is undone at the next update";

    a.c.click(a.gauge, BUG_4_KNOB, MOUSE_PRIMARY_CLICK);
    EXPECT_EQ(a.after_update(BUG_4), 220);
    EXPECT_EQ(a.shows(BUG_2), 135);
    EXPECT_EQ(a.requests(), Sounds{}) << "the bug knobs are silent";
}

TEST(Airspeed, SpeedKnobStepsTheSelectedAirspeedSilently) {
    Airspeed a;
    a.c.set(TOKEN_AP_AIRSPEED_SELECT, 200);
    a.c.click(a.gauge, SPEED_INC);
    a.c.click(a.gauge, SPEED_INC);
    a.c.click(a.gauge, SPEED_DEC);
    EXPECT_EQ(a.c.key_events(), (std::vector<host::KeyEvent>{{EVENT_AP_SPEED_INC, 0}, {EVENT_AP_SPEED_INC, 0},
                                                             {EVENT_AP_SPEED_DEC, 0}}));
    // 200 plus two steps less one: the knob sends key events, and the bug follows the host's
    // selected airspeed that they change.
    EXPECT_EQ(a.after_update(SPEED_BUG), 201);
    EXPECT_EQ(a.requests(), Sounds{});
}

TEST(Airspeed, BugKnobsCarryTheirTooltipsAndTheSpeedKnobTheHostsHelp) {
    Airspeed a;
    std::vector<std::string> tips;
    u32 help = 0;
    // The mouse table carries no count here, so the walk relies on its MOUSE_AREA_END entry to
    // stop.
    for (const MouseArea* m = a.c.gauge(a.gauge)->mouse; m->kind != MOUSE_AREA_END; ++m)
        if (m->kind == MOUSE_AREA_TOOLTIP) {
            // A tooltip entry without text gives a help number instead; if there were several, the
            // last would win.
            if (m->target.tooltip) tips.push_back(m->target.tooltip);
            else help = m->help_id;
        }
    EXPECT_EQ(tips, (std::vector<std::string>{"Set Airspeed Bug 1", "Set Airspeed Bug 2", "Set Airspeed Bug 3",
                                              "Set Airspeed Bug 4"}));
    EXPECT_EQ(help, 0x3071u);
    // Relies on the four bug knobs being consecutive in Area.
    for (int area = BUG_1_KNOB; area <= BUG_4_KNOB; ++area)
        EXPECT_EQ(a.c.area(a.gauge, area).flags, u32{MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK | MOUSE_STEPPING});
}

}  // namespace
