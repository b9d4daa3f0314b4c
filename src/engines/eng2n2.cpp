// Engine 2's N2 dial with its pressure-ratio pointer.
#include "engines/engine_dials.h"

namespace {
using namespace cvt;

constexpr auto layer = engines::n2_layer(pictures_of("Eng2n2"), TOKEN_ENG2_EPR, TOKEN_ENG2_N2);
constexpr auto chain = lit_pair(background(pictures_of("Eng2n2")), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Eng2n2, chain, areas, panel_light_test);
