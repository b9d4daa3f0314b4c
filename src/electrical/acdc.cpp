// DC AMPS, DC VOLTS, AC VOLTS and CPS FREQ meters on the overhead. No electrical model: each
// reading is a host value plus an offset chosen by the meter selectors and the switches.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Acdc");

// Readings, kept for the cases where the source gives no new one. Signed: DC AMPS reads
// left of zero.
constinit s32 acdc_dc_amps = 0;
constinit s32 acdc_dc_volts = 0;
constinit s32 acdc_ac_volts = 0;
constinit s32 acdc_cps = 0;

HostVar dc_amps{.token = TOKEN_DC_AMPS};
HostVar dc_volts{.token = TOKEN_DC_VOLTS};
HostVar ac_volts_a{.token = TOKEN_AC_VOLTS_A};
HostVar ac_volts_b{.token = TOKEN_AC_VOLTS_B};
HostVar gen1_value{.token = TOKEN_GEN1_VALUE};
HostVar gen2_value{.token = TOKEN_GEN2_VALUE};
HostVar eng1_n2{.token = TOKEN_ENG1_N2};
HostVar eng2_n2{.token = TOKEN_ENG2_N2};

constexpr s32 limited(s32 v, s32 lo, s32 hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The reading for a source: the host value plus its offset.
inline s32 source(HostVar& var, f64 offset) { return to_s32(lookup(var) + offset); }

// Unpowered, every meter rests at 0.
inline f64 reading(s32& word, s32 value) {
    word = battery_on == 1 ? value : 0;
    return word;
}

f64 GAUGE_CALL dc_amps_meter(ElementBase*) {
    constexpr f64 offset[8] = {0, 0, -2, 6, -15, 8, -3, 4};
    s32 v = 0;
    if (dc_meter_selector == 4 && ext_power_switch == 1)
        v = source(dc_amps, 0);
    else if (dc_meter_selector >= 1 && dc_meter_selector <= 7)
        v = source(dc_amps, offset[dc_meter_selector]);
    return reading(acdc_dc_amps, v);
}

// The offset depends on which side of 66 V the bus reads; exactly 66 V gives no new reading.
f64 GAUGE_CALL dc_volts_meter(ElementBase*) {
    constexpr f64 above[8] = {0, -18, -20, -19, 0, -18, -20, -19};
    constexpr f64 below[8] = {0, 5, 4, 3, 0, 2, 3, 6};
    const u32 s = dc_meter_selector;
    if (s == 4) return reading(acdc_dc_volts, source(dc_volts, ext_power_switch == 1 ? -18 : -20));
    if (s > 7) return reading(acdc_dc_volts, 0);
    const f64 v = lookup(dc_volts);
    if (v > 66.0) return reading(acdc_dc_volts, s == 0 ? 0 : to_s32(v + above[s]));
    if (v < 66.0) return reading(acdc_dc_volts, s == 0 ? 0 : to_s32(v + below[s]));
    return reading(acdc_dc_volts, limited(acdc_dc_volts, 0, 90));
}

f64 GAUGE_CALL ac_volts_meter(ElementBase*) {
    s32 v = 0;
    switch (ac_meter_selector) {
        case 1: v = apu_gen_switch == 1 ? source(ac_volts_a, 89) : 0; break;
        case 2: v = source(ac_volts_a, 92); break;
        case 3: v = source(ac_volts_a, 90); break;
        case 4: v = source(ac_volts_a, 91); break;
        case 5: v = source(ac_volts_b, 88); break;
        case 6: v = source(ac_volts_b, 90); break;
        case 7: v = ext_power_switch == 1 ? 270 : 0; break;
        default: break;
    }
    return reading(acdc_ac_volts, v);
}

// The APU generator's frequency: 400 Hz with both engines below generator speed, 402 Hz with
// both above; between the two, and on test, the needle stays where it was.
inline s32 apu_frequency() {
    const s32 held = limited(acdc_cps, 0, 360);
    if (apu_gen_switch == 0) return 0;
    if (apu_gen_switch != 1) return held;
    const f64 n2_1 = lookup(eng1_n2), n2_2 = lookup(eng2_n2);
    if (n2_1 > 10.0 && n2_2 > 10.0) return 22;
    if (n2_1 < 10.0 && n2_2 < 10.0) return 20;
    return held;
}

// 0 reads 380 Hz, 20 400 Hz, 40 420 Hz.
f64 GAUGE_CALL cps_meter(ElementBase*) {
    s32 v = 0;
    switch (ac_meter_selector) {
        case 1: v = apu_frequency(); break;
        case 2: v = source(gen1_value, 5); break;
        case 3: v = source(gen1_value, 2); break;
        case 4: v = source(gen1_value, 3); break;
        case 5: v = source(gen2_value, 2); break;
        case 6: v = source(gen2_value, 6); break;
        case 7: v = ext_power_switch == 1 ? 18 : 0; break;
        default: break;
    }
    return reading(acdc_cps, v);
}

// Dial points; the CPS dial ends at its 40 mark, where 360 sits too.
NeedleScalePoint cps_scale[] = {
    {.x = 24, .y = 70, .value = 0}, {.x = 40, .y = 30, .value = 20},
    {.x = 56, .y = 70, .value = 40}, {.x = 56, .y = 70, .value = 360}};
NeedleScalePoint ac_volts_scale[] = {
    {.x = 102, .y = 70, .value = 0}, {.x = 130, .y = 38, .value = 270}, {.x = 134, .y = 70, .value = 360}};
NeedleScalePoint dc_volts_scale[] = {
    {.x = 24, .y = 150, .value = 0}, {.x = 36, .y = 114, .value = 45},
    {.x = 48, .y = 112, .value = 66}, {.x = 56, .y = 150, .value = 90}};
NeedleScalePoint dc_amps_scale[] = {
    {.x = 102, .y = 150, .value = -120}, {.x = 118, .y = 110, .value = 0}, {.x = 134, .y = 150, .value = 120}};

constexpr Fail meter_failures = fail(2, 21, 2);

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 40, .y = 70, .pivot_x = 30, .pivot_y = 3, .scale = scale(cps_scale),
           .show = cps_meter, .failures = meter_failures},                                    // CPS FREQ
    Needle{.id = P + 20, .x = 118, .y = 70, .pivot_x = 30, .pivot_y = 3, .scale = scale(ac_volts_scale),
           .show = ac_volts_meter, .failures = meter_failures},                               // AC VOLTS
    Needle{.id = P + 20, .x = 40, .y = 150, .pivot_x = 30, .pivot_y = 3, .scale = scale(dc_volts_scale),
           .show = dc_volts_meter, .failures = meter_failures},                               // DC VOLTS
    Needle{.id = P + 20, .x = 118, .y = 150, .pivot_x = 30, .pivot_y = 3, .scale = scale(dc_amps_scale),
           .show = dc_amps_meter, .failures = meter_failures});                               // DC AMPS

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Acdc, chain, areas, panel_light_test);
