// What the host draws from the autoflight panels' records: each picture's kind, frames, variable
// and range, which pictures glow by themselves, and each area's clicks and cursor. Callbacks do
// not show these, so a wrong frame count or a missing glow would pass every reading test.
#include <set>
#include <string>
#include <vector>

#include "panel.h"
#include "../frame/pictures.h"

namespace {
using namespace cvt;

using record_test::drum;
using record_test::icon;
using record_test::Picture;

constexpr u32 STEP = MOUSE_PRIMARY_CLICK | MOUSE_STEPPING;
using record_test::AreaSpec;
const AreaSpec CLICK{MOUSE_PRIMARY_CLICK, CURSOR_CLICK}, DOWN{STEP, CURSOR_DOWN}, UP{STEP, CURSOR_UP};

struct Panel {
    const char* gauge;
    std::vector<Picture> layer;
    std::set<int> glowing;   // unlit-layer depths that carry IMAGE_BRIGHT
    std::vector<AreaSpec> areas;
    std::set<int> dim = {};  // lit-layer copies without IMAGE_BRIGHT, by their unlit depth
};

// The lamps glow in both layers; the altitude window's power mask in neither.
const Panel panels[] = {
    {"Apcon",
     {icon(3), icon(2), icon(2, TOKEN_STAB_TRIM), icon(2), icon(2, TOKEN_AP_SWITCH_B), icon(2), icon(2), icon(2)},
     {7},
     std::vector<AreaSpec>(8, CLICK)},
    {"Aplight", {{.kind = ELEMENT_ICON, .frames = 2, .token = TOKEN_AP_MASTER, .callback = false}}, {1}, {}},
    {"Fdir", {{.kind = ELEMENT_ICON, .frames = 2, .token = TOKEN_FD_ON, .callback = false}}, {}, {CLICK}},
    {"Apcourse",
     {{.kind = ELEMENT_MOVING_IMAGE, .token = TOKEN_AP_VS_SELECT, .min_y = 6300, .max_y = -6300, .callback_x = true},
      icon(2, TOKEN_GPS_DRIVES_NAV), drum(TOKEN_HEADING_BUG, 9),
      drum(TOKEN_HEADING_BUG, 9), drum(TOKEN_HEADING_BUG, 9)},
     {2},
     {CLICK, DOWN, UP, DOWN, UP}},
    {"Apalt",
     {drum(TOKEN_AP_ALTITUDE_SELECT, 9), drum(TOKEN_AP_ALTITUDE_SELECT, 9), drum(TOKEN_AP_ALTITUDE_SELECT, 900),
      {.kind = ELEMENT_ICON, .frames = 2, .token = TOKEN_BATTERY_MASTER, .callback = false}},
     {},
     {DOWN, UP},
     {4}},
    {"Apmode",
     {drum(TOKEN_AP_AIRSPEED_SELECT, 9), drum(TOKEN_AP_AIRSPEED_SELECT, 9), drum(TOKEN_AP_AIRSPEED_SELECT, 9),
      icon(2), icon(6)},
     {},
     {CLICK, CLICK, CLICK, DOWN, UP}},
    {"Cat2apsys",
     {icon(3), icon(3), icon(3), icon(2), icon(3), icon(3), icon(3), icon(2)},
     {1, 2, 3, 4, 5, 6, 7, 8},
     {CLICK, CLICK, CLICK}},
    {"Apset",
     {icon(2), icon(2), icon(2), icon(2), icon(2), icon(2), icon(2, TOKEN_ATH_LAMP)},
     {1, 2, 3, 4, 5, 6, 7},
     std::vector<AreaSpec>(5, CLICK)},
};

TEST(AutoflightRecords, EveryPictureHasItsKindFramesVariableRangeAndGlowInBothLayers) {
    host::Cockpit c;
    for (const Panel& p : panels) {
        record_test::expect_pictures(c, p.gauge, p.layer);
        record_test::expect_glow(c, p.gauge, int(p.layer.size()), p.glowing, false, p.dim);
    }
}

TEST(AutoflightRecords, EveryAreaTakesItsClicksWithItsCursorInThePanelsOrder) {
    host::Cockpit c;
    for (const Panel& p : panels) {
        record_test::expect_areas(c, p.gauge, p.areas);
        EXPECT_NE(c.gauge(p.gauge)->callback, nullptr) << p.gauge << ": the panel-light test";
    }
}

}  // namespace
