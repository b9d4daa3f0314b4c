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
    {EVENT_ENG_ANTI_ICE_ON, Effect::set_one, TOKEN_ENG_ANTI_ICE},
    {EVENT_ENG_ANTI_ICE_OFF, Effect::set_zero, TOKEN_ENG_ANTI_ICE},
    {EVENT_RAM_AIR_TOGGLE, Effect::toggle, TOKEN_RAM_AIR},
    {EVENT_PARKING_BRAKE_TOGGLE, Effect::toggle, TOKEN_PARKING_BRAKE},
    {EVENT_SPEED_BRAKE_TOGGLE, Effect::toggle, TOKEN_SPEED_BRAKE},
    {EVENT_ANTISKID_TOGGLE, Effect::toggle, TOKEN_ANTISKID},
    {EVENT_THROTTLE1_SET, Effect::set_value, TOKEN_THROTTLE1},
    {EVENT_THROTTLE2_SET, Effect::set_value, TOKEN_THROTTLE2},
    {EVENT_FLAPS_INC, Effect::add, TOKEN_FLAPS, 16383.0 / 5, 0, 16383},
    {EVENT_FLAPS_DEC, Effect::add, TOKEN_FLAPS, -16383.0 / 5, 0, 16383},
    {EVENT_GEAR_UP, Effect::set_zero, TOKEN_GEAR_HANDLE},
    {EVENT_GEAR_DOWN, Effect::set_amount, TOKEN_GEAR_HANDLE, 16383},
    {EVENT_LIFT_DUMPERS_ARM, Effect::set_one, TOKEN_LIFT_DUMPER_ARM},
    {EVENT_LIFT_DUMPERS_DISARM, Effect::set_zero, TOKEN_LIFT_DUMPER_ARM},
    {EVENT_LIFT_DUMPERS_DEPLOY, Effect::set_amount, TOKEN_SPOILER_LEFT, 16383},
    {EVENT_LIFT_DUMPERS_DEPLOY, Effect::set_amount, TOKEN_SPOILER_RIGHT, 16383},
    {EVENT_LIFT_DUMPERS_RETRACT, Effect::set_zero, TOKEN_SPOILER_LEFT},
    {EVENT_LIFT_DUMPERS_RETRACT, Effect::set_zero, TOKEN_SPOILER_RIGHT},
    {EVENT_AVIONICS_TOGGLE, Effect::toggle, TOKEN_AVIONICS_MASTER},
    {EVENT_ENG1_FUEL_VALVE_TOGGLE, Effect::toggle, TOKEN_ENG1_FUEL_VALVE},
    {EVENT_ENG2_FUEL_VALVE_TOGGLE, Effect::toggle, TOKEN_ENG2_FUEL_VALVE},
    // the autopilot and the flight director
    {EVENT_AP_MASTER_TOGGLE, Effect::toggle, TOKEN_AP_MASTER},
    {EVENT_AP_HDG_ON, Effect::set_one, TOKEN_AP_HEADING_HOLD},
    {EVENT_AP_HDG_OFF, Effect::set_zero, TOKEN_AP_HEADING_HOLD},
    {EVENT_AP_ALT_HOLD_ON, Effect::set_one, TOKEN_AP_ALTITUDE_HOLD},
    {EVENT_AP_ALT_HOLD_OFF, Effect::set_zero, TOKEN_AP_ALTITUDE_HOLD},
    {EVENT_HEADING_BUG_INC, Effect::turn, TOKEN_HEADING_BUG, 1, 0, 360},
    {EVENT_HEADING_BUG_DEC, Effect::turn, TOKEN_HEADING_BUG, -1, 0, 360},
    {EVENT_AP_ALT_SELECT_INC, Effect::add, TOKEN_AP_ALTITUDE_SELECT, 100, 0, 99900},
    {EVENT_AP_ALT_SELECT_DEC, Effect::add, TOKEN_AP_ALTITUDE_SELECT, -100, 0, 99900},
    {EVENT_AP_VS_INC, Effect::add, TOKEN_AP_VS_SELECT, 100, -9900, 9900},
    {EVENT_AP_VS_DEC, Effect::add, TOKEN_AP_VS_SELECT, -100, -9900, 9900},
    {EVENT_AP_SPEED_INC, Effect::add, TOKEN_AP_AIRSPEED_SELECT, 1, 0, 999},
    {EVENT_AP_SPEED_DEC, Effect::add, TOKEN_AP_AIRSPEED_SELECT, -1, 0, 999},
    {EVENT_FD_TOGGLE, Effect::toggle, TOKEN_FD_ON},
    // the APU
    {EVENT_APU_MASTER_TOGGLE, Effect::toggle, TOKEN_APU_MASTER},
    // the flight instruments' knobs
    {EVENT_COURSE_DEC, Effect::turn, TOKEN_NAV1_COURSE, -1, 0, 360},
    {EVENT_COURSE_INC, Effect::turn, TOKEN_NAV1_COURSE, 1, 0, 360},
    {EVENT_BARO_INC, Effect::add, TOKEN_BARO_HPA, 1},
    {EVENT_BARO_INC, Effect::add, TOKEN_BARO_INHG, 0.03},
    {EVENT_BARO_DEC, Effect::add, TOKEN_BARO_HPA, -1},
    {EVENT_BARO_DEC, Effect::add, TOKEN_BARO_INHG, -0.03},
};
}  // namespace

std::span<const KeyEffect> key_effects() { return table; }

}  // namespace host
