// Mechanisms every gauge shares: the lit layer and its panel-light test, the face overlay,
// the press-to-test timer, digit drums, switch patterns and the shared bit test.
#pragma once

#include <cmath>
#include <cstddef>

#include "frame/convert.h"
#include "frame/host.h"

namespace cvt {

// ---- lit layer ----------------------------------------------------------------------------
// The head of a gauge's lit layer is known from its chain when the module is built: gauge.h
// keeps it in the gauge's element list, past the null that ends the list for the host (null
// itself for a gauge without a lit layer). Hiding the head hides the whole layer; no other flag
// changes.
constexpr u32 LIT_LAYER_SLOT = 2;
inline ElementBase* lit_layer_of(GaugeHeader* gauge) { return gauge->elements[LIT_LAYER_SLOT]; }

inline void lit_layer_hide(GaugeHeader* gauge) { lit_layer_of(gauge)->image_flags |= IMAGE_HIDE_TREE; }
inline void lit_layer_show(GaugeHeader* gauge) { lit_layer_of(gauge)->image_flags &= ~u32{IMAGE_HIDE_TREE}; }

// Only exactly 0.0 hides the lit layer.
inline void lit_layer_follow(GaugeHeader* gauge, u32 token) {
    HostVar lights{.token = token};
    if (lookup(lights) == 0.0)
        lit_layer_hide(gauge);
    else
        lit_layer_show(gauge);
}

// The standard gauge callback: at pre-update the lit layer follows the panel lights. One
// function serves every gauge.
template <u32 Token>
void GAUGE_CALL panel_light_test_on(GaugeHeader* gauge, u32 service, u32) {
    if (service == SERVICE_PRE_UPDATE) lit_layer_follow(gauge, Token);
}
constexpr GaugeCallback panel_light_test = panel_light_test_on<TOKEN_PANEL_LIGHTS>;

// ---- face overlay ---------------------------------------------------------------------------
f64 GAUGE_CALL face_overlay_frame(ElementBase*);

// ---- press-to-test timer --------------------------------------------------------------------
// A lit flag per lamp and an end and a last clock reading, in whole seconds of the host clock.
struct PressTest {
    u32& end;
    u32& now;

