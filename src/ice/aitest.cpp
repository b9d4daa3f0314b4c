// Anti-ice test button on the overhead.
#include "ice/antiice_test.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;
using namespace cvt::ice;

// The first update after load clears the test words.
constinit AntiIceTest aitest{.abort = 1};
constexpr TestPeriod aitest_period{.scale = 100, .end = 88, .blank = "  "};

constexpr auto layer = test_layer<aitest, aitest_period>(pictures::AMBER_LAMP);
constexpr auto chain = lit_pair(background(pictures_of("Aitest")), layer, LIT_SHOWN);
constexpr auto areas = test_areas(test_button<aitest>);

}  // namespace

CVT_GAUGE(Aitest, chain, areas, panel_light_test);
