// Automatic cabin announcements: welcome, safety, climb, descent, final approach and after
// landing, each after its condition has held for a number of updates. Draws nothing.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Cvsnd");

// Updates counted while an announcement's condition holds; back to 0 only on its own reset.
constinit u32 announce_welcome_count = 0;
constinit u32 announce_safety_count = 0;
constinit u32 announce_climb_count = 0;
constinit u32 announce_descent_count = 0;
constinit u32 announce_final_count = 0;
constinit u32 announce_rollout_count = 0;

HostVar on_ground_var{.token = TOKEN_ON_GROUND};
HostVar altitude_var{.token = TOKEN_ALTITUDE};
HostVar vertical_speed_var{.token = TOKEN_VERTICAL_SPEED};   // the host's raw units
HostVar flaps_var{.token = TOKEN_FLAPS};                     // 0 up to 16383 fully down
HostVar gear_nose_var{.token = TOKEN_GEAR_NOSE};             // 0 up to 16383 down

bool on_ground() { return to_s32(lookup(on_ground_var)) == 1; }

struct Announcement {
    const u32& count;
    u32 number;
    SoundId sound;
};
constexpr Announcement schedule[] = {
    {announce_welcome_count, 400, SOUND_CCWELCOME},
    {announce_safety_count, 200, SOUND_CCSAFETY},
    {announce_climb_count, 300, SOUND_CCCLIMB},
    {announce_descent_count, 250, SOUND_CCDESCENT},
    {announce_final_count, 100, SOUND_CCFINAL},
    {announce_rollout_count, 600, SOUND_CCROLLOUT},
};

// Stands before the counters in the chain, so it sees them as the last update left them: the
// request comes once, in the update after a counter reached its number. The picture has one
// frame, so frame 0 whatever the switch.
f64 GAUGE_CALL announce_trigger(ElementBase*) {
    if (auto_announcements_enabled == 1)
        for (const Announcement& a : schedule)
            if (a.count == a.number) request(a.sound);
    return 0;
}

// Blanks the text and steps the counter; the value returned is not drawn.
f64 count_updates(ElementBase* e, u32& count, bool counting, bool reset) {
    put_text(e, "  ");
    if (auto_announcements_enabled == 1 && counting)
        ++count;
    else if (reset)
        count = 0;
    else
        return 0;
    return clamp_dial(as<ElementString>(e).source_1.value, 0, 740, 0);
}

f64 GAUGE_CALL announce_rollout_timer(ElementBase* e) {
    f64 flaps = lookup(flaps_var);
    return count_updates(e, announce_rollout_count, on_ground() && flaps > 13000, flaps == 0.0);
}

f64 GAUGE_CALL announce_final_timer(ElementBase* e) {
    f64 vertical_speed = lookup(vertical_speed_var);
    f64 nose_gear = lookup(gear_nose_var);
    return count_updates(e, announce_final_count, vertical_speed < -200 && nose_gear > 13000, nose_gear == 0.0);
}

f64 GAUGE_CALL announce_descent_timer(ElementBase* e) {
    f64 altitude = lookup(altitude_var);
    f64 vertical_speed = lookup(vertical_speed_var);
    return count_updates(e, announce_descent_count,
                         altitude > 7000 && altitude < 8000 && vertical_speed < -300 && sign_seatbelt_switch == 1,
                         vertical_speed == 0.0);
}

f64 GAUGE_CALL announce_climb_timer(ElementBase* e) {
    f64 altitude = lookup(altitude_var);
    f64 vertical_speed = lookup(vertical_speed_var);
    return count_updates(e, announce_climb_count, altitude > 5300 && vertical_speed > 300, vertical_speed == 0.0);
}

f64 GAUGE_CALL announce_safety_timer(ElementBase* e) {
    f64 flaps = lookup(flaps_var);
    return count_updates(e, announce_safety_count,
                         on_ground() && cabin_door_unlocked == 0 && flaps > 0 && flaps < 4200,
                         cabin_door_unlocked == 1);
}

f64 GAUGE_CALL announce_welcome_timer(ElementBase* e) {
    return count_updates(e, announce_welcome_count,
                         on_ground() && cabin_door_unlocked == 1 && sign_seatbelt_switch == 1,
                         cabin_door_unlocked == 0);
}

constexpr Text timer(ElementCallback fn) {
    return Text{.width = 46, .height = 16, .show = fn, .max_length = 3, .colour = 0, .font = "ARIAL",
                .token = TOKEN_STRING_DRIVER, .failures = NO_FAIL};
}

constexpr auto layer = elements(
    Icon{.id = P, .frames = 1, .show = announce_trigger, .switch_type = 0},   // the background's black picture
    timer(announce_rollout_timer),
    timer(announce_final_timer),
    timer(announce_descent_timer),
    timer(announce_climb_timer),
    timer(announce_safety_timer),
    timer(announce_welcome_timer));

constexpr auto chain = unlit_only(background(P), layer);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Cvsnd, chain, areas, nullptr);
