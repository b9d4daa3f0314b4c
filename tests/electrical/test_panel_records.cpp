// What the host draws from the power and lighting panels' records: every picture's kind, an
// icon's frame count and variable, a meter's dial values. Callbacks do not show these, so a
// wrong frame count or dial point would pass every reading test.
#include <gtest/gtest.h>

#include <vector>

#include "../frame/pictures.h"

namespace {
using namespace cvt;
using namespace record_test;

struct Layer {
    const char* gauge;
    std::vector<Picture> pictures;
};

const Layer layers[] = {
    {"Masterbat", {icon(2), icon(2), icon(2), icon(2), icon(3), icon(2), icon(2)}},
    {"Acpwr", std::vector<Picture>(13, icon(2))},
    {"Ctr", {icon(2), icon(2), icon(2), icon(2), icon(3, TOKEN_AC_VOLTS_B), icon(3, TOKEN_AC_VOLTS_A)}},
    {"Acdc", {icon(3), needle({0, 20, 40, 360}), needle({0, 270, 360}), needle({0, 45, 66, 90}),
              needle({-120, 0, 120})}},
    {"Acdcsw", {icon(8), icon(8)}},
    {"Acload", {icon(3), needle({0, 125}, TOKEN_APU_GEN_LOAD), needle({0, 125}, TOKEN_GEN2_VALUE),
                needle({0, 125}, TOKEN_GEN1_VALUE)}},
    {"Gendrive", {icon(3), needle({0, 16384}, TOKEN_ENG2_OIL_TEMP), needle({0, 16384}, TOKEN_ENG1_OIL_TEMP)}},
    {"Lightsp", {light(TOKEN_LIGHT_STATE_369), light(TOKEN_LIGHT_STATE_620), light(TOKEN_LIGHT_STATE_14),
                 light(TOKEN_LIGHT_STATE_14), light(TOKEN_LIGHT_STATE_14)}},
    {"Lightspp", {icon(2), light(TOKEN_LIGHT_STATE_11), light(TOKEN_LIGHT_STATE_619), light(TOKEN_LIGHT_STATE_368)}},
    {"Ovhmain", {light(TOKEN_LIGHT_STATE_369), light(TOKEN_LIGHT_STATE_11), light(TOKEN_LIGHT_STATE_368),
                 light(TOKEN_LIGHT_STATE_619), light(TOKEN_LIGHT_STATE_14)}},
    {"Cainstlg", {icon(2), icon(3)}},
    {"Foinstlg", {icon(2), icon(3)}},
};

TEST(PowerAndLightingRecords, EveryPictureHasItsKindFramesVariableAndDialInBothLayers) {
    host::Cockpit c;
    for (const Layer& l : layers) expect_pictures(c, l.gauge, l.pictures);
}

}  // namespace
