// Pneumatic duct pressure dial, 0 to 70 psi. The host has no duct pressure: the needle keeps it
// in tenths of a psi and steps it once per call from the APU, the engines' N2 and two switches,
// classifies it for the bleed panel's band lamp and decides whether there is start air.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Grdpsi");

// 10 is the dial's zero stop, 1000 its end.
constinit u32 duct_pressure = 0;

HostVar eng1_n2{.token = TOKEN_ENG1_N2};
HostVar eng2_n2{.token = TOKEN_ENG2_N2};

// Without the APU on speed the engines set the pressure; an N2 of exactly 25 % counts as
// neither running nor stopped.
u32 engine_pressure(f64 n2_1, f64 n2_2) {
    if (n2_1 < 25.0 && n2_2 < 25.0) return 10;
    if ((n2_1 > 25.0 && n2_2 < 25.0) || (n2_1 < 25.0 && n2_2 > 25.0)) return 60;
    if (n2_1 > 25.0 && n2_2 > 25.0) return 80;
    return 10;
}

// The bounds 60, 200 and 600 keep the band as it was.
void classify(u32 p) {
    if (p < 60) duct_pressure_band = 0;
    if (p > 60 && p < 200) duct_pressure_band = 2;
    if (p > 200 && p < 600) duct_pressure_band = 1;
    if (p > 600) duct_pressure_band = 2;
}

// With the APU on speed and its bleed on the pressure climbs by 2 a call and settles one above
// its cap: 421 with the EXT PWR switch on, 441 off. Bleed off, it falls by 1 a call.
f64 GAUGE_CALL duct_pressure_update(ElementBase*) {
    const f64 n2_1 = lookup(eng1_n2), n2_2 = lookup(eng2_n2);
    u32& p = duct_pressure;
    if (p > 1000) p = 1000;
    if (p < 10) p = 10;
    if (apu_on_speed == 0) p = engine_pressure(n2_1, n2_2);
    const bool apu_air = apu_bleed_switch == 1 && apu_on_speed == 1;
    if (apu_air && ext_power_switch == 1) p = p + 1 > 420 ? 420 : p + 1;
    if (apu_air && ext_power_switch == 0) p = p + 1 > 440 ? 440 : p + 1;
    if (apu_air) p += 1;
    if (apu_bleed_switch == 0) p -= 1;
    classify(p);
    // Start air latches: only the APU's air through an open supply sets or clears it.
    if (apu_bleed_switch == 1 && bleed_supply_on == 1) {
        if (p > 220) start_air_available = 1;
        if (p < 220) start_air_available = 0;
    }
    return p;
}

NeedleScalePoint pressure_scale[] = {
    {.x = 14, .y = 50, .value = 0}, {.x = 12, .y = 42, .value = 10},
    {.x = 56, .y = 26, .value = 700}, {.x = 54, .y = 54, .value = 1000}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 35, .y = 38, .pivot_x = 24, .pivot_y = 3, .scale = scale(pressure_scale),
           .show = duct_pressure_update});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Grdpsi, chain, areas, panel_light_test);
