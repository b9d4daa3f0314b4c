// Flight recorder panel: the counter or the date on the display, the mode button, five
// thumbwheels, the recorder switch with its ON legend, and two lamps of the right quadrant's
// horizontal switch. Nothing here is sent to the host.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Flightrec");

constinit u32 recorder_display_mode = 0;   // 0 the counter, 1 the date
constinit u32 recorder_wheel_1 = 1;
constinit u32 recorder_wheel_2 = 6;
constinit u32 recorder_wheel_3 = 0;
constinit u32 recorder_wheel_4 = 1;
constinit u32 recorder_wheel_5 = 1;

bool showing_date() { return recorder_display_mode == 1; }

f64 GAUGE_CALL quadrant_lamp(ElementBase*) { return lamp(thright_horizontal_switch != 0); }
f64 GAUGE_CALL recorder_on_legend(ElementBase*) { return recorder_switch; }

template <u32& Wheel>
f64 GAUGE_CALL thumbwheel(ElementBase*) { return Wheel; }

f64 GAUGE_CALL counter_field(ElementBase* e) {
    f64 counter = as<ElementString>(e).source_1.value / 100;
    if (showing_date())
        put_text(e, " ");
    else
        put_number(e, "%05d", to_s32(counter));
    return counter;
}

f64 GAUGE_CALL day_field(ElementBase* e) {
    f64 day = as<ElementString>(e).source_1.value;
    if (showing_date())
        put_number(e, "%02d", to_s32(day));
    else
        put_text(e, " ");
    return day;
}

// The display shows the host's month plus one, and 13 as 01.
f64 GAUGE_CALL month_field(ElementBase* e) {
    f64 month = as<ElementString>(e).source_1.value + 1.0;
    if (!showing_date())
        put_text(e, " ");
    else if (month == 13.0)
        put_text(e, "01");
    else
        put_number(e, "%02d", to_s32(month));
    return month;
}

s32 GAUGE_CALL display_mode_click(PixelPoint*, u32) {
    recorder_display_mode = toggled(recorder_display_mode);
    return 0;
}

// Primary click turns the wheel down, any other click up; both stop at the ends.
template <u32& Wheel>
s32 GAUGE_CALL thumbwheel_click(PixelPoint*, u32 flags) {
    Wheel = (flags & MOUSE_PRIMARY_CLICK) ? step_down(Wheel) : step_up(Wheel, 9);
    request(SOUND_CLICK);
    return 0;
}

s32 GAUGE_CALL recorder_switch_click(PixelPoint*, u32) {
    recorder_switch = toggled(recorder_switch);
    return 0;
}

constexpr Icon wheel(s32 x, ElementCallback digit) {
    return Icon{.id = P + 40, .x = x, .y = 70, .frames = 10, .show = digit};
}

constexpr Text display(s32 x, ElementCallback text, u32 max_length, u32 token) {
    return Text{.x = x, .y = 20, .width = 50, .height = 20, .show = text, .max_length = max_length, .token = token};
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 160, .y = 14, .show = quadrant_lamp, .bright = true},
    Icon{.id = P + 10, .x = 10, .y = 14, .show = quadrant_lamp, .bright = true},
    Icon{.id = P + 20, .x = 150, .y = 100, .show = recorder_on_legend, .bright = true},   // ON
    wheel(20, thumbwheel<recorder_wheel_1>),
    wheel(44, thumbwheel<recorder_wheel_2>),
    wheel(68, thumbwheel<recorder_wheel_3>),
    wheel(92, thumbwheel<recorder_wheel_4>),
    wheel(116, thumbwheel<recorder_wheel_5>),
    display(73, counter_field, 5, TOKEN_RECORDER_NUMBER),
    display(100, day_field, 2, TOKEN_RECORDER_DAY),
    display(46, month_field, 2, TOKEN_RECORDER_MONTH));

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);
static_assert(lit_depth(layer) == 12);

constexpr u32 BOTH_CLICKS = MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK;

constexpr auto areas = mouse(
    click({150, 40, 30, 20}, display_mode_click),
    click({116, 70, 24, 24}, thumbwheel_click<recorder_wheel_5>, BOTH_CLICKS),
    click({92, 70, 24, 24}, thumbwheel_click<recorder_wheel_4>, BOTH_CLICKS),
    click({68, 70, 24, 24}, thumbwheel_click<recorder_wheel_3>, BOTH_CLICKS),
    click({44, 70, 24, 24}, thumbwheel_click<recorder_wheel_2>, BOTH_CLICKS),
    click({20, 70, 24, 24}, thumbwheel_click<recorder_wheel_1>, BOTH_CLICKS),
    click({150, 100, 36, 20}, recorder_switch_click));   // on its ON legend

}  // namespace

CVT_GAUGE(Flightrec, chain, areas, panel_light_test);
