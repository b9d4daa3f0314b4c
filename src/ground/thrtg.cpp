// Hot spot over the throttle panel that closes it.
#include "ground/windows.h"

namespace {
using namespace cvt;
using namespace cvt::ground;

constexpr auto chain = hot_spot_chain(pictures_of("Thrtg"));
constexpr auto areas = mouse(tip_click(hot_spot_box(gauge_width("Thrtg")), "Close Throttle Panel", close_window<PANEL_THROTTLE>));

}  // namespace

CVT_GAUGE(Thrtg, chain, areas, nullptr);
