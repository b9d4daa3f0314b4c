// Pushback panel. MANUAL: three buttons drive the host's tug directly. AUTO: the pilot sets a
// distance, a heading and a turn angle and arms a straight, left or right push; each armed push
// counts updates (scaled by the simulation rate) into a progress, sends the tug's events at
// fixed progress values, blinks the arrows and shows its phase in the status window.
//
// The callbacks run in chain order and each sees the words as the ones before it left them:
// the pushes read the parking brake as the status window read it one update earlier, and the
// right push the tail headings of the update before.
#include "frame/gauge.h"

namespace {
using namespace cvt;

// Clicks change shared words and send some host events; the rest happens in the element callbacks
// at each update. The lamps and the status window take their timing from the progress of the
// pushes. A straight push ends by itself once past the set distance, while a side push goes on
// until the OK button starts its turn, and after the turn runs a second, short count. A count
// grows only with AUTO on, and the update after AUTO goes off sets all three counts back to zero.
constexpr s32 P = pictures_of("Pushback");
constexpr u32 ORANGE = 0x0476E8, WHITE = 0xFFFFFF, DARK = 0x020202;

// At most one of the two stays at 1 after an update, and both may be 0. The clicks clear the
// opposite word, and man_lamp and auto_lamp settle any clash left by a push that turned AUTO back
// on.
constinit u32 pushback_auto = 0, pushback_manual = 0;
constinit u32 pushback_set_distance = 0;   // progress units
// The clicks keep it from 0 to 360, both ends included, without wrapping from one to the other.
constinit u32 pushback_set_heading = 0;    // whole degrees
constinit u32 pushback_left_angle = 0, pushback_right_angle = 0;
constinit u32 pushback_turning = 0;
constinit u32 pushback_tail_left = 0, pushback_tail_right = 0;
constinit u32 pushback_left_target = 0, pushback_right_target = 0;   // not taken modulo 360
// These words are latches: an update in which no rule applies leaves the lamp as it was.
constinit u32 pushback_centre_arrow_lit = 0, pushback_left_arrow_lit = 0, pushback_right_arrow_lit = 0;
constinit u32 pushback_ok_lit = 1;
constinit f64 pushback_brake = 0.0;

// progress is derived again from count at each update, so changing progress alone does not last.
struct Push {
    u32 armed = 0, count = 0, progress = 0;
};
constinit Push back_push, left_push, right_push;

HostVar parking_brake{.token = TOKEN_PARKING_BRAKE};
HostVar eng1_n1{.token = TOKEN_ENG1_N1};
HostVar eng2_n1{.token = TOKEN_ENG2_N1};

bool manual() { return pushback_manual == 1; }
// The event is a toggle, so two calls in one update are two toggles, not a repeated command.
void tug() { send_key(EVENT_PUSHBACK_TOGGLE); }

// ---- readouts -------------------------------------------------------------------------------
void readout(ElementBase* e, const char* format, u32 value) {
    // MAN turns the readouts into dashes, three for a field of length 3 and two for the others, so
    // the text records must set max_length to match.
    if (manual())
        put_text(e, as<ElementString>(e).max_length == 3 ? "---" : "--");
    else
        put_number(e, format, to_s32(f64(value)));
}

// The comma runs the readout and then yields 0 as the callback's result; the next three do the
// same.
f64 GAUGE_CALL right_angle_readout(ElementBase* e) { return readout(e, "%02d", pushback_right_angle), 0; }
f64 GAUGE_CALL left_angle_readout(ElementBase* e) { return readout(e, "%02d", pushback_left_angle), 0; }
f64 GAUGE_CALL heading_readout(ElementBase* e) { return readout(e, "%03d", pushback_set_heading), 0; }
f64 GAUGE_CALL distance_readout(ElementBase* e) { return readout(e, "%02d", pushback_set_distance), 0; }

// Works out the opposite of the aircraft's heading for both turn directions and renews the two
// targets, so a changed heading or angle counts from the next update even during a turn. The left
// push runs later in the chain and sees the new values at once.
f64 GAUGE_CALL tail_heading_readout(ElementBase* e) {
    f64 h = as<ElementString>(e).source_1.value;
    // A heading of 90 gives 270 and one of 270 gives 90. Exactly 0, 180 or 360 matches no test and
    // leaves the previous tail heading standing.
    if (h > 0 && h < 180) pushback_tail_left = to_u32(h + 180);
    if (h > 180 && h < 360) pushback_tail_left = to_u32(h - 180);
    // The right-hand value comes from the heading already made whole, the left-hand one from the
    // fractional heading.
    s32 hi = to_s32(h);
    if (hi > 0 && hi < 180) pushback_tail_right = u32(hi + 180);
    if (hi > 180 && hi < 360) pushback_tail_right = u32(hi - 180);
    pushback_left_target = pushback_set_heading + pushback_left_angle;
    pushback_right_target = pushback_set_heading - pushback_right_angle;
    readout(e, "%03d", pushback_tail_left);
    return 0;
}

// ---- the three pushes -----------------------------------------------------------------------
void end_push(Push& p) {
    // Progress must go too: lamps and the status window later in the chain read it before
    // count_push derives it again.
    p.progress = 0;
    p.count = 0;
    p.armed = 0;
}

// Counting, the events common to all three, and the progress text. False: the count was kept.
bool count_push(ElementBase* e, Push& p) {
    ElementString& s = as<ElementString>(e);
    u32 rate = to_u32(2 * s.source_2.value);
    bool counted = true;
    // With AUTO on, a push that is not armed keeps its count, so arming it again resumes from
    // there. With AUTO off the count is cleared whether armed or not.
    if (p.armed == 1 && pushback_auto == 1)
        ++p.count;
    else if (pushback_auto == 0)
        p.count = 0;
    else
        counted = false;
    // Whole-number division: at a rate of 500, 20 updates make one unit, so a count of 41 gives
    // 20500 / 10000 = 2.
    p.progress = p.count * rate / 10000;
    if (p.progress > 20) tug();
    if (p.progress > pushback_set_distance) tug();
    return counted;
}

f64 finish_push(ElementBase* e, Push& p, bool counted) {
    // A set brake restarts the count, but progress keeps this update's value, so the readout falls
    // back one update later.
    if (pushback_brake > 0.0) p.count = 0;
    readout(e, "%02d", p.progress);
    // The driver token's value is returned when the count moved or was cleared, 0 when it was
    // kept.
    return counted ? as<ElementString>(e).source_1.value : 0;
}

// A distance of 25 is passed at progress 26. count_push has sent its events for that update before
// the push is cleared here, and auto_lamp, later in the chain, already shows AUTO off.
f64 GAUGE_CALL back_push_update(ElementBase* e) {
    bool counted = count_push(e, back_push);
    if (back_push.progress > pushback_set_distance) {
        end_push(back_push);
        pushback_auto = 0;
    }
    return finish_push(e, back_push, counted);
}

// The turn itself runs with AUTO off; once the tail reaches the target AUTO comes back and the
// push counts again to its end. The left push ends only with the tail exactly on the target.
f64 GAUGE_CALL left_push_update(ElementBase* e) {
    Push& p = left_push;
    bool counted = count_push(e, p);
    // start_turn switched AUTO off, which cleared the count, so the count resumed here begins at
    // 0.
    if (pushback_turning == 1 && p.armed == 1 && pushback_tail_left >= pushback_left_target) {
        tug();
        pushback_auto = 1;
    }
    // Progress moves in whole units, so the first test starts to hold at 7 and the second ends the
    // push at 9.
    if (pushback_tail_left == pushback_left_target && p.progress > 6) tug();
    if (pushback_tail_left == pushback_left_target && p.progress > 8) {
        tug();
        end_push(p);
        pushback_turning = 0;
        pushback_auto = 0;
    }
    return finish_push(e, p, counted);
}

// Mirrors the left push with a falling tail heading, hence <= at the target. The closing tests ask
// for the turn rather than an exact heading, so the tail may have moved past the target by then.
f64 GAUGE_CALL right_push_update(ElementBase* e) {
    Push& p = right_push;
    bool counted = count_push(e, p);
    if (pushback_turning == 1 && p.armed == 1 && pushback_tail_right <= pushback_right_target) {
        tug();
        pushback_auto = 1;
    }
    if (pushback_turning == 1 && p.progress > 6) tug();
    if (pushback_turning == 1 && p.progress > 8) {
        tug();
        end_push(p);
        pushback_turning = 0;
        pushback_auto = 0;
    }
    return finish_push(e, p, counted);
}

// ---- lamps and the status window ------------------------------------------------------------
// A side push also blinks the straight arrow while it runs.
void side_arrow(u32& lit, const Push& p, bool short_of_target) {
    // The lamp runs before its own push in the chain, so this is the progress of the update
    // before. Values 5 and 16 match neither of the first two rules and keep the lamp as it is.
    const u32 v = p.progress;
    if (p.armed == 1 && v > 2 && v < 5) lit = 1;
    if (p.armed == 1 && v > 5 && v < 16) lit = 0;
    // This relies on the old progress: on the first update after the OK click it still holds, say,
    // 26 against a distance of 25, and lights the arrow. The push then drops to 0, and the latch
    // keeps the arrow lit until the tail reaches its target.
    if (pushback_turning == 1 && v >= pushback_set_distance && short_of_target) lit = 1;
    if (pushback_turning == 1 && !short_of_target) lit = 0;
    if (manual()) lit = 0;
    if (p.armed == 1 && v > 16 && v < 18) pushback_centre_arrow_lit = 1;
    if (p.armed == 1 && v > 18 && v <= pushback_set_distance) pushback_centre_arrow_lit = 0;
}

f64 GAUGE_CALL right_arrow_lamp(ElementBase*) {
    // Short of the target means still above it on the right and still below it on the left.
    side_arrow(pushback_right_arrow_lit, right_push, pushback_tail_right > pushback_right_target);
    return pushback_right_arrow_lit;
}

f64 GAUGE_CALL left_arrow_lamp(ElementBase*) {
    side_arrow(pushback_left_arrow_lit, left_push, pushback_tail_left < pushback_left_target);
    return pushback_left_arrow_lit;
}

// Later rules override earlier ones: with a distance of 4, progress 4 first lights the lamp and
// then darkens it. Values 6, 16, 18 and 20 leave it unchanged unless the distance is reached, and
// with several pushes armed the last in the list wins.
f64 GAUGE_CALL straight_arrow_lamp(ElementBase*) {
    u32& lit = pushback_centre_arrow_lit;
    for (const Push* p : {&back_push, &left_push, &right_push}) {
        if (p->armed != 1) continue;
        const u32 v = p->progress;
        if (v > 2 && v < 6) lit = 1;
        if (v > 6 && v < 16) lit = 0;
        if (v > 16 && v < 18) lit = 1;
        if (v > 18 && v < 20) lit = 0;
        if (v > 20) lit = 1;
        if (v >= pushback_set_distance) lit = 0;
    }
    if (manual()) lit = 0;
    return lit;
}

// Goes dark when a side push has passed its distance and waits for the turn. It stays dark until
// start_turn or MAN lights it again.
f64 GAUGE_CALL ok_lamp(ElementBase*) {
    if (pushback_brake == 0.0 && pushback_turning == 0 &&
        (left_push.progress > pushback_set_distance || right_push.progress > pushback_set_distance))
        pushback_ok_lit = 0;
    if (manual()) pushback_ok_lit = 1;
    return pushback_ok_lit;
}

// status_window returns these values as the frame of an eight-frame picture, so their order must
// match the frames.
enum Status : u32 { BLANK, BRAKE_SET, CONNECTED, PUSHING, ENGINE_START, PUSHING_LEFT, PUSHING_RIGHT, MANUAL_PUSH };

// The first match wins, and a set brake hides everything else. The bounds leave gaps: a back push
// at exactly 20, 24 or 28 falls through to the other armed pushes, then to MAN, then to a blank
// window.
u32 status() {
    const u32 d = pushback_set_distance;
    if (pushback_brake > 0.0) return BRAKE_SET;
    if (pushback_brake == 0.0) {
        const u32 b = back_push.progress, l = left_push.progress, r = right_push.progress;
        if (back_push.armed == 1) {
            if (b > 8 && b < 20) return CONNECTED;
            if (b > 20 && b < 24) return PUSHING;
            if (b > 24 && b < 28) return ENGINE_START;
            if (b > 28 && b < d) return PUSHING;
        }
        if (left_push.armed == 1) {
            if (l > 8 && l < 20) return CONNECTED;
            if (l > 20 && l < d) return PUSHING;
            if (pushback_turning == 0 && l > d) return ENGINE_START;
            if (pushback_turning == 1 && pushback_tail_left < pushback_left_target) return PUSHING_LEFT;
        }
        if (right_push.armed == 1) {
            if (r > 8 && r < 20) return CONNECTED;
            if (r > 20 && r < d) return PUSHING;
            if (pushback_turning == 0 && r > d) return ENGINE_START;
            if (pushback_turning == 1 && pushback_tail_right > pushback_right_target) return PUSHING_RIGHT;
        }
    }
    if (manual()) return MANUAL_PUSH;
    return BLANK;
}

f64 GAUGE_CALL status_window(ElementBase*) {
    // Must be read before status() uses it; the pushes and the OK lamp, earlier in the chain, get
    // this value at the next update.
    pushback_brake = lookup(parking_brake);
    return status();
}

// Runs before auto_lamp, so if both words are 1, MAN is cleared here and AUTO stays on.
f64 GAUGE_CALL man_lamp(ElementBase*) {
    if (pushback_auto == 1) pushback_manual = 0;
    return pushback_manual;
}

f64 GAUGE_CALL auto_lamp(ElementBase*) {
    if (pushback_manual == 1) pushback_auto = 0;
    return pushback_auto;
}

// ---- clicks ---------------------------------------------------------------------------------
s32 GAUGE_CALL auto_click(PixelPoint*, u32) {
    if (pushback_auto == 0) {
        pushback_auto = 1;
        pushback_manual = 0;
    } else {
        // The pushes stay armed, but their counts are cleared at the next update, so switching
        // AUTO on again after that starts them from zero.
        pushback_auto = 0;
    }
    request(SOUND_CLICK);
    return 0;
}

s32 GAUGE_CALL man_click(PixelPoint*, u32) {
    if (pushback_manual == 0) {
        pushback_manual = 1;
        pushback_auto = 0;
    } else {
        pushback_manual = 0;
    }
    request(SOUND_CLICK);
    return 0;
}

// A primary click steps by 1, a secondary one by 10 where the whole step fits; a click with
// both buttons does both in turn. True when the value changed.
bool step_down_by(u32& v, u32 flags) {
    const u32 before = v;
    if ((flags & MOUSE_PRIMARY_CLICK) && v > 0) v -= 1;
    // The test is strict: 11 goes to 1, but 10 stays 10. With both buttons 11 drops to 10 and
    // stops there.
    if ((flags & MOUSE_SECONDARY_CLICK) && v > 10) v -= 10;
    return v != before;
}

// highest must be at least 10, or highest - 10 would wrap round. With a limit of 90, a secondary
// click takes 79 to 89 but leaves 80 alone.
bool step_up_by(u32& v, u32 highest, u32 flags) {
    const u32 before = v;
    for (u32 kind : {u32{MOUSE_PRIMARY_CLICK}, u32{MOUSE_SECONDARY_CLICK}}) {
        if ((flags & kind) == 0) continue;
        if (v >= highest)
            v = highest;
        else if (kind == MOUSE_PRIMARY_CLICK)
            v += 1;
        else if (v < highest - 10)
            v += 10;
    }
    return v != before;
}

template <u32& Value>
s32 GAUGE_CALL value_down(PixelPoint*, u32 flags) {
    step_down_by(Value, flags);
    request(SOUND_CLICK);
    return 0;
}

template <u32& Value, u32 Highest>
s32 GAUGE_CALL value_up(PixelPoint*, u32 flags) {
    step_up_by(Value, Highest, flags);
    request(SOUND_CLICK);
    return 0;
}

// Setting one turn angle clears the other.
template <u32& Angle, u32& Other>
s32 GAUGE_CALL angle_down(PixelPoint*, u32 flags) {
    // A click that changes nothing, such as stepping down from 0, keeps the other angle.
    if (step_down_by(Angle, flags)) Other = 0;
    request(SOUND_CLICK);
    return 0;
}

template <u32& Angle, u32& Other>
s32 GAUGE_CALL angle_up(PixelPoint*, u32 flags) {
    if (step_up_by(Angle, 90, flags)) Other = 0;
    request(SOUND_CLICK);
    return 0;
}

// Arms with both engines stopped; any other click disarms.
template <Push& Which>
s32 GAUGE_CALL arm_click(PixelPoint*, u32) {
    f64 n1_left = lookup(eng1_n1), n1_right = lookup(eng2_n1);
    // Touches its own push alone, so more than one can be armed at once; start_turn later disarms
    // the opposite side.
    Which.armed = Which.armed == 0 && n1_left < 10.0 && n1_right < 10.0 ? 1 : 0;
    request(SOUND_CLICK);
    return 0;
}

// The push being turned stays armed, since its update must still recognise the target. Switching
// AUTO off clears its straight count before the closing count begins.
void start_turn(Push& cancelled, u32 tail_event) {
    pushback_turning = 1;
    pushback_ok_lit = 1;
    pushback_auto = 0;
    cancelled.armed = 0;
    send_keys({EVENT_PUSHBACK_TOGGLE, tail_event});
}

s32 GAUGE_CALL turn_click(PixelPoint*, u32) {
    if (pushback_turning == 0 && pushback_auto == 1) {
        if (left_push.armed == 1) start_turn(right_push, EVENT_PUSHBACK_TAIL_LEFT);
        // AUTO is tested again because start_turn clears it: with both sides armed, the left turn
        // starts and this line does nothing.
        if (right_push.armed == 1 && pushback_auto == 1) start_turn(left_push, EVENT_PUSHBACK_TAIL_RIGHT);
    } else {
        // Reached during a turn, which it cancels, and also whenever AUTO is off.
        pushback_turning = 0;
        pushback_ok_lit = 0;
    }
    request(SOUND_CLICK);
    return 0;
}

template <u32 Tail>
s32 GAUGE_CALL manual_push(PixelPoint*, u32) {
    if (manual()) {
        tug();
        // A Tail of 0 is the straight push, which needs just the toggle; the side pushes send
        // their tail event after it, as start_turn does.
        if constexpr (Tail != 0) send_key(Tail);
    }
    request(SOUND_CLICK);
    return 0;
}

// ---- records --------------------------------------------------------------------------------
constexpr Text readout_text(s32 x, s32 y, u32 length, ElementCallback fn, u32 colour = ORANGE) {
    return Text{.x = x, .y = y, .width = 14 * length, .height = 20, .show = fn, .max_length = length,
                .colour = colour};
}
// The pushes write under the distance readout, in the box it draws over last.
constexpr s32 DISTANCE_X = 20, DISTANCE_Y = 40;
constexpr Text push_text(ElementCallback fn) {
    Text t = readout_text(DISTANCE_X, DISTANCE_Y, 2, fn, DARK);
    // The first token becomes source_1, which finish_push returns, and the second source_2, from
    // which count_push takes its rate.
    t.token = TOKEN_STRING_DRIVER;
    t.token_2 = TOKEN_RATE_FACTOR;
    return t;
}

// The order is part of the logic, as moving an element changes which update's values it sees. The
// tail heading must stay ahead of the left push, and man_lamp ahead of auto_lamp.
constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    readout_text(200, 40, 2, right_angle_readout),
    Icon{.id = P + 20, .x = 200, .y = 70, .show = right_arrow_lamp, .bright = true},   // right arrow
    push_text(right_push_update),
    readout_text(140, 40, 2, left_angle_readout),
    readout_text(80, 10, 3, heading_readout),
    Text{.x = 80, .y = 40, .width = 42, .height = 20, .show = tail_heading_readout, .max_length = 3,
         .colour = WHITE, .token = TOKEN_HEADING, .token_2 = TOKEN_HEADING},
    Icon{.id = P + 30, .x = 110, .y = 110, .show = ok_lamp, .bright = true},           // OK
    Icon{.id = P + 40, .x = 140, .y = 70, .show = left_arrow_lamp, .bright = true},    // left arrow
    push_text(left_push_update),
    Icon{.id = P + 50, .x = 20, .y = 70, .show = straight_arrow_lamp, .bright = true}, // straight arrow
    push_text(back_push_update),
    readout_text(DISTANCE_X, DISTANCE_Y, 2, distance_readout),
    Icon{.id = P + 60, .x = 80, .y = 140, .frames = 8, .show = status_window},
    Icon{.id = P + 70, .x = 20, .y = 10, .show = man_lamp, .bright = true},            // MAN
    Icon{.id = P + 80, .x = 50, .y = 10, .show = auto_lamp, .bright = true});          // AUTO

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

