// APU speed and turbine gas temperature dials. The host does not model the APU's speed or
// temperature: each is a count that its needle steps once per call from the APU panel's switches.
// The speed count also brings the APU on speed and drives the starting lamp.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Apuins");

// 10 at rest; 1300 sits on the 100 % mark.
constinit u32 apu_rpm = 0;
constinit u32 apu_tgt = 0;

constexpr void clamp_count(u32& v, u32 lo, u32 hi) {
    if (v > hi) v = hi;
    if (v < lo) v = lo;
}
constexpr void add_capped(u32& v, u32 cap) {
    v += 1;
    if (v > cap) v = cap;
}

// The caps act before the last uncapped step, so the speed settles one count above them:
// 1251 with the generator OFF, 1301 ON, 1501 at TEST. Stopped, it falls to 9.
f64 GAUGE_CALL apu_rpm_update(ElementBase*) {
    clamp_count(apu_rpm, 10, 1500);
    if (apu_master == 0) apu_rpm = 10;
    const bool driven = apu_running == 1 && apu_master == 1;
    if (driven && apu_gen_switch == 0) add_capped(apu_rpm, 1250);
    if (driven && apu_gen_switch == 1) add_capped(apu_rpm, 1300);
    if (driven) apu_rpm += 1;
    if (apu_running == 0) apu_rpm -= 1;
    if (apu_running == 1) {
        if (apu_rpm < 1200) apu_on_speed = 0;
        if (apu_rpm > 1200) apu_on_speed = 1;
        if (apu_rpm < 1000) apu_start_lamp_off = 0;
        if (apu_rpm > 1000) apu_start_lamp_off = 1;
    }
    if (battery_on == 0) apu_rpm = 10;
    return apu_rpm;
}

// Reads the speed count as the speed needle, before it in the chain, left it this call.
f64 GAUGE_CALL apu_tgt_update(ElementBase*) {
    clamp_count(apu_tgt, 10, 1500);
    if (apu_master == 0) apu_tgt = 10;
    if (apu_rpm > 200) {
        apu_tgt += 1;
        if (apu_gen_switch == 0 && apu_tgt > 1200) apu_tgt = 1200;
        if (apu_gen_switch == 1 && apu_tgt > 1280) apu_tgt = 1280;
    }
    if (apu_rpm == 0) apu_tgt -= 1;
    if (battery_on == 0) apu_tgt = 10;
    return apu_tgt;
}

NeedleScalePoint speed_scale[] = {
    {.x = 20, .y = 118, .value = 0},     {.x = 18, .y = 110, .value = 10},   {.x = 56, .y = 104, .value = 1000},
    {.x = 60, .y = 120, .value = 1200},  {.x = 58, .y = 130, .value = 1300}, {.x = 52, .y = 138, .value = 1400},
    {.x = 44, .y = 142, .value = 1500}};
NeedleScalePoint temperature_scale[] = {
    {.x = 20, .y = 42, .value = 0},    {.x = 18, .y = 34, .value = 10},   {.x = 38, .y = 16, .value = 400},
    {.x = 58, .y = 34, .value = 1000}, {.x = 56, .y = 50, .value = 1300}, {.x = 48, .y = 60, .value = 1500}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 38, .y = 116, .pivot_x = 26, .pivot_y = 3, .scale = scale(speed_scale),
           .show = apu_rpm_update},                                                       // RPM %
    Needle{.id = P + 20, .x = 38, .y = 40, .pivot_x = 26, .pivot_y = 3, .scale = scale(temperature_scale),
           .show = apu_tgt_update});                                                      // TGT

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Apuins, chain, areas, panel_light_test);
