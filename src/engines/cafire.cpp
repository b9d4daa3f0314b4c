// The captain's fire warning lamps. Its ENG 1 FIRE lamp runs out the fire test that the light
// panel's TEST button starts, on the light panel's own clock record.
#include "engines/fire_warning.h"

namespace {
using namespace cvt;

// The test's two seconds have passed, or the clock ran back: the test is over.
f64 GAUGE_CALL fire_lamp_test_end(ElementBase* e) {
    PressTest{fire_test_end, fire_test_now}.step(fire_test_active, lightsp_clock_var, 18);
    return engines::fire_test_lamp(e);
}

constexpr auto layer = engines::fire_lamp_row(pictures_of("Cafire"), fire_lamp_test_end);
constexpr auto chain = lit_pair(background(pictures_of("Cafire")), layer, LIT_SHOWN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Cafire, chain, areas, panel_light_test);