// The step buttons need both kinds, as the button pressed decides between a step of 1 and one of
// 10.
constexpr u32 BOTH = MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK;

constexpr auto areas = mouse(
    click({50, 10, 24, 20}, auto_click),
    click({20, 10, 24, 20}, man_click),
    click_down({10, 62, 20, 16}, value_down<pushback_set_distance>, BOTH),
    click_up({30, 62, 20, 16}, value_up<pushback_set_distance, 99>, BOTH),
    tip_click({20, 90, 30, 24}, "Automatic Push Back", arm_click<back_push>),
    tip_click({140, 90, 30, 24}, "Automatic Push Left", arm_click<left_push>),
    click({110, 110, 30, 24}, turn_click),
    click_down({80, 32, 20, 16}, value_down<pushback_set_heading>, BOTH),
    click_up({102, 32, 20, 16}, value_up<pushback_set_heading, 360>, BOTH),
    click_down({140, 62, 16, 16}, angle_down<pushback_left_angle, pushback_right_angle>, BOTH),
    click_up({156, 62, 16, 16}, angle_up<pushback_left_angle, pushback_right_angle>, BOTH),
    click_down({200, 62, 16, 16}, angle_down<pushback_right_angle, pushback_left_angle>, BOTH),
    click_up({216, 62, 16, 16}, angle_up<pushback_right_angle, pushback_left_angle>, BOTH),
    tip_click({200, 90, 30, 24}, "Automatic Push Right", arm_click<right_push>),
    tip_click({20, 170, 30, 24}, "Manual Push Back", manual_push<0>, MOUSE_SECONDARY_CLICK),
    tip_click({140, 170, 30, 24}, "Manual Push Left", manual_push<EVENT_PUSHBACK_TAIL_LEFT>, MOUSE_SECONDARY_CLICK),
    tip_click({200, 170, 30, 24}, "Manual Push Right", manual_push<EVENT_PUSHBACK_TAIL_RIGHT>,
              MOUSE_SECONDARY_CLICK));

}  // namespace

CVT_GAUGE(Pushback, chain, areas, panel_light_test);
