// Hot spot that opens and closes the host's kneeboard.
#include "ground/windows.h"

namespace {
using namespace cvt;
using namespace cvt::ground;

constexpr auto chain = hot_spot_chain(pictures_of("Checktg"));
constexpr auto areas = mouse(tip_click(hot_spot_box(gauge_width("Checktg")), "Open/Close Kneeboard", toggle_host_window<EVENT_KNEEBOARD_TOGGLE>));

}  // namespace

CVT_GAUGE(Checktg, chain, areas, nullptr);
