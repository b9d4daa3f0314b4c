// Flap position dial of the captain's panel (UP, 6, 11, 18, 25, 42), and the first officer's
// flap callouts: he calls each setting as the flaps move into its band.
#include <cstdint>

#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Flapind");

// The flap position, truncated, at the last install or post-update.
constinit s32 flaps_last = 0;

// Bands of the truncated position, strict bounds; positions 1 to 2730 and the bounds themselves
// call nothing.
struct Callout {
    std::int64_t above, below;
    SoundId sound;
};
constexpr Callout callouts[] = {
    {-1, 1, SOUND_FLAPS00},
    {2730, 5460, SOUND_FLAPS06},
    {5460, 8190, SOUND_FLAPS11},
    {8190, 10920, SOUND_FLAPS18},
    {10920, 13650, SOUND_FLAPS25},
    {13650, INT64_MAX, SOUND_FLAPS42},
};

s32 flap_position() { return to_s32(lookup(TOKEN_FLAPS)); }

// Called on every update in which the position has changed, so a callout is asked again while
// the flaps keep moving inside a band; the sound manager drops it while it still plays.
void call_flaps(s32 f) {
    if (f == flaps_last || fo_callouts_enabled != 1) return;
    for (const Callout& c : callouts)
        if (c.above < f && f < c.below) request(c.sound);
}

void GAUGE_CALL flap_gauge(GaugeHeader* gauge, u32 service, u32 extra);

f64 GAUGE_CALL flap_needle(ElementBase* e) { return finite_or(as<ElementNeedle>(e).source.value, 0); }

NeedleScalePoint flap_scale[] = {
    {.x = 9, .y = 35, .value = 0},      {.x = 14, .y = 20, .value = 3277},  {.x = 27, .y = 10, .value = 6554},
    {.x = 43, .y = 10, .value = 9831},  {.x = 56, .y = 20, .value = 13108}, {.x = 61, .y = 35, .value = 16384}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 35, .y = 35, .pivot_x = 24, .pivot_y = 2, .scale = scale(flap_scale),
           .show = flap_needle, .token = TOKEN_FLAPS});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

// The previous position is renewed whatever the callouts did, so switching them on does not
// call the present setting.
void GAUGE_CALL flap_gauge(GaugeHeader* gauge, u32 service, u32 extra) {
    switch (service) {
        case SERVICE_PRE_UPDATE: panel_light_test(gauge, service, extra); break;
        case SERVICE_INSTALL: flaps_last = flap_position(); break;
        case SERVICE_POST_UPDATE: {
            const s32 f = flap_position();
            call_flaps(f);
            flaps_last = f;
            break;
        }
        default: break;
    }
}

}  // namespace

CVT_GAUGE(Flapind, chain, areas, flap_gauge);
