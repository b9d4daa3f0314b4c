// The anti-ice test button: an amber lamp lit for a test period counted in updates and scaled by
// the host's simulation rate. A string element whose text stays blank drives the count; the two
// test gauges differ only in their scale, their end and their blank text.
#pragma once

#include "frame/gauge.h"

namespace cvt::ice {

struct AntiIceTest {
    u32 active = 0;   // the lamp is lit while 1
    u32 count = 0;    // updates counted since the button started the test
    u32 rate = 0;     // twice the host's rate factor
    u32 level = 0;    // count x rate / scale
    u32 abort = 0;    // ends the test at the next update
};

struct TestPeriod {
    u32 scale;
    u32 end;            // the test ends when its level passes this
    const char* blank;
};

template <AntiIceTest& T, const TestPeriod& Period>
f64 GAUGE_CALL test_sequencer(ElementBase* e) {
    ElementString& s = as<ElementString>(e);
    f64 v = s.source_1.value;
    T.rate = to_u32(2 * s.source_2.value);
    if (T.active == 1 && T.abort == 0) {
        ++T.count;
    } else if (T.abort == 1) {
        T.count = 0;
        T.abort = 0;
        T.active = 0;
    } else {
        v = 0;
    }
    T.level = T.count * T.rate / Period.scale;   // the product keeps its low 32 bits
    if (T.level > Period.end) T = AntiIceTest{};
    put_text(e, Period.blank);
    return v;
}

// Frame 0 is the lit amber lamp.
template <AntiIceTest& T>
f64 GAUGE_CALL test_lamp(ElementBase*) { return T.active == 1 ? 0 : 1; }

// A press starts the test, a press while it runs ends it.
template <AntiIceTest& T>
s32 GAUGE_CALL test_button(PixelPoint*, u32) {
    const bool start = T.active == 0;
    T.active = start ? 1 : 0;
    T.abort = start ? 0 : 1;
    request(SOUND_CLICK);
    return 0;
}

template <AntiIceTest& T, const TestPeriod& Period>
constexpr auto test_layer(s32 lamp_picture) {
    return elements(
        Text{.x = 4, .y = 2, .width = 28, .height = 12, .show = test_sequencer<T, Period>, .max_length = 2,
             .colour = 0x000000, .font = "Quartz", .token = TOKEN_STRING_DRIVER, .token_2 = TOKEN_RATE_FACTOR,
             .dim_when_lit = true},
        Icon{.id = lamp_picture, .x = 8, .y = 2, .show = test_lamp<T>, .bright = true});
}

constexpr auto test_areas(MouseFunction button) { return mouse(click({6, 16, 24, 24}, button)); }

}  // namespace cvt::ice
