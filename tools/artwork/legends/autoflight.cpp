// The autoflight panels.
#include "sheets.h"

namespace artwork {
namespace {
// The Cat2apsys lamps with three frames go blank, amber, green with the same words, so the colour
// alone tells the two lit states apart; CAT 2 has one lit frame and takes the row's green. Apalt
// 20 numbers its frames in hundreds, so frame 3 reads 300, and a frame added in the middle would
// shift all the readings after it. Apalt 30 has words in frame 0 and none in frame 1, the reverse
// of the lamps. The sizes on Aplight and Apalt stand in for a missing mouse area.
constexpr Art arts[] = {
    {at("Apcon", 10), Control::knob, Tint::white, "centre|left|right"},
    {at("Apcon", 20), Control::lamp, Tint::amber, "|CAB DOOR/UNLOCKED"},

    {at("Aplight", 10), Control::lamp, Tint::green, "|AP", 20, 14},

    {at("Apcourse", 10), Control::plain, Tint::white, "=|=|=|=|=|=|=|=|=|="},   // the thumb wheel's ribs
    {at("Apcourse", 20), Control::lamp, Tint::green, "|GPS"},

    {at("Apalt", 20), Control::plain, Tint::white, "000|100|200|300|400|500|600|700|800|900", 42, 20},
    {at("Apalt", 30), Control::flag, Tint::white, "X:00000|", 74, 24},

    {at("Apmode", 20), Control::knob, Tint::white, "0|1|2|3|4|5"},

    {at("Cat2apsys", 10), Control::lamp, Tint::green, "|a:ALT/HOLD|g:ALT/HOLD"},
    {at("Cat2apsys", 20), Control::lamp, Tint::green, "|a:GLIDE/SLOPE|g:GLIDE/SLOPE"},
    {at("Cat2apsys", 30), Control::lamp, Tint::green, "|a:VOR/LOC|g:VOR/LOC"},
    {at("Cat2apsys", 40), Control::lamp, Tint::green, "|CAT 2"},
    {at("Cat2apsys", 50), Control::lamp, Tint::green, "|a:SPEED/COMMAND|g:SPEED/COMMAND"},

    {at("Apset", 10), Control::lamp, Tint::green, "|ROLL"},
    {at("Apset", 20), Control::button, Tint::green, "|IAS"},
    {at("Apset", 30), Control::button, Tint::green, "|HDG"},
    {at("Apset", 40), Control::lamp, Tint::green, "|PITCH"},
    {at("Apset", 50), Control::button, Tint::green, "|GLIDE"},
    {at("Apset", 60), Control::button, Tint::green, "|AP"},
    {at("Apset", 70), Control::button, Tint::green, "|ATH"},
};

// The three rows with a knob face and no words paint knobs that have no picture of their own. The
// two TEST buttons are the same size and differ in their colour prefix, green at 6 and amber at
// 72. Neighbouring boxes meet without overlapping: PITCH starts at 108, is 28 wide and ends at
// 136, where SPARE begins.
constexpr Placard placards[] = {
    {at("Apcon", 0), {1, 3, 24, 12}, "DOOR"},
    {at("Apcon", 0), {26, 3, 20, 12}, "AP"},
    {at("Apcon", 0), {77, 3, 30, 12}, "ROLL"},
    {at("Apcon", 0), {108, 3, 28, 12}, "PITCH"},
    {at("Apcon", 0), {136, 3, 26, 12}, "SPARE"},
    {at("Apcon", 0), {48, 62, 110, 16}, "AUTOPILOT"},

    {at("Apcourse", 0), {14, 2, 42, 11}, "HDG"},
    {at("Apcourse", 0), {14, 40, 44, 24}, "", Control::knob},
    {at("Apcourse", 0), {84, 1, 48, 10}, "NAV SOURCE"},
    {at("Apcourse", 0), {132, 0, 30, 10}, "VS"},

    {at("Apalt", 0), {8, 1, 74, 9}, "ALTITUDE"},
    {at("Apalt", 0), {86, 14, 26, 16}, "FT"},
    {at("Apalt", 0), {70, 40, 40, 24}, "", Control::knob},

    {at("Apmode", 0), {20, 54, 44, 10}, "MODE"},
    {at("Apmode", 0), {88, 1, 36, 10}, "ALT HOLD"},
    {at("Apmode", 0), {140, 2, 42, 11}, "SPEED"},
    {at("Apmode", 0), {140, 40, 42, 20}, "", Control::knob},

    {at("Cat2apsys", 0), {6, 94, 20, 14}, "g:TEST", Control::button},
    {at("Cat2apsys", 0), {72, 94, 20, 14}, "a:TEST", Control::button},

    {at("Apset", 0), {2, 54, 76, 16}, "AUTOPILOT"},
};
}  // namespace

constexpr Sheet autoflight_sheet{arts, placards};

}  // namespace artwork
