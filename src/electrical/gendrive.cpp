// Generator drive temperature meters, read from the engines' oil temperatures.
#include "frame/gauge.h"

namespace {
using namespace cvt;

// Each needle shows its engine's oil temperature, clamped to the dial, while that engine's
// generator switch is in position 1. Both meters run through one function and differ in variable,
// switch and scale. The gauge keeps no state of its own and takes no clicks.
constexpr s32 P = pictures_of("Gendrive");

// 16384 is full scale (140 deg C); a drive off line reads 0.
inline f64 drive_temperature(ElementBase* e, u32 gen_switch) {
    if (gen_switch != 1) return 0;
    // Oil below 0 degrees rests on the zero mark; a half-scale reading of 8192 stands for 70
    // degrees.
    return clamp_dial(as<ElementNeedle>(e).source.value, 0, 16384, 0);
}
f64 GAUGE_CALL drive2_temperature(ElementBase* e) { return drive_temperature(e, gen2_switch); }
f64 GAUGE_CALL drive1_temperature(ElementBase* e) { return drive_temperature(e, gen1_switch); }

NeedleScalePoint drive2_scale[] = {{.x = 16, .y = 100, .value = 0}, {.x = 66, .y = 40, .value = 16384}};
// These are drive 2's points moved 84 pixels right, just as the needle moves from x 41 to 125.
NeedleScalePoint drive1_scale[] = {{.x = 100, .y = 100, .value = 0}, {.x = 150, .y = 40, .value = 16384}};

constexpr auto layer = elements(
    Icon{.id = P + 10, .frames = 3, .show = face_overlay_frame},
    Needle{.id = P + 20, .x = 41, .y = 80, .pivot_x = 30, .pivot_y = 3, .scale = scale(drive2_scale),
           .show = drive2_temperature, .token = TOKEN_ENG2_OIL_TEMP},
    Needle{.id = P + 20, .x = 125, .y = 80, .pivot_x = 30, .pivot_y = 3, .scale = scale(drive1_scale),
           .show = drive1_temperature, .token = TOKEN_ENG1_OIL_TEMP});

constexpr auto chain = lit_pair(background(P), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Gendrive, chain, areas, panel_light_test);
