// Engine 1's N2 dial with its pressure-ratio pointer.
#include "engines/engine_dials.h"

namespace {
using namespace cvt;

constexpr auto layer = engines::n2_layer(pictures_of("Eng1n2"), TOKEN_ENG1_EPR, TOKEN_ENG1_N2);
constexpr auto chain = lit_pair(background(pictures_of("Eng1n2")), layer, LIT_HIDDEN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Eng1n2, chain, areas, panel_light_test);
