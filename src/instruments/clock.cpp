// The captain's clock: hour, minute and second hands on the host's clock, and its setting knob.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Clock");

f64 GAUGE_CALL clock_hand(ElementBase* e) { return finite_or(as<ElementNeedle>(e).source.value, 0); }

// 0 at the top and 59 a sixtieth short of a full turn; the hour hand goes round twice a day.
NeedleScalePoint sixty_scale[] = {{.x = 47, .y = 15, .value = 0}, {.x = 44, .y = 15, .value = 59}};
NeedleScalePoint hour_scale[] = {{.x = 47, .y = 23, .value = 0}, {.x = 35, .y = 26, .value = 11},
                                 {.x = 47, .y = 23, .value = 12}, {.x = 35, .y = 26, .value = 23}};

constexpr Needle hand(s32 id, Scale dial, u32 token, s32 length) {
    return Needle{.id = id, .x = 47, .y = 47, .pivot_x = length, .pivot_y = 2, .scale = dial, .show = clock_hand,
                  .token = token, .needle_word = 0, .flag_80 = false, .failures = NO_FAIL};
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    hand(P + 20, scale(sixty_scale), TOKEN_CLOCK_SECONDS, 32),
    hand(P + 30, scale(sixty_scale), TOKEN_CLOCK_MINUTES, 30),
    hand(P + 40, scale(hour_scale), TOKEN_CLOCK_HOURS, 22));

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

// The clock is the host's: the knob only asks it to step.
constexpr u32 knob_clicks = MOUSE_PRIMARY_CLICK | MOUSE_STEPPING;
constexpr auto areas = mouse(
    click_down({70, 80, 10, 14}, host_switch_click<EVENT_CLOCK_SET_DEC, SOUND_CLICK>, knob_clicks),
    click_up({80, 80, 10, 14}, host_switch_click<EVENT_CLOCK_SET_INC, SOUND_CLICK>, knob_clicks));

}  // namespace

CVT_GAUGE(Clock, chain, areas, panel_light_test);
