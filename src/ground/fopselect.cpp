// Hot spot on the first officer's panel that goes over to the captain's.
#include "ground/windows.h"

namespace {
using namespace cvt;
using namespace cvt::ground;

constexpr auto chain = hot_spot_chain(pictures_of("Fopselect"));
constexpr auto areas = mouse(tip_click(hot_spot_box(gauge_width("Fopselect")), "Open Captains Panel",
                                       swap_windows<PANEL_CAPTAIN, PANEL_FIRST_OFFICER>));

}  // namespace

CVT_GAUGE(Fopselect, chain, areas, nullptr);
