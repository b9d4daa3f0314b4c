// Captain's altimeter: 1000-ft pointer and altitude drums, the altimeter setting in hPa and inHg,
// NEG and power flags, the reference bug; the altitude alert against the autopilot's selected
// altitude, and the radio-height callouts from 2500 ft down to 10 ft.
#include "frame/gauge.h"

namespace {
using namespace cvt;

// Splits the host's altitude and altimeter setting into digits for drums and icons, and compares
// altitude with the autopilot's selection for the alert lamp and chime. Element callbacks do this
// work, the chime's included. The radio-height callouts run instead from the gauge callback after
// each update, against a last height that installation sets first. The reference bug is a word of
// this file moved by clicks, while the altimeter setting is the host's and is stepped by sending
// it events.
constexpr s32 P = pictures_of("Altimeter");

// One bug and one last radio height for every placement of the gauge.
constinit u32 altimeter_ref_bug = 10;
// Being shared, it also keeps two placements from both calling one height: the first to update
// records it, and the second finds it unchanged.
constinit s32 radio_height_last = 0;

HostVar alert_altitude{.token = TOKEN_ALTITUDE};
HostVar alert_selected{.token = TOKEN_AP_ALTITUDE_SELECT};
HostVar neg_flag_altitude{.token = TOKEN_ALTITUDE};
HostVar baro_hpa{.token = TOKEN_BARO_HPA};
HostVar baro_inhg{.token = TOKEN_BARO_INHG};
HostVar battery_master{.token = TOKEN_BATTERY_MASTER};
HostVar vertical_speed{.token = TOKEN_VERTICAL_SPEED};

// Radio heights in whole metres at which each callout plays while descending.
struct Callout {
    s32 metres;
    SoundId sound;
};
// Entries are whole metres because they are compared for equality with a truncated height: 30 m,
// about 98 ft, stands for 100 ft. Each height appears once, so an update requests at most one
// callout.
constexpr Callout callouts[] = {
    {762, SOUND_A2500}, {304, SOUND_A1000}, {150, SOUND_A500}, {120, SOUND_A400},
    {90, SOUND_A300},   {60, SOUND_A200},   {30, SOUND_A100},  {15, SOUND_A50},
    {12, SOUND_A40},    {9, SOUND_A30},     {6, SOUND_A20},    {5, SOUND_A10},
};

// Installation and update both read the height here, so the two values compared are truncated
// alike: 30.9 m counts as 30.
s32 radio_height() {
    HostVar rh{.token = TOKEN_RADIO_HEIGHT};
    return to_s32(lookup(rh));
}

// A callout plays in the update in which the truncated height first reaches its metre on the way down.
void radio_height_callouts() {
    s32 h = radio_height();
    bool descending = lookup(vertical_speed) < 0.0;
    // Going from 31.2 to 30.8 m changes the truncated height from 31 to 30 and calls 100 ft. At
    // 30.3 m the height equals the last one and nothing is repeated.
    for (const Callout& c : callouts)
        if (h == c.metres && descending && h != radio_height_last) request(c.sound);
    // Stored whether or not anything was called, climbing included, so starting down again within
    // the same metre calls nothing.
    radio_height_last = h;
}

struct Alert {
    f64 selected, altitude;
};
Alert alert_values() { return {lookup(alert_selected), lookup(alert_altitude)}; }
// Both bounds are excluded: exactly 250 or 1000 ft from the selected altitude the lamp is dark.
bool between(f64 v, f64 lo, f64 hi) { return lo < v && v < hi; }

// The one alert lamp: 250 to 1000 ft from the selected altitude, either side.
f64 GAUGE_CALL alert_below(ElementBase*) {
    // With 10000 ft selected this lights between 9000 and 9750 ft, and alert_above between 10250
    // and 11000. The bands cannot overlap, so the two icons, drawn at one place, are never lit
    // together.
    Alert a = alert_values();
    return lamp(ap_engaged == 1 && between(a.altitude, a.selected - 1000, a.selected - 250));
}
f64 GAUGE_CALL alert_above(ElementBase*) {
    Alert a = alert_values();
    return lamp(ap_engaged == 1 && between(a.altitude, a.selected + 250, a.selected + 1000));
}

// The chime, on every update within 950 to 970 ft of the selected altitude; draws nothing.
f64 GAUGE_CALL alert_chime(ElementBase*) {
    Alert a = alert_values();
    // With 10000 ft selected the chime sounds between 10950 and 10970 ft, and by the next line
    // between 9030 and 9050. Both bands lie inside the lamp's, so the lamp is lit as well.
    if (ap_engaged == 1 && between(a.altitude, a.selected + 950, a.selected + 970)) request(SOUND_ALTALERT);
    if (ap_engaged == 1 && between(a.altitude, a.selected - 970, a.selected - 950)) request(SOUND_ALTALERT);
    return 0;
}

// 27 to 32: the inHg setting's leading digits.
f64 GAUGE_CALL inhg_lead_digits(ElementBase*) {
    // In hundredths, 29.92 becomes 2992 and gives frame 2, for 29. The limits end in 99 so that
    // the leading digits change as the hundredths drum leaves 99.
    f64 v = fast_fmod(lookup(baro_inhg), 1000) * 100;
    // The negated test also sends a value that is no number to the first frame.
    if (!(v > 2799)) return 0;
    if (v <= 2899) return 1;
    if (v <= 2999) return 2;
    if (v <= 3099) return 3;
    if (v <= 3199) return 4;
    return 5;
}
f64 GAUGE_CALL inhg_hundredths_drum(ElementBase* e) {
    // Clamped in hundredths before the remainder is taken: 29.92 becomes 2992, then 92.
    return fast_fmod(clamp_dial(as<ElementMovingImage>(e).source_y.value * 100, 2799, 3201, 2799), 100);
}

// 09 or 10: the hPa setting's leading digits.
f64 GAUGE_CALL hpa_lead_digits(ElementBase*) { return lamp(lookup(baro_hpa) > 999); }
// Both hPa drums start from this one clamped setting, so they agree at the limits. For 1013 the
// tens drum gets 13 and the units drum 3, beside the leading 10.
f64 hpa_setting(ElementBase* e) { return clamp_dial(as<ElementMovingImage>(e).source_y.value, 948, 1084, 948); }
f64 GAUGE_CALL hpa_tens_drum(ElementBase* e) { return fast_fmod(hpa_setting(e), 100); }
f64 GAUGE_CALL hpa_units_drum(ElementBase* e) { return fast_fmod(hpa_setting(e), 10); }

f64 GAUGE_CALL ref_bug(ElementBase*) {
    if (altimeter_ref_bug > 990) altimeter_ref_bug = 990;
    return altimeter_ref_bug;
}

f64 altitude(ElementBase* e) { return finite_or(as<ElementMovingImage>(e).source_y.value, 0); }
f64 GAUGE_CALL drum_x(ElementBase* e) { return finite_or(as<ElementMovingImage>(e).source_x.value, 0); }
// The two leading drums step by whole digits; the hundreds and tens roll.
f64 GAUGE_CALL drum_ten_thousands(ElementBase* e) { return decimal_digit(altitude(e), 4); }
// Digits count from 0 at the units. At 12345 ft the leading drums show 1 and 2, while the next two
// receive 345 and 45.
f64 GAUGE_CALL drum_thousands(ElementBase* e) { return decimal_digit(altitude(e), 3); }
f64 GAUGE_CALL drum_hundreds(ElementBase* e) { return fast_fmod(altitude(e), 1000); }
f64 GAUGE_CALL drum_tens(ElementBase* e) { return fast_fmod(altitude(e), 100); }

f64 GAUGE_CALL neg_flag(ElementBase*) { return lamp(lookup(neg_flag_altitude) < 0.0); }
// Out of view (frame 1) with the battery on.
f64 GAUGE_CALL power_flag(ElementBase*) { return lamp(mirrors_one(lookup(battery_master)) == 1); }
// One turn per 1000 ft.
f64 GAUGE_CALL pointer(ElementBase* e) { return fast_fmod(finite_or(as<ElementNeedle>(e).source.value, 0), 1000) / 100; }

s32 GAUGE_CALL bug_dec(PixelPoint*, u32) {
    // The value is unsigned, and this relies on the bug never being below 10: from 10 the result
    // is 0 and is raised to 10, but from less it would wrap to a huge number and pass the test.
    u32 b = altimeter_ref_bug - 10;
    altimeter_ref_bug = b < 10 ? 10 : b;
    request(SOUND_CLICK);
    return 0;
}
s32 GAUGE_CALL bug_inc(PixelPoint*, u32) {
    u32 b = altimeter_ref_bug + 10;
    altimeter_ref_bug = b > 990 ? 990 : b;
    request(SOUND_CLICK);
    return 0;
}

// The last point, 990, stops just short of the first, so the bug at its upper limit stays apart
// from 0.
NeedleScalePoint bug_scale[] = {
    {.x = 58, .y = 18, .value = 0},   {.x = 82, .y = 26, .value = 100}, {.x = 96, .y = 46, .value = 200},
    {.x = 96, .y = 70, .value = 300}, {.x = 82, .y = 90, .value = 400}, {.x = 58, .y = 98, .value = 500},
    {.x = 34, .y = 90, .value = 600}, {.x = 20, .y = 70, .value = 700}, {.x = 20, .y = 46, .value = 800},
    {.x = 34, .y = 26, .value = 900}, {.x = 55, .y = 18, .value = 990},
};
// Values are hundreds of feet, 3.45 at 12345 ft. The points for 0 and 10 coincide to close the
// turn, so passing 1000 ft shows no jump; the middle point gives the way round.
NeedleScalePoint pointer_scale[] = {
    {.x = 58, .y = 18, .value = 0}, {.x = 58, .y = 98, .value = 5}, {.x = 58, .y = 18, .value = 10},
};

constexpr Fail ALTIMETER = fail(2, 7, 1);

constexpr MovingImage drum(s32 id, s32 x, s32 y, f64 max, ElementCallback show, u32 token) {
    return MovingImage{.id = id, .x = x, .y = y, .max_y = max, .show_y = show, .token_y = token,
                       .failures = ALTIMETER};
}
constexpr MovingImage altitude_drum(s32 id, s32 x, f64 max, ElementCallback show) {
    return MovingImage{.id = id, .x = x, .y = 48, .max_y = max, .show_x = drum_x, .show_y = show,
                       .token_y = TOKEN_ALTITUDE, .failures = ALTIMETER};
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Icon{.id = P + 20, .x = 2, .y = 2, .frames = 1, .show = alert_chime, .dim_when_lit = true, .switch_type = 0,
         .failures = ALTIMETER, .flag_2 = false},
    Icon{.id = P + 30, .x = 90, .y = 4, .show = alert_below, .bright = true, .switch_type = 0, .failures = ALTIMETER},
    Icon{.id = P + 30, .x = 90, .y = 4, .show = alert_above, .bright = true, .switch_type = 0, .failures = ALTIMETER},
    // The setting windows under the face, hPa left and inHg right, clear of the bug's sweep.
    Icon{.id = P + 40, .x = 63, .y = 112, .frames = 6, .show = inhg_lead_digits, .failures = ALTIMETER},
    drum(P + 50, 77, 112, 99, inhg_hundredths_drum, TOKEN_BARO_INHG),
    Icon{.id = P + 60, .x = 12, .y = 112, .show = hpa_lead_digits, .failures = ALTIMETER},
    drum(P + 50, 26, 112, 99, hpa_tens_drum, TOKEN_BARO_HPA),
    drum(P + 70, 40, 112, 9.9, hpa_units_drum, TOKEN_BARO_HPA),
    Needle{.id = P + 80, .x = 58, .y = 58, .pivot_x = 53, .pivot_y = 3, .scale = scale(bug_scale), .show = ref_bug,
           .needle_word = 0, .failures = ALTIMETER},
    // The counter either side of the pointer's hub, the thousands left of it and the hundreds
    // right, between the numerals at 3 and 9 o'clock; the flags above and below it.
    altitude_drum(P + 70, 30, 9.9, drum_ten_thousands),
    altitude_drum(P + 70, 42, 9.9, drum_thousands),
    altitude_drum(P + 90, 62, 999, drum_hundreds),
    altitude_drum(P + 100, 74, 99, drum_tens),
    Icon{.id = P + 110, .x = 45, .y = 34, .show = neg_flag, .failures = ALTIMETER},
    Icon{.id = P + 120, .x = 45, .y = 71, .show = power_flag, .failures = ALTIMETER},
    Needle{.id = P + 130, .x = 58, .y = 58, .pivot_x = 40, .pivot_y = 3, .scale = scale(pointer_scale),
           .show = pointer, .token = TOKEN_ALTITUDE, .needle_word = 0, .failures = ALTIMETER});

// Depth counts from 1, hence the subtraction below. Inserting an element ahead of this drum means
// recounting, because the assertion checks only the kind of element.
enum Depth { TEN_THOUSANDS_DRUM = 11 };
static_assert(layer[TEN_THOUSANDS_DRUM - 1].kind == ELEMENT_MOVING_IMAGE);

// Lit, the ten-thousands drum sits 2 pixels higher.
constexpr auto chain = lit_override(lit_pair(background(P), layer, LIT_HIDDEN), TEN_THOUSANDS_DRUM,
                                    [](ElementSpec& e) { e.y -= 2; });

constexpr auto areas = mouse(
    group({0, 134, 20, 20}, tooltip_help(0x3053),
          click_down({0, 0, 20, 20}, host_knob_click<EVENT_BARO_DEC, 1>, MOUSE_PRIMARY_CLICK | MOUSE_STEPPING)),
    group({20, 134, 20, 20}, tooltip_help(0x3053),
          click_up({0, 0, 20, 20}, host_knob_click<EVENT_BARO_INC, 1>, MOUSE_PRIMARY_CLICK | MOUSE_STEPPING)),
    click_down({77, 134, 20, 20}, bug_dec, MOUSE_PRIMARY_CLICK | MOUSE_STEPPING),
    click_up({97, 134, 20, 20}, bug_inc, MOUSE_PRIMARY_CLICK | MOUSE_STEPPING));

void GAUGE_CALL altimeter_callback(GaugeHeader* gauge, u32 service, u32) {
    if (service == SERVICE_PRE_UPDATE) lit_layer_follow(gauge, TOKEN_PANEL_LIGHTS);
    // Starting from the present height keeps a gauge installed at exactly 30 m from calling 100 ft
    // in its first update.
    if (service == SERVICE_INSTALL) radio_height_last = radio_height();
    if (service == SERVICE_POST_UPDATE) radio_height_callouts();
}

}  // namespace

CVT_GAUGE(Altimeter, chain, areas, altimeter_callback);
