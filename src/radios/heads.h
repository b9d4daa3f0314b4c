// What the NAV and COM control heads share: the two frequency windows with their drums, covers
// and FAIL flags, and the spring-loaded transfer switch that swaps active and standby.
#pragma once

#include "frame/gauge.h"

namespace cvt::radios {

// One BCD digit of the drum's own frequency, k = 3 for the leftmost drum down to 0 for the last.
template <u32 K>
f64 GAUGE_CALL bcd_drum(ElementBase* e) {
    return bcd_digit(low_bits(as<ElementMovingImage>(e).source_y), K);
}

// The last drum of a window also turns on x, by its own record, which names no host variable.
inline f64 GAUGE_CALL drum_x(ElementBase* e) { return as<ElementMovingImage>(e).source_x.value; }

// The leading 1 of a frequency is not in the host's BCD value: an icon shows it.
inline f64 GAUGE_CALL leading_one(ElementBase*) { return lamp(avionics_power == 1); }
inline f64 GAUGE_CALL window_cover(ElementBase*) { return lamp(avionics_power == 0); }

// Pictures of a head's block from P + 10 on; the gauge's own pictures follow from P + 60.
enum : s32 { LEADING_ONE = 10, WHOLE_STRIP = 20, FRACTION_STRIP = 30, WINDOW_COVER = 40, FAIL_FLAG = 50 };

constexpr s32 DRUM_PITCH = 14;
constexpr s32 DECIMAL_GAP = 6;
constexpr s32 WINDOW_WIDTH = 12 + 4 * DRUM_PITCH + DECIMAL_GAP;

constexpr MovingImage drum(s32 id, s32 x, s32 y, u32 token, ElementCallback digit, Fail failures,
                           ElementCallback turn_x = nullptr) {
    return MovingImage{.id = id, .x = x, .y = y, .max_y = 9, .show_x = turn_x, .show_y = digit,
                       .token_y = token, .failures = failures};
}

// Drums of one window, left to right: the two before the decimal point on one strip, the two
// after it on another.
constexpr std::array<ElementSpec, 4> window_drums(s32 p, s32 x, s32 y, u32 token, Fail failures,
                                                  s32 pitch = DRUM_PITCH, s32 gap = DECIMAL_GAP) {
    return elements(drum(p + WHOLE_STRIP, x + 12, y, token, bcd_drum<3>, failures),
                    drum(p + WHOLE_STRIP, x + 12 + pitch, y, token, bcd_drum<2>, failures),
                    drum(p + FRACTION_STRIP, x + 12 + 2 * pitch + gap, y, token, bcd_drum<1>, failures),
                    drum(p + FRACTION_STRIP, x + 12 + 3 * pitch + gap, y, token, bcd_drum<0>, failures, drum_x));
}

template <std::size_t A, std::size_t B>
constexpr std::array<ElementSpec, A + B> join(const std::array<ElementSpec, A>& a,
                                              const std::array<ElementSpec, B>& b) {
    std::array<ElementSpec, A + B> out{};
    for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
    for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
    return out;
}

// A narrow head sets its drums closer: `pitch` apart, `gap` more at the decimal point.
struct WindowsAt {
    s32 active_x, standby_x, y;
    s32 pitch = DRUM_PITCH, gap = DECIMAL_GAP;
};
constexpr s32 window_width(WindowsAt at) { return 12 + 3 * at.pitch + at.gap + DRUM_PITCH; }   // the last drum whole

// Standby window (leading 1, drums), active window, the covers, then the FAIL flags, which the
// host draws from its battery master (0 shows the flag) and which stay dim in the lit layer.
constexpr std::array<ElementSpec, 14> frequency_windows(s32 p, WindowsAt at, u32 active, u32 standby,
                                                        Fail drum_failures = FAIL_3) {
    auto one = [&](s32 x) { return Icon{.id = p + LEADING_ONE, .x = x + 2, .y = at.y, .show = leading_one}; };
    auto cover = [&](s32 x) { return Icon{.id = p + WINDOW_COVER, .x = x, .y = at.y, .show = window_cover}; };
    auto fail_flag = [&](s32 x) {
        return Icon{.id = p + FAIL_FLAG, .x = x, .y = at.y, .token = TOKEN_BATTERY_MASTER, .dim_when_lit = true};
    };
    return join(join(join(elements(one(at.standby_x)), window_drums(p, at.standby_x, at.y, standby, drum_failures, at.pitch, at.gap)),
                     join(elements(one(at.active_x)), window_drums(p, at.active_x, at.y, active, drum_failures, at.pitch, at.gap))),
                elements(cover(at.standby_x), cover(at.active_x), fail_flag(at.standby_x), fail_flag(at.active_x)));
}

// Thrown from the click until the whole second of the host clock passes the end, two seconds on;
// a clock that runs back more than a second springs it at once. The host swaps the frequencies.
template <u32& Thrown, u32& End, u32& Now, HostVar& Clock, u32 Event>
struct TransferSwitch {
    static f64 GAUGE_CALL picture(ElementBase*) {
        PressTest{End, Now}.step(Thrown, Clock, 3);
        return lamp(Thrown == 1);
    }
    static s32 GAUGE_CALL click(PixelPoint*, u32) {
        PressTest{End, Now}.press(Thrown, Clock, 2);
        send_key(Event);
        request(SOUND_KIPPCLICK);
        return 0;
    }
};

// The VOR and ILS test controls, one state for the three NAV heads.
inline f64 GAUGE_CALL ils_test_picture(ElementBase*) { return ils_test_switch; }
inline f64 GAUGE_CALL vor_test_light(ElementBase*) { return vor_test_switch; }

inline s32 GAUGE_CALL vor_test_click(PixelPoint*, u32) {
    vor_test_switch = toggled(vor_test_switch);
    request(SOUND_CLICK);
    return 0;
}

template <u32 Position>
s32 GAUGE_CALL ils_test_click(PixelPoint*, u32) {
    ils_test_switch = three_position(ils_test_switch, Position);
    request(SOUND_CLICK);
    return 0;
}

// Starts the receiver's test on the head's transfer timer words; the RMI's DME window runs it
// out and clears the flag. The button makes no sound.
template <u32& Active, u32& End, u32& Now, HostVar& Clock>
s32 GAUGE_CALL nav_test_click(PixelPoint*, u32) {
    PressTest{End, Now}.press(Active, Clock, 2);
    return 0;
}

// ---- the two wide NAV heads, one layout on either receiver ----------------------------------
// Pictures of their own: the ILS test switch at P + 60, the VOR test light at P + 70, the
// transfer switch at P + 80.
constexpr auto wide_nav_layer(s32 p, u32 active, u32 standby, ElementCallback transfer, bool vor_glows) {
    return join(join(elements(Icon{.id = p + 60, .x = 170, .y = 70, .frames = 3, .show = ils_test_picture},
                              Icon{.id = p + 70, .x = 20, .y = 72, .show = vor_test_light, .bright = vor_glows}),
                     frequency_windows(p, {.active_x = 14, .standby_x = 116, .y = 14}, active, standby)),
                elements(Icon{.id = p + 80, .x = 96, .y = 14, .show = transfer, .token = TOKEN_STRING_DRIVER}));
}

// Knob events: left pair (under the active window) decrease, increase; right pair the same.
struct KnobEvents {
    MouseFunction left_dec, left_inc, right_dec, right_inc;
};
template <u32 LeftDec, u32 LeftInc, u32 RightDec, u32 RightInc>
constexpr KnobEvents knobs{host_switch_click<LeftDec, SOUND_CLICK>, host_switch_click<LeftInc, SOUND_CLICK>,
                           host_switch_click<RightDec, SOUND_CLICK>, host_switch_click<RightInc, SOUND_CLICK>};

constexpr auto wide_nav_areas(MouseFunction transfer, KnobEvents k, MouseFunction nav_test) {
    return mouse(click({96, 14, 24, 24}, transfer),
                 click_down({20, 44, 30, 24}, k.left_dec),
                 click_up({50, 44, 30, 24}, k.left_inc),
                 click_down({122, 44, 30, 24}, k.right_dec),
                 click_up({152, 44, 30, 24}, k.right_inc),
                 click({20, 72, 36, 20}, vor_test_click),
                 click({70, 72, 36, 20}, nav_test),
                 click({170, 70, 24, 12}, ils_test_click<1>),
                 click({170, 82, 24, 12}, ils_test_click<2>));
}

}  // namespace cvt::radios
