// Standby magnetic compass: a card strip moved across its window by the compass heading.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Wiskey");

// The strip runs from 360 to 0 as the heading goes round; a heading off the card rests it at 0.
f64 GAUGE_CALL compass_card(ElementBase* e) {
    f64 v = 360 - as<ElementMovingImage>(e).source_x.value;
    return v >= 0 && v <= 360 ? v : 0;
}
f64 GAUGE_CALL card_height(ElementBase*) { return 1; }

constexpr auto layer = elements(
    MovingImage{.id = P + 10, .x = 10, .y = 14, .max_x = 360, .show_x = compass_card, .show_y = card_height,
                .token_x = TOKEN_COMPASS_HEADING, .failures = fail(2, 12, 1)});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse_with_help(0xAB77);

}  // namespace

CVT_GAUGE(Wiskey, chain, areas, panel_light_test);
