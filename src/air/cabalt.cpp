// Cabin pressure control: the selected cabin altitude on a dial, set with a down and an up
// button; a window that shows a legend (the flight altitude up to which the selection holds, or
// " SSL " low down) or the warning "PRESS" with the cabin warning sound; the altimeter setting;
// and a button that sets the host's altimeter.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Cabalt");

constinit u32 cabin_alt_select = 0;   // feet, 0 to 15000
constexpr u32 HIGHEST_SELECTION = 15000;

HostVar altitude_var{.token = TOKEN_ALTITUDE};

// The windows keep their last text wherever no rule writes.

// Flight altitude bands with the lowest selection at which the cabin holds its pressure in each;
// a band whose limit is `ALWAYS` warns whatever the selection.
struct Band {
    f64 above, below;
    u32 warns_below;
};
constexpr u32 ALWAYS = 0xFFFFFFFF;
constexpr f64 HIGHEST = 1e300;
constexpr Band low_pressure_bands[] = {{20000, 25000, 3700}, {25000, 30000, 6400}};
constexpr Band mid_pressure_bands[] = {
    {20000, 25000, 2400}, {25000, 30000, 4600}, {30000, 35000, 6900}, {36000, HIGHEST, ALWAYS}};

void press_warning(ElementBase* e) {
    put_text(e, "PRESS");
    request(SOUND_CABWARN);
}

template <std::size_t N>
void judge_bands(ElementBase* e, const Band (&bands)[N], f64 a, u32 s) {
    for (const Band& b : bands) {
        if (!(a > b.above && a < b.below)) continue;
        if (b.warns_below == ALWAYS || s < b.warns_below)
            press_warning(e);
        else
            put_text(e, " ");
    }
}

f64 GAUGE_CALL pressure_warning(ElementBase* e) {
    const f64 a = lookup(altitude_var);
    const u32 d = cabin_diff_pressure, s = cabin_alt_select;
    if (d < 67)
        judge_bands(e, low_pressure_bands, a, s);
    else if (d > 67 && d < 78)
        judge_bands(e, mid_pressure_bands, a, s);
    else if (d > 78)
        s > 9000 ? press_warning(e) : put_text(e, " ");
    else
        put_text(e, " ");
    return s;
}

// Selections between two limits name the flight altitude they hold to; a selection exactly on a
// limit names none.
struct Legend {
    u32 above, below;
    const char* text;
};
constexpr u32 FROM_ZERO = 0;   // the first legend takes every selection below its limit, 0 too

template <std::size_t N>
void name_altitude(ElementBase* e, const Legend (&legends)[N], u32 s) {
    for (const Legend& l : legends)
        if ((l.above == FROM_ZERO || s > l.above) && s < l.below) put_text(e, l.text);
}

constexpr Legend low_pressure_legends[] = {{FROM_ZERO, 3700, "20000"}, {3700, 6400, "25000"}, {6400, 9000, "30000"}};
constexpr Legend mid_pressure_legends[] = {
    {FROM_ZERO, 2400, "20000"}, {2400, 4600, "25000"}, {4600, 6900, "30000"}, {6900, 9000, "35000"}};

// Blank where the warning fires in its altitude bands.
template <std::size_t N>
void blank_in_warning_bands(ElementBase* e, const Band (&bands)[N], f64 a, u32 s) {
    for (const Band& b : bands)
        if (b.warns_below != ALWAYS && a > b.above && a < b.below && s < b.warns_below) put_text(e, " ");
}

f64 GAUGE_CALL legend(ElementBase* e) {
    const f64 a = lookup(altitude_var);
    const u32 d = cabin_diff_pressure, s = cabin_alt_select;
    if (a > 15500) {
        if (d < 67) {
            name_altitude(e, low_pressure_legends, s);
            blank_in_warning_bands(e, low_pressure_bands, a, s);
        } else if (d > 67 && d < 78) {
            name_altitude(e, mid_pressure_legends, s);
            blank_in_warning_bands(e, mid_pressure_bands, a, s);
        }
    } else if (d <= 78) {
        put_text(e, " SSL ");
    } else if (s > 9000) {
        put_text(e, " ");
    }
    return s;
}

