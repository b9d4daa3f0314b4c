// Captain's airspeed indicator: IAS pointer, barber pole, turning disk, four bugs set on the
// bezel and the autopilot's speed bug with its knob. The pointer also drives the first
// officer's take-off callouts.
#include "frame/gauge.h"

namespace {
using namespace cvt;

// Places the speed needles on one uneven scale, all through callbacks that return knots. The IAS
// needle's callback also runs the take-off callouts, with the same clamped speed it draws. The
// four bezel bugs are words of this file, changed by clicks and read back by their needles. The
// autopilot's bug belongs to the host: its knob sends key events and the needle shows whatever
// speed the host then reports.
constexpr s32 P = pictures_of("Airspeed");

// Knots, for every placement of the gauge.
constinit u32 asi_bug_1 = 80;
constinit u32 asi_bug_2 = 135;
constinit u32 asi_bug_3 = 145;
constinit u32 asi_bug_4 = 215;

HostVar disk{.token = TOKEN_ASI_DISK};
HostVar flaps{.token = TOKEN_FLAPS};           // 0 up to 16383
HostVar throttle1{.token = TOKEN_THROTTLE1};   // 0 up to 16384

// Take-off callouts by flap setting; the windows are open, so a callout repeats while the speed
// stays inside its window.
struct TakeOffCallout {
    SoundId sound;
    // Flaps are in the host's raw units and speeds in knots.
    f64 flaps_above, flaps_below, speed_above, speed_below;
};
// With flaps at 5000, V1 is called around 140 kt and rotate around 144. Flaps at exactly 6500 or
// 9800 match no V1 or rotate row, and from 10000 up nothing is called, not even 80 kt.
constexpr TakeOffCallout take_off_callouts[] = {
    {SOUND_80KTS, -INFINITY, 10000, 78, 82},
    {SOUND_V1, 3250, 6500, 139, 141},
    {SOUND_ROTATE, 3250, 6500, 143, 145},
    {SOUND_V1, 6500, 9800, 129, 131},
    {SOUND_ROTATE, 6500, 9800, 133, 135},
    {SOUND_V1, 9800, 10000, 125, 128},
    {SOUND_ROTATE, 9800, 10000, 130, 132},
};

void take_off_callouts_at(f64 ias) {
    f64 f = lookup(flaps);
    f64 t = lookup(throttle1);
    if (fo_callouts_enabled != 1) return;
    // Throttle 1 must stand above 10000 of 16384, about 61 %, so rolling out through 80 kt at low
    // thrust is silent. The loop does not stop at a match, but no two rows overlap in both flaps
    // and speed, so one pass requests at most one sound. Keep that when adding rows.
    for (const TakeOffCallout& c : take_off_callouts)
        if (c.flaps_above < f && f < c.flaps_below && c.speed_above < ias && ias < c.speed_below && t > 10000)
            request(c.sound);
}

f64 GAUGE_CALL asi_needle(ElementBase* e) {
    // Without a valid speed this is 0, which lies outside every callout window.
    f64 ias = clamp_dial(as<ElementNeedle>(e).source.value, 0, 430, 0);
    take_off_callouts_at(ias);
    return ias;
}

// The host's value is in 128ths of a knot: 44800 gives 350 kt. No value puts the pole at its lower
// limit, 60.
f64 GAUGE_CALL barber_pole(ElementBase* e) { return clamp_dial(as<ElementNeedle>(e).source.value / 128, 60, 430, 60); }

// The speed command test parks the bug at 145 kt.
f64 GAUGE_CALL speed_bug(ElementBase* e) {
    // Only the needle is overridden; the host's selected speed is left as it is.
    if (speed_cmd_test == 1) return 145;
    return clamp_dial(as<ElementNeedle>(e).source.value, 0, 430, 0);
}

f64 GAUGE_CALL asi_disk(ElementBase*) { return finite_or(lookup(disk) / 20.48, 0); }

// A bug stepped past the dial's 430 kt comes back to it here.
template <u32& Bug>
f64 GAUGE_CALL bug_needle(ElementBase*) {
    // A click at 430 stores 435, and the next pass of this callback writes 430 back.
    if (Bug > 430) Bug = 430;
    return Bug;
}

// Up 5 kt, to at most 450; otherwise, with the other button, down 5 to at least 60.
template <u32& Bug>
s32 GAUGE_CALL bug_click(PixelPoint*, u32 flags) {
    // The primary button wins if both flags are set. Going down, the limit is tested before
    // subtracting, so 62 becomes 60 and the unsigned value cannot wrap.
    if (flags & MOUSE_PRIMARY_CLICK)
        Bug = Bug + 5 > 450 ? 450 : Bug + 5;
    else if (flags & MOUSE_SECONDARY_CLICK)
        Bug = Bug < 65 ? 60 : Bug - 5;
    return 0;
}

s32 GAUGE_CALL speed_dec(PixelPoint*, u32) {
    send_key(EVENT_AP_SPEED_DEC, 0);
    return 0;
}
s32 GAUGE_CALL speed_inc(PixelPoint*, u32) {
    send_key(EVENT_AP_SPEED_INC, 0);
    return 0;
}

// Spacing is 10 kt from 60 to 300 and wider outside that. The callbacks clamp to this table's
// upper end, 430, so change the limits there along with the last point.
NeedleScalePoint asi_scale[] = {
    {.x = 80, .y = 22, .value = 0},    {.x = 90, .y = 25, .value = 60},   {.x = 99, .y = 30, .value = 70},
    {.x = 107, .y = 37, .value = 80},  {.x = 114, .y = 45, .value = 90},  {.x = 118, .y = 54, .value = 100},
    {.x = 121, .y = 65, .value = 110}, {.x = 121, .y = 75, .value = 120}, {.x = 119, .y = 86, .value = 130},
    {.x = 115, .y = 95, .value = 140}, {.x = 108, .y = 104, .value = 150}, {.x = 101, .y = 111, .value = 160},
    {.x = 92, .y = 117, .value = 170}, {.x = 82, .y = 120, .value = 180}, {.x = 71, .y = 121, .value = 190},
    {.x = 60, .y = 120, .value = 200}, {.x = 50, .y = 117, .value = 210}, {.x = 41, .y = 111, .value = 220},
    {.x = 34, .y = 104, .value = 230}, {.x = 27, .y = 95, .value = 240},  {.x = 23, .y = 86, .value = 250},
    {.x = 21, .y = 75, .value = 260},  {.x = 21, .y = 65, .value = 270},  {.x = 24, .y = 54, .value = 280},
    {.x = 28, .y = 45, .value = 290},  {.x = 35, .y = 37, .value = 300},  {.x = 43, .y = 30, .value = 350},
    {.x = 52, .y = 25, .value = 400},  {.x = 62, .y = 22, .value = 430},
};

constexpr Fail ASI = fail(2, 6, 1);

// Pointers reach the scale; the bugs stand on the bezel outside it. The bugs and the barber pole
// carry no needle word; the IAS pointer, the one needle that shows the airspeed itself, does.
constexpr Needle on_dial(s32 id, ElementCallback show, u32 token = 0, s32 length = 50, s32 needle_word = 0) {
    return Needle{.id = id, .x = 71, .y = 71, .pivot_x = length, .pivot_y = 3, .scale = scale(asi_scale),
                  .show = show, .token = token, .needle_word = needle_word, .failures = ASI};
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Sprite{.id = P + 20, .x = 43, .y = 43, .pivot_x = 28, .pivot_y = 28, .scale_angle = 0.2, .show_angle = asi_disk,
           .token_angle = TOKEN_ASI_DISK, .failures = ASI},
    on_dial(P + 40, speed_bug, TOKEN_AP_AIRSPEED_SELECT, 63),
    on_dial(P + 50, bug_needle<asi_bug_4>, 0, 63),
    on_dial(P + 50, bug_needle<asi_bug_3>, 0, 63),
    on_dial(P + 50, bug_needle<asi_bug_2>, 0, 63),
    on_dial(P + 50, bug_needle<asi_bug_1>, 0, 63),
    on_dial(P + 60, barber_pole, TOKEN_MAX_SPEED),
    on_dial(P + 70, asi_needle, TOKEN_IAS, 50, 1));

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr u32 BUG_CLICKS = MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK | MOUSE_STEPPING;
constexpr auto areas = mouse(
    group({0, 0, 20, 20}, tooltip("Set Airspeed Bug 1"), click({0, 0, 20, 20}, bug_click<asi_bug_1>, BUG_CLICKS)),
    group({122, 0, 20, 20}, tooltip("Set Airspeed Bug 2"), click({0, 0, 20, 20}, bug_click<asi_bug_2>, BUG_CLICKS)),
    group({0, 122, 20, 20}, tooltip("Set Airspeed Bug 3"), click({0, 0, 20, 20}, bug_click<asi_bug_3>, BUG_CLICKS)),
    group({122, 122, 20, 20}, tooltip("Set Airspeed Bug 4"), click({0, 0, 20, 20}, bug_click<asi_bug_4>, BUG_CLICKS)),
    group({51, 122, 20, 20}, tooltip_help(0x3071), click_down({0, 0, 20, 20}, speed_dec, MOUSE_PRIMARY_CLICK | MOUSE_STEPPING)),
    group({71, 122, 20, 20}, tooltip_help(0x3071), click_up({0, 0, 20, 20}, speed_inc, MOUSE_PRIMARY_CLICK | MOUSE_STEPPING)));

}  // namespace

CVT_GAUGE(Airspeed, chain, areas, panel_light_test);
