// Hot spot over the overhead panel that closes it.
#include "ground/windows.h"

namespace {
using namespace cvt;
using namespace cvt::ground;

constexpr auto chain = hot_spot_chain(pictures_of("Ovhtoggle"));
constexpr auto areas = mouse(tip_click(hot_spot_box(gauge_width("Ovhtoggle")), "Close Overhead Panel", close_window<PANEL_OVERHEAD>));

}  // namespace

CVT_GAUGE(Ovhtoggle, chain, areas, nullptr);
