// Standby attitude indicator: the host's attitude, the pitch held within the sphere's travel.
#include "frame/gauge.h"

namespace {
using namespace cvt;

// Shifts and turns a sphere sprite by the host's pitch and bank and sets a bank needle over it. It
// keeps no state, takes no clicks and leaves the service calls to panel_light_test.
constexpr s32 P = pictures_of("Adisafe");

// A pitch of 60 shows as 45; without a valid value the sphere stands level.
f64 GAUGE_CALL standby_pitch(ElementBase* e) { return clamp_dial(as<ElementSprite>(e).source_y.value, -45, 45, 0); }

constexpr Fail ATTITUDE = fail(2, 8, 1);

constexpr auto layer = elements(
    // The sphere, its pivot its picture's middle, is tall enough to fill the opening at 45 degrees
    // of pitch either way, a pixel a degree.
    Sprite{.id = P + 10, .x = 11, .y = 11, .pivot_x = 40, .pivot_y = 83, .scale_y = 1, .scale_angle = -1,
           .show_y = standby_pitch, .token_y = TOKEN_ATTITUDE_PITCH, .token_angle = TOKEN_ATTITUDE_BANK,
           .failures = ATTITUDE},
    Needle{.id = P + 30, .x = 51, .y = 51, .pivot_x = 3, .pivot_y = 40, .token = TOKEN_BANK_POINTER,
           .needle_word = 0, .flag_80 = false, .failures = ATTITUDE});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Adisafe, chain, areas, panel_light_test);