    void press(u32& lit, HostVar& clock, u32 duration) {
        start(clock, duration);
        lit = 1;
    }
    void step(u32& lit, HostVar& clock, u32 guard) {
        if (ended(clock, guard)) lit = 0;
    }
    // The window alone, for a spring-loaded switch that falls back when it closes.
    void start(HostVar& clock, u32 duration) {
        now = to_u32(lookup(clock));
        end = now + duration;
    }
    // `end - guard > now` catches a clock that ran back; it wraps below `guard` seconds on purpose.
    bool ended(HostVar& clock, u32 guard) {
        now = to_u32(lookup(clock));
        return now > end || end - guard > now;
    }
};

// A press on a press-to-test lamp: the lamp's flag and the timer's end, no sound.
template <PressTest& Test, u32& Lit, HostVar& Clock, u32 Duration = 2>
s32 GAUGE_CALL press_to_test(PixelPoint*, u32) {
    Test.press(Lit, Clock, Duration);
    return 0;
}

// ---- digit drums ----------------------------------------------------------------------------
constexpr u32 bcd_digit(u32 bcd, u32 k) { return (bcd >> (4 * k)) & 0xF; }

// Leading digit of the group above 10^n: (v - fmod(v, 10^n)) / 10^n, then its last digit. A
// host value that is not finite leaves the drum at 0.
inline f64 decimal_digit(f64 v, int n) {
    v = finite_or(v, 0);
    f64 p = std::pow(10.0, n);
    return fast_fmod((v - fast_fmod(v, p)) / p, 10.0);
}

// ---- switch patterns ------------------------------------------------------------------------
constexpr u32 toggled(u32 s) { return s == 0 ? 1 : 0; }

// Three-position toggle: from the centre to the area's position, from anywhere else back to 0.
constexpr u32 three_position(u32 s, u32 area_position) { return s == 0 ? area_position : 0; }

// Its click on one area, for a toggle of the library's own: no key event.
template <u32& Word, u32 Position>
s32 GAUGE_CALL three_position_click(PixelPoint*, u32) {
    Word = three_position(Word, Position);
    request(SOUND_KIPPCLICK);
    return 0;
}

// Lever stepped by one area through `states` states.
constexpr u32 stepped(u32 s, u32 states) { return s + 1 >= states ? 0 : s + 1; }

// Selector with a decrease and an increase area, stopping at both ends.
constexpr u32 step_down(u32 s, u32 lowest = 0) { return s > lowest ? s - 1 : lowest; }
constexpr u32 step_up(u32 s, u32 highest) { return s < highest ? s + 1 : highest; }

// Guarded switch: on only while the guard is open and the switch is off.
constexpr u32 guarded_click(u32 sw, u32 guard) { return guard == 1 && sw == 0 ? 1 : 0; }
inline u32 guarded_show(u32& sw, u32 guard) {
    if (guard == 0) sw = 0;
    return sw;
}

// Guarded lever stepped by one area: steps only while its guard is open, else falls back to 0.
constexpr u32 guarded_stepped(u32 s, u32 guard, u32 states) { return guard == 1 && s < states - 1 ? s + 1 : 0; }

// A picture showing a word of the cockpit's own as its frame.
template <u32& Word>
f64 GAUGE_CALL shows(ElementBase*) { return Word; }

// A switch the host keeps and no state word mirrors: the click sends its event and sounds.
template <u32 Event, SoundId Sound = SOUND_KIPPCLICK, u32 Value = 0>
s32 GAUGE_CALL host_switch_click(PixelPoint*, u32) {
    send_key(Event, Value);
    request(Sound);
    return 0;
}
// A switch whose state the library keeps: the click flips it and, where the host has a use for
// it, sends the host's event (0: none).
template <u32& Word, u32 Event = 0, SoundId Sound = SOUND_KIPPCLICK>
s32 GAUGE_CALL toggle_click(PixelPoint*, u32) {
    Word = toggled(Word);
    if constexpr (Event != 0) send_key(Event, 0);
    request(Sound);
    return 0;
}
// A knob that steps a value the host keeps (a selected heading, altitude, speed).
template <u32 Event, u32 Value>
constexpr MouseFunction host_knob_step = host_switch_click<Event, SOUND_CLICK, Value>;

// A knob the host keeps, stepped by one key event with its value on each click.
template <u32 Event, u32 Value, SoundId Sound = SOUND_CLICK>
s32 GAUGE_CALL host_knob_click(PixelPoint*, u32) {
    send_key(Event, Value);
    request(Sound);
    return 0;
}

// Lamps: frame 1 when on, 0 when off.
constexpr f64 lamp(bool on) { return on ? 1.0 : 0.0; }
// Lamps whose lit picture is frame 0 (the amber press-to-test lamps): frame 0 when on, 1 off.
constexpr f64 lamp_lit_at_0(bool on) { return on ? 0.0 : 1.0; }

// A table read at a state word: an index past its end reads the last entry.
template <typename T, std::size_t N>
constexpr T table_at(const T (&table)[N], u32 index) { return table[index < N ? index : N - 1]; }

// ---- shared bit test ------------------------------------------------------------------------
u32 GAUGE_CALL host_var_bit_test(HostVar var, u32 mask);

// ---- texts ----------------------------------------------------------------------------------
// Into the host's text buffer: never more than the element's maximum length and the terminator,
// nothing while the host has given no buffer.
void put_text(ElementBase* e, const char* text);
// A number in the element's format ("%02d", "%03d"), clamped to the values that fit the field.
void put_number(ElementBase* e, const char* format, s32 value);

// ---- element access -------------------------------------------------------------------------
template <typename Record>
inline Record& as(ElementBase* e) { return *reinterpret_cast<Record*>(e); }

// Decimal drum callbacks on the drum's own variable (refreshed by the host in its record): the
// digit above 10^N, or the last N digits with their fraction, so that drum alone rolls.
template <int N>
f64 GAUGE_CALL drum_digit(ElementBase* e) { return decimal_digit(as<ElementMovingImage>(e).source_y.value, N); }
template <int N>
f64 GAUGE_CALL drum_rolling(ElementBase* e) {
    return fast_fmod(finite_or(as<ElementMovingImage>(e).source_y.value, 0), std::pow(10.0, N));
}

}  // namespace cvt
