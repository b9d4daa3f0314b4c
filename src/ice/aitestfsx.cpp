// Anti-ice test button on the overhead, on a test period counted in finer steps of the rate.
#include "ice/antiice_test.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;
using namespace cvt::ice;

constinit AntiIceTest aitestfsx{};
constexpr TestPeriod aitestfsx_period{.scale = 10000, .end = 110, .blank = " "};

constexpr auto layer = test_layer<aitestfsx, aitestfsx_period>(pictures::AMBER_LAMP);
constexpr auto chain = lit_pair(background(pictures_of("Aitestfsx")), layer, LIT_SHOWN);
constexpr auto areas = test_areas(test_button<aitestfsx>);

}  // namespace

CVT_GAUGE(Aitestfsx, chain, areas, panel_light_test);
