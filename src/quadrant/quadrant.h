// What the 2D quadrant and its virtual-cockpit copies share: the thrust lever's pictures and
// drag, the speed brake lever, the brake panel with its anti-skid test.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "frame/gauge.h"
#include "resources/pictures.h"

namespace cvt::quadrant {

// Eleven lever pictures over the host's 0 to 16384; a value on a band's upper edge keeps the
// band below it.
constexpr f64 thrust_band_tops[] = {2000, 4000, 6000, 8000, 10000, 12000, 14000, 15000, 16000};
constexpr u32 thrust_lever_frame(f64 v) {
    if (!(v > 1000) || v >= 17000) return 0;   // idle, the first 1000, beyond the range, NaN
    for (u32 f = 0; f < std::size(thrust_band_tops); ++f)
        if (v <= thrust_band_tops[f]) return f + 1;
    return 10;
}
static_assert(thrust_lever_frame(1500) == 1 && thrust_lever_frame(2000) == 1 && thrust_lever_frame(2000.5) == 2);
static_assert(thrust_lever_frame(4000.5) == 3 && thrust_lever_frame(16000) == 9 && thrust_lever_frame(16384) == 10);

// The lever in the past-take-off band, where it pushes the speed brake lever in.
constexpr bool retracts_speed_brake(f64 v) { return v > 15000 && v <= 16000; }

// Thrust from the pointer's height in the lever's area, (170 - y) x 74, held within the host's
// range: a pointer dragged above or below the area must not send a value the host refuses.
constexpr u32 thrust_from_pointer(s32 y) {
    long long v = (170LL - y) * 74;
    return v < 0 ? 0u : (v > 16384 ? 16384u : u32(v));
}
static_assert(thrust_from_pointer(0) == 12580 && thrust_from_pointer(150) == 1480 && thrust_from_pointer(-100) == 16384);

inline s32 pointer_y(const PixelPoint* at) { return at ? at->y : 0; }

// The flap lever's steps are the host's; the lever itself is silent.
template <u32 Event>
s32 GAUGE_CALL silent_key_click(PixelPoint*, u32) {
    send_key(Event);
    return 0;
}

// ---- speed brake lever (one word for both quadrants) -------------------------------------------
// Comes out only while in and with thrust lever 1 back from take-off thrust; the host's speed
// brake is toggled and the lever heard whatever the outcome.
inline void speedbrake_lever_click(f64 throttle1) {
    speedbrake_lever_out = speedbrake_lever_out == 0 && throttle1 < 15000 ? 1 : 0;
    send_key(EVENT_SPEED_BRAKE_TOGGLE);
    request(SOUND_SBRAKE);
}

// Thrust lever 1 advanced past 15000 with the lever out: the host's speed brake goes in, once.
// The lever is pushed in with it, so neither quadrant toggles the host again on the next update.
inline void speedbrake_retraction(HostVar& throttle1) {
    if (lookup(throttle1) > 15000 && speedbrake_lever_out == 1) {
        send_key(EVENT_SPEED_BRAKE_TOGGLE);
        speedbrake_lever_out = 0;
    }
}

inline f64 GAUGE_CALL speedbrake_lever_picture(ElementBase*) { return speedbrake_lever_out; }

// ---- brake panel ---------------------------------------------------------------------------------
// Hydraulic brake pressure: the pumps are not modelled, the dial reads system pressure on power.
inline f64 brake_pressure() { return battery_on == 1 ? 3200 : 0; }
inline f64 GAUGE_CALL brake_pressure_needle(ElementBase*) { return brake_pressure(); }

// One brake panel's anti-skid switch and its two-second test.
struct BrakePanel {
    u32& antiskid;
    u32 test_lit = 0;
    u32 test_end = 0;
    u32 test_now = 0;
    HostVar clock{.token = TOKEN_TIME_SECONDS};

