// Master warning (red) and master caution (amber) lamps of the captain's panel, and the
// ground-crew horn. No reset: the lamps follow their conditions on every update.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Masterwarn");

HostVar eng1_n2{.token = TOKEN_ENG1_N2};
HostVar eng2_n2{.token = TOKEN_ENG2_N2};
HostVar parking_brake{.token = TOKEN_PARKING_BRAKE};   // below 30000 counts as released
HostVar fuel_total{.token = TOKEN_FUEL_TOTAL};

bool brake_released() { return lookup(parking_brake) < 30000; }

// The horn sounds while an engine runs with ground power connected and the brake released;
// with the brake set its request is taken back.
f64 GAUGE_CALL master_warning(ElementBase*) {
    const f64 n2_1 = lookup(eng1_n2), n2_2 = lookup(eng2_n2);
    if (n2_1 < 25 && n2_2 < 25) return 1;
    if (ground_power_connected == 1) {
        if (brake_released()) {
            request(SOUND_GNDWARN);
            return 1;
        }
        withdraw(SOUND_GNDWARN);
    }
    return lamp(caution_test_active == 1);
}

f64 GAUGE_CALL master_caution(ElementBase*) {
    if (lookup(fuel_total) < 250) return 1;
    if (ground_power_connected == 1 && brake_released()) return 1;
    if (caution_test_active == 1) return 1;
    return lamp(eng1_start_switch == 0 && eng2_start_switch == 0);
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 4, .y = 6, .show = master_caution, .bright = true},    // MASTER CAUTION
    Icon{.id = P + 20, .x = 30, .y = 6, .show = master_warning, .bright = true});  // MASTER WARNING

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Masterwarn, chain, areas, panel_light_test);
