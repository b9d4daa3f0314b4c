// What the host draws and clicks on the ice protection and pressurisation panels: every
// picture's kind, frames, variable and dial, which pictures glow in the unlit layer, whether the
// lit copy shows at load, and each area's clicks and cursor. Readings alone would pass a wrong
// frame count, dial point or cursor.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cockpit.h"
#include "frame/ids.h"
#include "../frame/pictures.h"

namespace {
using namespace cvt;

using record_test::icon;
using record_test::needle;
using record_test::Picture;
using record_test::text;

constexpr u32 PRIMARY = MOUSE_PRIMARY_CLICK, BOTH = MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK;
using Area = record_test::AreaSpec;

// The pictures list starts at depth 1, not 0: Cabalt's second to fourth pictures are its three
// windows, which the last test finds at depths 2 to 4. Inserting a picture therefore shifts the
// depth of those after it, and the two depth sets here and that test's window list must move
// along.
struct Panel {
    const char* gauge;
    std::vector<Picture> pictures;
    // True in the table for just the panels that have a needle.
    bool lit_hidden_at_load;
    std::set<int> glowing;   // unlit-layer depths that carry IMAGE_BRIGHT
    std::set<int> dim;       // lit-layer copies without IMAGE_BRIGHT, by their unlit depth
    std::vector<Area> areas;
};

// Values at the dial's scale points, lowest first. The steps are uneven, 10 and then 390, and the
// needle turns linearly only between neighbouring points.
const std::vector<f64> psi_dial = {0, 10, 400, 700, 1000};
const std::vector<f64> wing_dial = {0, 10, 600, 1200};
// Steps of 1000 up to 11000, then of 2000, so 12000 has no point of its own and lies halfway
// between two.
const std::vector<f64> cabin_altitude_dial = {0,    1000, 2000, 3000,  4000,  5000,  6000,
                                              7000, 8000, 9000, 10000, 11000, 13000, 15000};

// Rows are positional. `std::vector<Area>(n)` stands for n areas of the default spec, while `{}`
// in the last place means that the panel has none.
const Panel panels[] = {
    {"Windshield", {icon(4), icon(4), icon(2), icon(2), icon(2)}, false, {3, 4}, {}, std::vector<Area>(5)},
    {"Pitot", {icon(2), icon(2), icon(2), icon(2)}, false, {1, 2}, {}, std::vector<Area>(2)},
    {"Antiice", {icon(3), icon(4, TOKEN_ENG_ANTI_ICE), icon(4, TOKEN_ENG_ANTI_ICE)}, false, {}, {},
     std::vector<Area>(4)},
    {"Icepsi", {icon(3), needle(psi_dial), needle(psi_dial)}, true, {}, {}, {}},
    {"Aimain",
     {icon(2), icon(4), icon(2), icon(4), icon(2), icon(2), icon(2), icon(2), icon(2), icon(2), icon(2), icon(2),
      icon(2), icon(2), icon(2), icon(2), icon(3)},
     false, {5, 6, 7, 8, 14, 16}, {}, std::vector<Area>(18)},
    {"Airfoil", {icon(3), icon(2), needle(wing_dial), needle(wing_dial)}, true, {}, {}, {Area{}}},
    {"Aitest", {text(2, TOKEN_STRING_DRIVER, TOKEN_RATE_FACTOR), icon(2)}, false, {2}, {1}, {Area{}}},
    {"Aitestfsx", {text(2, TOKEN_STRING_DRIVER, TOKEN_RATE_FACTOR), icon(2)}, false, {2}, {1}, {Area{}}},
    {"Diffpress", {icon(3), needle({0, 50000}, TOKEN_ALTITUDE), needle({0, 10, 66, 75, 100})}, true, {}, {}, {}},
    {"Cabvs", {icon(3), needle({-2000, -1500, -1000, -500, 0, 500, 1000, 1500, 2000}, TOKEN_VERTICAL_SPEED)}, true,
     {}, {}, {}},
    {"Cabalt", {icon(3), text(5, 0), text(5, 0), text(4, TOKEN_BARO_HPA), needle(cabin_altitude_dial)}, true, {}, {},
     {{BOTH, CURSOR_DOWN}, {BOTH, CURSOR_UP}, {PRIMARY, CURSOR_CLICK}}},
    {"Ramair", {icon(2), icon(2), icon(4), icon(2), icon(2, TOKEN_RAM_AIR)}, false, {1}, {}, std::vector<Area>(5)},
    {"Spdrive", {icon(2), icon(2), icon(2), icon(2), icon(2), icon(2)}, false, {1, 2}, {}, std::vector<Area>(4)},
    {"Mancon", {icon(3)}, false, {}, {}, {Area{BOTH}}},
};

TEST(IceAndPressurisationRecords, EveryPictureHasItsKindFramesVariableAndDialInBothLayers) {
    host::Cockpit c;
    for (const Panel& p : panels) record_test::expect_pictures(c, p.gauge, p.pictures);
}

TEST(IceAndPressurisationRecords, LampsGlowInBothLayersAndTheInstrumentsLitCopyStartsHidden) {
    host::Cockpit c;
    for (const Panel& p : panels) {
        record_test::expect_glow(c, p.gauge, int(p.pictures.size()), p.glowing, p.lit_hidden_at_load, p.dim);
    }
}

TEST(IceAndPressurisationRecords, EveryAreaTakesItsClicksUnderItsCursor) {
    host::Cockpit c;
    for (const Panel& p : panels) record_test::expect_areas(c, p.gauge, p.areas);
}

// Looks at unlit depths only; the lit copies of these windows are not read here. With the lowest
// byte as red, 0x0476E8 is red E8, green 76, blue 04: the amber of the test's name.
TEST(IceAndPressurisationRecords, WindowsAreArialWarningAmberOverWhiteAndTheTestStringBlackQuartzAllOfNormalWeight) {
    host::Cockpit c;
    const struct {
        const char* gauge;
        int depth;
        u32 colour;
        const char* font;
    } windows[] = {{"Cabalt", 2, 0x0476E8, "Arial"}, {"Cabalt", 3, 0xFFFFFF, "Arial"}, {"Cabalt", 4, 0xFFFFFF, "Arial"},
                   {"Aitest", 1, 0x000000, "Quartz"}, {"Aitestfsx", 1, 0x000000, "Quartz"}};
    for (const auto& w : windows) {
        // The cast is valid only while the depth names a text picture; at another kind of element
        // it would read unrelated fields as a colour and a font pointer.
        const auto& r = reinterpret_cast<const ElementString&>(*c.element(w.gauge, w.depth));
        SCOPED_TRACE(testing::Message() << w.gauge << " depth " << w.depth);
        EXPECT_EQ(r.colour, w.colour);
        EXPECT_STREQ(r.font, w.font);
        // In Windows font terms 400 is the normal weight, and the charset 1 below is the default
        // one.
        EXPECT_EQ(r.weight, 400u);
        EXPECT_EQ(r.charset, 1u);
    }
}

}  // namespace
