// The flight instruments on a host that gives no usable value: every double they read NaN or
// infinite, the NAV 1 flags all set so that every pointer is in view. Each needle, pointer, card
// and drum must still show a finite value, at rest.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cockpit.h"
#include "frame/ids.h"

namespace {
using namespace cvt;

int axes(u32 kind) {
    if (kind == ELEMENT_SLIDER || kind == ELEMENT_MOVING_IMAGE) return 2;
    return kind == ELEMENT_SPRITE ? 3 : 1;
}

// The callback behind each axis of an element, or null.
ElementCallback callback(ElementBase* e, int axis) {
    switch (e->kind) {
        case ELEMENT_NEEDLE: return reinterpret_cast<ElementNeedle*>(e)->callback;
        case ELEMENT_SLIDER: {
            auto& r = *reinterpret_cast<ElementSlider*>(e);
            return axis == 0 ? r.callback_x : r.callback_y;
        }
        case ELEMENT_MOVING_IMAGE: {
            auto& r = *reinterpret_cast<ElementMovingImage*>(e);
            return axis == 0 ? r.callback_x : r.callback_y;
        }
        case ELEMENT_SPRITE: {
            auto& r = *reinterpret_cast<ElementSprite*>(e);
            return axis == 0 ? r.callback_x : axis == 1 ? r.callback_y : r.callback_angle;
        }
        default: return nullptr;
    }
}

TEST(InstrumentsOnABadHost, EveryNeedleCardAndDrumStaysFiniteWhenTheHostsValuesAreNotNumbers) {
    const char* gauges[] = {"Clock", "Rmi", "Hsi", "Adi", "Altimeter", "Airspeed", "Flapind", "Apcourse"};
    for (f64 bad : {std::numeric_limits<f64>::quiet_NaN(), std::numeric_limits<f64>::infinity(),
                    -std::numeric_limits<f64>::infinity()}) {
        host::Cockpit c;
        for (const char* g : gauges) c.place(g);
        c.update();
        for (u32 token : c.tokens_read())
            if (token != TOKEN_NAV1_FLAGS && token != TOKEN_TIME_SECONDS) c.set(token, bad);
        c.set_bits(TOKEN_NAV1_FLAGS, 0xFFFFFFFF);
        c.update(2);
        for (const char* g : gauges)
            for (int d = 0; d < c.chain_length(g); ++d) {
                ElementBase* e = c.element(g, d);
                for (int a = 0; a < axes(e->kind); ++a)
                    if (callback(e, a)) {
                        EXPECT_TRUE(std::isfinite(c.shown(g, d, a))) << g << " element " << d << " axis " << a << " on " << bad;
                    }
            }
    }
}

}  // namespace