    void run_test_timer() { PressTest{test_end, test_now}.step(test_lit, clock, 18); }
};

template <BrakePanel& B>
f64 GAUGE_CALL antiskid_switch_picture(ElementBase*) {
    B.run_test_timer();
    return B.test_lit == 1 ? 1 : B.antiskid;
}

template <BrakePanel& B>
f64 GAUGE_CALL antiskid_test_lamp(ElementBase*) {
    B.run_test_timer();
    return lamp(B.test_lit == 1);
}

// Degrees C x 10 from the brake's position; the test drives every needle to 120. A position on a
// band's edge reads the band below.
template <BrakePanel& B, int Low>
f64 GAUGE_CALL brake_temp_needle(ElementBase* e) {
    if (battery_on == 0) return 0;
    if (B.test_lit == 1) return 120;
    f64 v = lookup(as<ElementNeedle>(e).source);
    if (v > 30000) return 220;
    if (v > 10000) return 200;
    return Low;
}

// Primary: the switch, and the host's anti-skid with it. Secondary: the test, on the ground
// only (parking brake released, below 20 knots) and with the switch on.
template <BrakePanel& B>
s32 GAUGE_CALL antiskid_click(PixelPoint*, u32 flags) {
    if (flags & MOUSE_PRIMARY_CLICK) {
        B.antiskid = toggled(B.antiskid);
        send_key(EVENT_ANTISKID_TOGGLE);
    } else if (B.antiskid == 1 && lookup(TOKEN_PARKING_BRAKE) == 0.0 && lookup(TOKEN_IAS) < 20) {
        PressTest{B.test_end, B.test_now}.press(B.test_lit, B.clock, 2);
    }
    request(SOUND_KIPPCLICK);
    return 0;
}

inline NeedleScalePoint press_lower_scale[] = {{.x = 150, .y = 60, .value = 0}, {.x = 190, .y = 20, .value = 4000}};
inline NeedleScalePoint temp_lower_right_scale[] = {{.x = 250, .y = 20, .value = 300}, {.x = 250, .y = 60, .value = 0}};
inline NeedleScalePoint temp_lower_left_scale[] = {{.x = 200, .y = 60, .value = 0}, {.x = 200, .y = 20, .value = 300}};
inline NeedleScalePoint press_upper_scale[] = {{.x = 150, .y = 140, .value = 0}, {.x = 190, .y = 100, .value = 4000}};
inline NeedleScalePoint temp_upper_right_scale[] = {{.x = 250, .y = 100, .value = 300}, {.x = 250, .y = 140, .value = 0}};
inline NeedleScalePoint temp_upper_left_scale[] = {{.x = 200, .y = 140, .value = 0}, {.x = 200, .y = 100, .value = 300}};

// The brake panel's pictures, shared by the 2D quadrant and the virtual cockpit.
constexpr s32 BRAKE_PICTURES = pictures_of("Thleft");

// Face overlay, anti-skid switch and test lamp, the lower and upper pressure and temperature dials.
template <BrakePanel& B>
constexpr auto brake_panel_layer() {
    constexpr s32 P = BRAKE_PICTURES;
    return elements(
        Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
        Icon{.id = pictures::TOGGLE_SWITCH, .x = 20, .y = 200, .show = antiskid_switch_picture<B>,
             .token = TOKEN_ANTISKID},
        Icon{.id = P + 20, .x = 20, .y = 250, .show = antiskid_test_lamp<B>, .bright = true},   // amber
        Needle{.id = P + 30, .x = 170, .y = 40, .pivot_x = 20, .pivot_y = 2, .scale = scale(press_lower_scale),
               .show = brake_pressure_needle},
        Needle{.id = P + 40, .x = 225, .y = 40, .pivot_x = 20, .pivot_y = 2, .scale = scale(temp_lower_right_scale),
               .show = brake_temp_needle<B, 150>, .token = TOKEN_BRAKE_RIGHT},
        Needle{.id = P + 40, .x = 225, .y = 40, .pivot_x = 20, .pivot_y = 2, .scale = scale(temp_lower_left_scale),
               .show = brake_temp_needle<B, 150>, .token = TOKEN_BRAKE_LEFT},
        Needle{.id = P + 30, .x = 170, .y = 120, .pivot_x = 20, .pivot_y = 2, .scale = scale(press_upper_scale),
               .show = brake_pressure_needle},
        Needle{.id = P + 40, .x = 225, .y = 120, .pivot_x = 20, .pivot_y = 2, .scale = scale(temp_upper_right_scale),
               .show = brake_temp_needle<B, 160>, .token = TOKEN_BRAKE_RIGHT},
        Needle{.id = P + 40, .x = 225, .y = 120, .pivot_x = 20, .pivot_y = 2, .scale = scale(temp_upper_left_scale),
               .show = brake_temp_needle<B, 160>, .token = TOKEN_BRAKE_LEFT});
}

template <std::size_t A, std::size_t N>
constexpr std::array<ElementSpec, A + N> join(const std::array<ElementSpec, A>& a, const std::array<ElementSpec, N>& b) {
    std::array<ElementSpec, A + N> out{};
    for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
    for (std::size_t i = 0; i < N; ++i) out[A + i] = b[i];
    return out;
}

// ---- right quadrant's switches (the horizontal one shared with the virtual cockpit) -------------
constexpr s32 SWITCH_PICTURES = pictures_of("Thright");

template <u32& Switch>
f64 GAUGE_CALL switch_picture(ElementBase*) { return Switch; }

}  // namespace cvt::quadrant
