// Hot spot over the pedestal panel that closes it.
#include "ground/windows.h"

namespace {
using namespace cvt;
using namespace cvt::ground;

constexpr auto chain = hot_spot_chain(pictures_of("Pedtg"));
constexpr auto areas = mouse(tip_click(hot_spot_box(gauge_width("Pedtg")), "Close Pedestal Panel", close_window<PANEL_PEDESTAL>));

}  // namespace

CVT_GAUGE(Pedtg, chain, areas, nullptr);
