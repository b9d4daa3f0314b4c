#include "key_effects.h"

#include "frame/ids.h"

namespace host {
namespace {
using namespace cvt;

// One line per event the cockpit sends; grows with the gauges.
constexpr KeyEffect table[] = {
    {EVENT_BATTERY_TOGGLE, Effect::toggle, TOKEN_BATTERY_MASTER},
    {EVENT_NO_SMOKING_SIGN_TOGGLE, Effect::toggle, TOKEN_SIGN_NO_SMOKING},
    {EVENT_SEAT_BELT_SIGN_TOGGLE, Effect::toggle, TOKEN_SIGN_SEAT_BELT},
    {EVENT_PANEL_LIGHTS_TOGGLE, Effect::toggle, TOKEN_PANEL_LIGHTS},
    {EVENT_LIGHT_TOGGLE_11, Effect::toggle, TOKEN_LIGHT_STATE_11},
    {EVENT_LIGHT_TOGGLE_14, Effect::toggle, TOKEN_LIGHT_STATE_14},
    {EVENT_LIGHT_TOGGLE_368, Effect::toggle, TOKEN_LIGHT_STATE_368},
    {EVENT_LIGHT_TOGGLE_369, Effect::toggle, TOKEN_LIGHT_STATE_369},
    {EVENT_LIGHT_TOGGLE_619, Effect::toggle, TOKEN_LIGHT_STATE_619},
    {EVENT_LIGHT_TOGGLE_620, Effect::toggle, TOKEN_LIGHT_STATE_620},
    {EVENT_PARKING_BRAKE_TOGGLE, Effect::toggle, TOKEN_PARKING_BRAKE},
    {EVENT_AVIONICS_TOGGLE, Effect::toggle, TOKEN_AVIONICS_MASTER},
    {EVENT_ENG1_FUEL_VALVE_TOGGLE, Effect::toggle, TOKEN_ENG1_FUEL_VALVE},
    {EVENT_ENG2_FUEL_VALVE_TOGGLE, Effect::toggle, TOKEN_ENG2_FUEL_VALVE},
    {EVENT_COURSE_DEC, Effect::add, TOKEN_NAV1_COURSE, -1},
    {EVENT_COURSE_INC, Effect::add, TOKEN_NAV1_COURSE, 1},
    {EVENT_BARO_INC, Effect::add, TOKEN_BARO_HPA, 1},
    {EVENT_BARO_INC, Effect::add, TOKEN_BARO_INHG, 0.03},
    {EVENT_BARO_DEC, Effect::add, TOKEN_BARO_HPA, -1},
    {EVENT_BARO_DEC, Effect::add, TOKEN_BARO_INHG, -0.03},
    {EVENT_AP_SPEED_INC, Effect::add, TOKEN_AP_AIRSPEED_SELECT, 1},
    {EVENT_AP_SPEED_DEC, Effect::add, TOKEN_AP_AIRSPEED_SELECT, -1},
};
}  // namespace

std::span<const KeyEffect> key_effects() { return table; }

}  // namespace host
