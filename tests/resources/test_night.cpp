// By night the host dims what does not glow and keeps what does: a lamp lit by the battery looks
// as by day, the panel and an unlit switch fall to the night's level, the panel lights bring the
// switch up again through the lit layer, and the instrument backlight lights a dial's face.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "drawn_art.h"
#include "cockpit.h"
#include "draw.h"
#include "render.h"
#include "walk.h"

namespace {
using namespace cvt;
namespace fs = std::filesystem;

using drawn::art;

struct Box {
    const char* what;
    int x, y, width, height;
};

double mean_brightness(const host::Image& im, const Box& b) {
    double sum = 0;
    for (int j = b.y; j < b.y + b.height; ++j)
        for (int i = b.x; i < b.x + b.width; ++i) {
            u32 p = im.at(i, j);
            sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        }
    return sum / (b.width * b.height);
}

// The share of a box's pixels that look exactly as by day (leaving out what is black by day).
double share_as_by_day(const host::Image& im, const host::Image& day, const Box& b) {
    int same = 0, all = 0;
    for (int j = b.y; j < b.y + b.height; ++j)
        for (int i = b.x; i < b.x + b.width; ++i) {
            if ((day.at(i, j) & 0xFFFFFF) == 0) continue;
            ++all;
            same += im.at(i, j) == day.at(i, j);
        }
    return all ? double(same) / all : 0;
}

host::Image drawn(const host::Cockpit& c, const char* gauge, host::Sky sky) {
    host::Bitmaps bitmaps(art() / "bmp");
    return host::render_gauge(c, gauge, bitmaps, sky);
}

TEST(Night, WhatGlowsKeepsItsLightAndTheRestDimsUntilThePanelLightsShowTheLitLayer) {
    // The battery panel with the battery on: BUS 1 glows by itself, the BATTERY toggle does not.
    const Box bus1{"BUS 1 lamp", 124, 15, 28, 14}, toggle{"BATTERY toggle", 134, 94, 16, 32}, plate{"plate", 95, 40, 10, 8};
    host::Cockpit c;
    c.place("Masterbat");
    c.set(TOKEN_BATTERY_MASTER, 1);
    c.update(2);
    const host::Image day = drawn(c, "Masterbat", host::Sky::day), dark = drawn(c, "Masterbat", host::Sky::night);
    c.set(TOKEN_PANEL_LIGHTS, 1);
    c.update();
    const host::Image lit = drawn(c, "Masterbat", host::Sky::night);
    ASSERT_GT(mean_brightness(day, bus1), 300) << "the lamp is lit";

    // What glows by itself looks as by day, with or without the panel lights.
    EXPECT_NEAR(mean_brightness(dark, bus1), mean_brightness(day, bus1), 2);
    EXPECT_NEAR(mean_brightness(lit, bus1), mean_brightness(day, bus1), 2);
    // The rest falls to the night's level: the plate is no lit layer's, it stays there.
    for (const host::Image* im : {&dark, &lit})
        EXPECT_NEAR(mean_brightness(*im, plate), host::NIGHT_DIM * mean_brightness(day, plate), 3);
    EXPECT_NEAR(mean_brightness(dark, toggle), host::NIGHT_DIM * mean_brightness(day, toggle), 3);
    // The toggle's lit copy is drawn as by day, over the dimmed plate, and clearly lighter than
    // its unlit self.
    EXPECT_EQ(share_as_by_day(dark, day, toggle), 0);
    EXPECT_GT(share_as_by_day(lit, day, toggle), 0.4);
    EXPECT_GT(mean_brightness(lit, toggle), 2 * mean_brightness(dark, toggle));

    // By day the panel lights change nothing: the lit layer is the same pictures, and the host
    // adds no light of its own.
    EXPECT_EQ(drawn(c, "Masterbat", host::Sky::day).argb, day.argb);
}

TEST(Night, TheInstrumentBacklightLightsADialOnlyUnderThePanelLights) {
    // The AC LOAD meters' face: its marks glow at the backlight's level from the lit layer.
    host::Cockpit c;
    c.place("Acload");
    c.update();
    const host::Image im = drawn(c, "Acload", host::Sky::night);
    const Box face{"AC LOAD face", 0, 0, im.width, im.height};
    auto at = [&](u32 level, f64 panel_lights) {
        c.word("instrument_light_level") = level;
        c.set(TOKEN_PANEL_LIGHTS, panel_lights);
        c.update();
        return mean_brightness(drawn(c, "Acload", host::Sky::night), face);
    };
    const double off = at(0, 1), dim = at(1, 1), bright = at(2, 1);
    EXPECT_GT(dim, off + 2);
    EXPECT_GT(bright, dim + 2);
    // Without the panel lights the unlit layer's backlight is dimmed with the rest.
    EXPECT_LT(at(2, 0), bright - 2);
}

}  // namespace
