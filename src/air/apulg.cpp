// The APU lamp away from the overhead: lit from the START command on, before any run-up.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Apulg");

f64 GAUGE_CALL apu_lamp(ElementBase*) { return lamp(apu_running == 1); }

constexpr auto layer = elements(Icon{.id = pictures::GREEN_LAMP, .x = 2, .y = 2, .show = apu_lamp, .bright = true});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Apulg, chain, areas, panel_light_test);