// On the ground the window asks for the field's QNH; in the air it shows the setting in hPa.
f64 GAUGE_CALL altimeter_setting(ElementBase* e) {
    const f64 hpa = as<ElementString>(e).source_1.value;
    if (lookup(altitude_var) < 1000)
        put_text(e, " QNH");
    else
        put_number(e, "%04d", to_s32(hpa));
    return hpa;
}

// A click at the top may leave the selection above the scale until the next update.
f64 GAUGE_CALL selected_cabin_altitude(ElementBase*) {
    if (cabin_alt_select > HIGHEST_SELECTION) cabin_alt_select = HIGHEST_SELECTION;
    return cabin_alt_select;
}

// Primary: 100 ft; secondary: 1000 ft, not below 1000 ft.
s32 GAUGE_CALL down_click(PixelPoint*, u32 flags) {
    u32& s = cabin_alt_select;
    if (flags & MOUSE_PRIMARY_CLICK) s = s < 100 ? 0 : s - 100;
    if (flags & MOUSE_SECONDARY_CLICK) s = s < 100 ? 0 : (s > 1000 ? s - 1000 : s);
    request(SOUND_CLICK);
    return 0;
}

// Primary: 100 ft; secondary: 1000 ft, not past 15000 ft. Above the scale the button does
// nothing until the needle has brought the selection back.
s32 GAUGE_CALL up_click(PixelPoint*, u32 flags) {
    u32& s = cabin_alt_select;
    if ((flags & MOUSE_PRIMARY_CLICK) && s <= HIGHEST_SELECTION) s += 100;
    if ((flags & MOUSE_SECONDARY_CLICK) && s < 14000) s += 1000;
    request(SOUND_CLICK);
    return 0;
}

NeedleScalePoint selection_dial[] = {
    {.x = 50, .y = 120, .value = 0},      {.x = 40, .y = 104, .value = 1000},  {.x = 34, .y = 86, .value = 2000},
    {.x = 34, .y = 68, .value = 3000},    {.x = 40, .y = 50, .value = 4000},   {.x = 52, .y = 36, .value = 5000},
    {.x = 68, .y = 28, .value = 6000},    {.x = 86, .y = 26, .value = 7000},   {.x = 102, .y = 30, .value = 8000},
    {.x = 116, .y = 40, .value = 9000},   {.x = 126, .y = 54, .value = 10000}, {.x = 130, .y = 70, .value = 11000},
    {.x = 128, .y = 96, .value = 13000},  {.x = 116, .y = 120, .value = 15000}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Text{.x = 56, .y = 82, .width = 52, .height = 16, .show = pressure_warning, .max_length = 5,
         .colour = 0x0476E8, .font = "Arial", .failures = FAIL_2},
    Text{.x = 56, .y = 82, .width = 52, .height = 16, .show = legend, .max_length = 5, .colour = 0xFFFFFF,
         .font = "Arial", .failures = FAIL_2},
    Text{.x = 60, .y = 113, .width = 44, .height = 16, .show = altimeter_setting, .max_length = 4,
         .colour = 0xFFFFFF, .font = "Arial", .token = TOKEN_BARO_HPA, .failures = FAIL_2},
    Needle{.id = P + 20, .x = 82, .y = 76, .pivot_x = 44, .pivot_y = 3, .scale = scale(selection_dial),
           .show = selected_cabin_altitude});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr u32 BOTH_CLICKS = MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK;
constexpr auto areas = mouse(
    click_down({10, 130, 30, 24}, down_click, BOTH_CLICKS),
    click_up({124, 130, 30, 24}, up_click, BOTH_CLICKS),
    click({66, 134, 30, 20}, host_switch_click<EVENT_BARO_SET_BUTTON, SOUND_CLICK>));

}  // namespace

CVT_GAUGE(Cabalt, chain, areas, panel_light_test);
